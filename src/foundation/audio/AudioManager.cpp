/*
 * Looks the service up on each call and passes no node.
 */
#include "foundation/audio/AudioManager.hpp"

#include "foundation/services/ServiceLocator.hpp"

namespace Tolvane {

void PlaySound(Audio id) { ServiceLocator::Resolve<AudioManager>().PlaySound(id); }

}  // namespace Tolvane
