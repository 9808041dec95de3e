#include "engine/utils/Sounds.hpp"

#include "foundation/audio/AudioManager.hpp"
#include "foundation/services/ServiceLocator.hpp"

namespace Tolvane::Engine {

void PlaySoundAt(Audio id, rt::Node& node) {
    if (auto* audio = ServiceLocator::Find<AudioManager>()) audio->PlaySound(id, &node);
}

void PlaySoundAt(Audio id, EntityType type, rt::Node& node) {
    if (auto* audio = ServiceLocator::Find<AudioManager>()) audio->PlaySound(id, type, &node);
}

}  // namespace Tolvane::Engine
