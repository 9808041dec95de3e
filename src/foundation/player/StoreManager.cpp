/*
 * Turns a relative change into a new total and hands it to the virtual setter, whose limits then
 * apply.
 */
#include "foundation/player/StoreManager.hpp"

#include "foundation/utils/Saturating.hpp"

namespace Tolvane {

void StoreManager::AddCoins(int change) { SetCoins(SaturatingAdd(GetCoins(), change)); }

void StoreManager::AddGems(int change) { SetGems(SaturatingAdd(GetGems(), change)); }

}  // namespace Tolvane
