/*
 * Creates the game's services and returns a plan for starting and registering them, without
 * starting any itself. There are three phases, each with its own order: construction, where a
 * service receives the others it depends on; the steps, which call Initialize one after another;
 * and registration, which makes the services available by lookup. The plan's functions hold
 * references to the services, so the services must outlive the plan. A new service needs a place
 * in each phase: 19 are made and registered here, and the separate tracking step brings the steps
 * to 20.
 */
#include "app/StartUp.hpp"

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
#include "foundation/rewards/VipDataManager.hpp"
#include "foundation/scenes/SceneLoader.hpp"
#include "foundation/services/MessagingManager.hpp"
#include "foundation/storage/DataManager.hpp"
#include "monetisation/ads/MultiAdsManager.hpp"
#include "monetisation/purchases/DefaultIapManager.hpp"
#include "monetisation/reminders/NotificationManager.hpp"

namespace Tolvane {
namespace {

/// Whether the service answers true or false makes no difference.
StartUpPlan::Step Start(std::string_view label, IService& service) {
    // Nothing is initialised yet: the lambda keeps a reference to the service and calls it when
    // the plan reaches this step.
    return {.run = [&service] { return service.Initialize(); }, .label = label};
}

// The defaults and the initialisation share one step, so that the configuration cannot start
// without its defaults. Capturing the reference parameter binds to the service itself, which keeps
// the lambda valid after this function returns.
StartUpPlan::Step StartWithDefaults(ConfigManager& config) {
    const auto run = [&config] {
        SetConfigDefaults(config);
        return config.Initialize();
    };
    return {.run = run, .label = "InitializeConfigManager"};
}

// Asks for the bridge when the step runs, not when the plan is built. It has no label and is
// marked as not counted, unlike the steps made by the helpers above.
StartUpPlan::Step StartTracking(MultiAnalyticsManager& analytics) {
    return {[&analytics] { return Module::Tracking().InitializeAsync(analytics.GetBridge()); }, /*counted=*/false};
}

// A fold over the comma operator runs from left to right, so the order of the arguments is the
// order of registration. That matters where two services share a name, because the later one wins.
template <class... Services>
std::function<void()> RegisterInOrder(Services&... services) {
    return [&services...] { (ServiceLocator::Register(services), ...); };
}

}  // namespace

StartUpPlan ConstructServices() {
    // Both data managers are of one class and differ in their storage. The booster pack, VIP, free
    // and bonus managers get the plain one; the audio, level, upgrade, booster and store managers
    // get the enciphered one. Passing a service the other manager would change where its records
    // are read and written.
    auto& dataManager = ServiceLocator::Make<DefaultDataManager>(std::make_unique<LocalDataStorage>());
    auto& encryptedDataManager =
        ServiceLocator::Make<DefaultDataManager>(std::make_unique<LocalEncryptedDataStorage>());
    auto& functionLogger = ServiceLocator::Make<DefaultFunctionLogger>();
    auto& configManager = ServiceLocator::Make<NullConfigManager>();
    auto& analyticsManager = ServiceLocator::Make<MultiAnalyticsManager>();
    auto& adsManager = ServiceLocator::Make<MultiAdsManager>(analyticsManager.GetBridge());
    auto& messagingManager = ServiceLocator::Make<NullMessagingManager>();
    auto& audioManager = ServiceLocator::Make<DefaultAudioManager>(encryptedDataManager);
    auto& levelStoreManager = ServiceLocator::Make<DefaultLevelStoreManager>(encryptedDataManager);
    auto& upgradeManager = ServiceLocator::Make<DefaultUpgradeManager>(encryptedDataManager);
    auto& boosterStoreManager = ServiceLocator::Make<DefaultBoosterStoreManager>(encryptedDataManager);
    auto& sceneLoader = ServiceLocator::Make<DefaultSceneLoader>();
    auto& gameDifficultManager = ServiceLocator::Make<GameDifficultManager>();
    auto& boosterPackManager = ServiceLocator::Make<BoosterPackDataManager>(dataManager);
    auto& vipManager = ServiceLocator::Make<VipDataManager>(dataManager);
    // Subscribed before any step runs, so that a reset raised while the VIP manager initialises is
    // heard too.
    vipManager.OnReset.Add([] { NotificationManager::AddSubscriptionResetNotification(); });
    auto& freeManager = ServiceLocator::Make<FreeDataManager>(dataManager);
    auto& storeManager = ServiceLocator::Make<DefaultStoreManager>(encryptedDataManager, configManager);
    auto& bonusManager = ServiceLocator::Make<BonusManager>(dataManager);
    // The bridge is dereferenced here, so it must exist as soon as the analytics manager is
    // constructed, before its own step has run.
    auto& iapManager = ServiceLocator::Make<DefaultIapManager>(*analyticsManager.GetBridge());

    StartUpPlan plan;
    // The data managers come first because other services hold them as the source of their
    // records. The configuration precedes the store manager, which was given it, and analytics
    // precedes both tracking and ads, which use its bridge.
    plan.steps = {
        Start("InitializeDataManager", dataManager),
        Start("InitializeEncryptedDataManager", encryptedDataManager),
        StartWithDefaults(configManager),
        Start("InitializeSceneLoader", sceneLoader),
        Start("InitializeStoreManager", storeManager),
        Start("InitializeBonusManager", bonusManager),
        Start("InitializeIapManager", iapManager),
        Start("InitializeFunctionLogger", functionLogger),
        Start("InitializeMessagingManager", messagingManager),
        Start("InitializeAnalyticsManager", analyticsManager),
        StartTracking(analyticsManager),
        Start("InitializeAdsManager", adsManager),
        Start("InitializeAudioManager", audioManager),
        Start("InitializeLevelStoreManager", levelStoreManager),
        Start("InitializeUpgradeManager", upgradeManager),
        Start("InitializeBoosterStoreManager", boosterStoreManager),
        Start("InitializeGameDifficultManager", gameDifficultManager),
        Start("InitializeBoostPackManager", boosterPackManager),
        Start("InitializeVipManager", vipManager),
        Start("InitializeFreeManager", freeManager),
    };
    // The two data managers share a name, so the enciphered one replaces the plain one.
    plan.registerServices = RegisterInOrder(
        dataManager, encryptedDataManager, audioManager, storeManager, levelStoreManager, sceneLoader, upgradeManager,
        boosterStoreManager, gameDifficultManager, boosterPackManager, vipManager, freeManager, bonusManager,
        iapManager, adsManager, configManager, functionLogger, messagingManager, analyticsManager);
    return plan;
}

}  // namespace Tolvane
