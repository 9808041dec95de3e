/*
 * Shows or hides the starter pack button, depending on whether the pack data reports the offer
 * over.
 */
#include "menus/starter/StarterPackButton.hpp"

#include "foundation/rewards/BoosterPackDataManager.hpp"
#include "foundation/services/ServiceLocator.hpp"

namespace Tolvane {

void StarterPackButton::Refresh() { Show(!ServiceLocator::Resolve<BoosterPackDataManager>().HasBoughtOrExpired()); }

}  // namespace Tolvane
