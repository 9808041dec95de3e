/*
 * Defines the constructor and destructor where the managers' headers are included, because the
 * unique_ptr members need complete types to delete what they own, and the class's header only
 * forward-declares them.
 */
#include "engine/manager/IEntityManager.hpp"

#include "engine/manager/IControlManager.hpp"
#include "engine/manager/IFactionManager.hpp"
#include "engine/manager/IFightManager.hpp"
#include "engine/manager/IGoldManager.hpp"
#include "engine/manager/ILevelManager.hpp"
#include "engine/manager/IMineManager.hpp"
#include "engine/manager/IPoolManager.hpp"
#include "engine/manager/IPositionManager.hpp"
#include "engine/strategy/booster/IBoosterManager.hpp"
#include "engine/strategy/skill/ISkillManager.hpp"

namespace Tolvane::Engine {

IEntityManager::IEntityManager() = default;

IEntityManager::~IEntityManager() = default;

}  // namespace Tolvane::Engine
