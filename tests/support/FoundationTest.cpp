/*
 * Brings up the foundation services in dependency order: the two data stores, then the
 * configuration, then the managers that take them by reference, and analytics last. Services are
 * initialized before they enter ServiceLocator, where the fixture's Resolve looks them up.
 * SetConfig and ProvidePrefabs adjust that setup for a single test.
 */
#include "support/FoundationTest.hpp"

#include "analytics/services/FunctionLogger.hpp"
#include "analytics/services/MultiAnalyticsManager.hpp"
#include "analytics/tracking/Module.hpp"
#include "foundation/audio/DefaultAudioManager.hpp"
#include "foundation/config/ConfigDefaults.hpp"
#include "foundation/config/NullConfigManager.hpp"
#include "foundation/player/DefaultBoosterStoreManager.hpp"
#include "foundation/player/DefaultLevelStoreManager.hpp"
#include "foundation/player/DefaultStoreManager.hpp"
#include "foundation/player/DefaultUpgradeManager.hpp"
#include "foundation/rewards/BonusManager.hpp"
#include "foundation/rewards/BoosterPackDataManager.hpp"
#include "foundation/rewards/FreeDataManager.hpp"
#include "foundation/rewards/GameDifficultManager.hpp"
#include "foundation/rewards/HourlyDataManager.hpp"
#include "foundation/rewards/VipDataManager.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/scenes/SceneLoader.hpp"
#include "foundation/storage/DataManager.hpp"

using namespace Tolvane;

namespace {

// Takes the result of Initialize before registering, so a lookup cannot find a service that is
// still starting.
template <class T>
T& Publish(T& service) {
    service.Initialize().GetResult();
    ServiceLocator::Register(service);
    return service;
}

// Forwarding keeps rvalues as rvalues, which lets a move-only unique_ptr reach the constructor of
// T.
template <class T, class... Arguments>
T& Start(Arguments&&... arguments) {
    return Publish(ServiceLocator::Make<T>(std::forward<Arguments>(arguments)...));
}

/// The analytics SDK answers in the first frame; events wait for it until then.
void StartAnalytics() {
    Start<DefaultFunctionLogger>();
    auto& analytics = ServiceLocator::Make<MultiAnalyticsManager>();
    // Unlike in Publish, the result is not taken here: no frame runs during this function, so the
    // SDK has not answered yet.
    analytics.Initialize();
    ServiceLocator::Register(analytics);
    Module::Tracking().InitializeAsync(analytics.GetBridge());
    Module::Record().Initialize();
    Module::User().Initialize();
}

}  // namespace

void FoundationTest::StartServices() {
    // Both stores have the same type, so managers get theirs as an argument and the choice between
    // plain and enciphered stays explicit.
    auto& plain = Start<DefaultDataManager>(std::make_unique<LocalDataStorage>());
    auto& enciphered = Start<DefaultDataManager>(std::make_unique<LocalEncryptedDataStorage>());
    auto& config = Start<NullConfigManager>();
    // Must come before DefaultStoreManager, which is handed this configuration and initialized at
    // once.
    SetConfigDefaults(config);

    Start<DefaultSceneLoader>();
    Start<DefaultStoreManager>(enciphered, config);
    Start<BonusManager>(plain);
    rt::SceneRoot().AddChild("AudioPlayer", AudioPlayer::Build);
    Start<DefaultAudioManager>(enciphered);
    Start<DefaultLevelStoreManager>(enciphered);
    Start<DefaultUpgradeManager>(enciphered);
    Start<DefaultBoosterStoreManager>(enciphered);
    Start<GameDifficultManager>();
    Start<BoosterPackDataManager>(plain);
    Start<VipDataManager>(plain);
    Start<FreeDataManager>(plain);
    // This service is a component on a persistent node, made by Add instead of
    // ServiceLocator::Make, hence Publish and not Start.
    Publish(rt::PersistentRoot().AddChild("HourlyGifts").Add<HourlyDataManager>());
    StartAnalytics();
}

void FoundationTest::SetConfig(std::string_view key, std::string_view member, const rt::Json& value) {
    auto& config = Resolve<ConfigManager>();
    // Edits a copy of the whole document and stores it back as the default, so other members
    // survive: {"a":1,"b":2} with "b" set to 3 becomes {"a":1,"b":3}.
    config.SetDefaultString(key, rt::Json(config.GetDocument(key)).Set(member, value).Dump());
}

PrefabManager& FoundationTest::ProvidePrefabs(const std::function<void(PrefabManager&)>& fill) {
    auto& prefabs = rt::PersistentRoot().AddChild("Prefabs").Add<PrefabManager>();
    // Filling comes before LateInit, so the entries are in place when it runs.
    fill(prefabs);
    prefabs.LateInit();
    return prefabs;
}
