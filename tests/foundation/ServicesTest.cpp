/*
 * Tests the base the services stand on: start-up and the service locator, configuration values,
 * prefab lists, task helpers, clocks, saved records and number conversion. The start-up tests use
 * a plan of their own whose last step waits for the test, so that each stage can be looked at
 * before the next begins. The service tests run on the complete set from FoundationTest. The last
 * two groups need no runtime at all and use storage in memory or plain values.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "foundation/config/ConfigManager.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/storage/SavedRecord.hpp"
#include "foundation/utils/Saturating.hpp"
#include "foundation/utils/TaskExtensions.hpp"
#include "foundation/utils/Time.hpp"
#include "support/FoundationTest.hpp"
#include "support/TimeZone.hpp"

namespace Tolvane {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// A service whose initialisation stays pending until the test completes or fails the ready source.
// It is found under the name in kService, which is also the name used in error messages.
struct Lamp : Service {
    static constexpr RegisterService kService{"Lamp"};
    rt::TaskSource<bool> ready;
    rt::Task<bool> Initialize() override { return ready.GetTask(); }
};
// Inherits kService and is therefore registered as "Lamp", although its type is a different one.
struct OilLamp : Lamp {};
// Declares no kService, so a request for it fails with a message of its own.
struct Nameless : Service {};

class StartUpTest : public RuntimeTest {
protected:
    StartUpTest() {
        ServiceLocator::SetStartUp([this] {
            // Two of the three steps count towards the progress. The first ends with false, which
            // is not a failure, and the second is left out of the count, so waiting for the lamp
            // shows 1 of 2, or 0.5.
            return StartUpPlan{.steps = {{[] { return rt::CompletedTask(false); }},
                                         {.run = [] { return rt::CompletedTask(); }, .counted = false},
                                         {[this] { return lamp.Initialize(); }}},
                               .registerServices = [this] { ServiceLocator::Register(lamp); }};
        });
        // Notes at each run of the end actions whether the lamp could already be found. The size
        // of the list therefore tells how often they ran, and its content tells whether
        // registration came first.
        ServiceLocator::AddActionRunOnInitCompleted([this] { sawLamp.push_back(ServiceLocator::HasService<Lamp>()); });
    }

    OilLamp lamp;
    std::vector<bool> sawLamp;
};

TEST_F(StartUpTest, StepsRunInTurnAndServicesAppearAtTheEnd) {
    // Before the start-up there is no progress to speak of, and the answer is not a number instead
    // of 0.
    EXPECT_TRUE(std::isnan(ServiceLocator::InitializationProgress()));
    const rt::Task<> startUp = ServiceLocator::Initialize();
    RunSeconds(1);
    EXPECT_EQ(ServiceLocator::InitializationProgress(), 0.5f);

    lamp.ready.SetResult(true);
    RunSeconds(0.05f);
    EXPECT_EQ(ServiceLocator::InitializationProgress(), 1);
    // Full progress does not mean that services can be used: they are registered a moment later,
    // so callers have to wait for the task and not for the number.
    EXPECT_THAT(ServiceLocator::Resolve<Lamp>,
                ThrowsMessage<std::exception>(StrEq("Cannot find the requested service: Lamp")));

    RunSeconds(0.1f);
    EXPECT_TRUE(startUp.IsDone());
    EXPECT_EQ(&ServiceLocator::Resolve<Lamp>(), &lamp);
    // An action added after the end is dropped. A second Initialize gives back a finished task and
    // does not run the steps or the actions again, which is why the list holds a single entry.
    ServiceLocator::AddActionRunOnInitCompleted([] { FAIL(); });
    EXPECT_TRUE(ServiceLocator::Initialize().IsDone());
    EXPECT_THAT(sawLamp, ElementsAre(true));
}

TEST_F(StartUpTest, AFailedStepEndsItForGood) {
    lamp.ready.SetFault(std::make_exception_ptr(std::runtime_error("no oil")));
    ServiceLocator::Initialize();
    RunSeconds(1);
    // The second call returns the same failure and does not try again. Progress stays where it
    // stopped, and neither the registration nor the end actions have taken place.
    EXPECT_EQ(ServiceLocator::Initialize().GetStatus(), rt::TaskStatus::Faulted);
    EXPECT_EQ(ServiceLocator::InitializationProgress(), 0.5f);
    EXPECT_FALSE(ServiceLocator::HasService("Lamp"));
    EXPECT_TRUE(sawLamp.empty());
}

TEST_F(StartUpTest, AnEndActionThatThrowsFailsTheStartUpWithTheServicesRegistered) {
    ServiceLocator::AddActionRunOnInitCompleted([] { throw std::runtime_error("no wick"); });
    // Actions run in the order in which they were added: the one from the fixture notes the lamp,
    // the next throws, and this one is not reached. Registration comes before them, so the
    // services stay available although the start-up has failed.
    ServiceLocator::AddActionRunOnInitCompleted([] { FAIL(); });
    lamp.ready.SetResult(true);
    ServiceLocator::Initialize();
    RunSeconds(1);
    EXPECT_EQ(rt::DescribeException(ServiceLocator::Initialize().GetFault()), "no wick");
    EXPECT_TRUE(ServiceLocator::HasService("Lamp"));
    EXPECT_THAT(sawLamp, ElementsAre(true));
}

TEST_F(StartUpTest, TheLastRegistrationWinsAndADestroyedServiceIsNeverHandedOut) {
    ServiceLocator::Register(lamp);
    {
        Lamp other;
        ServiceLocator::Register(other);
        EXPECT_EQ(&ServiceLocator::Resolve<Lamp>(), &other);
        // The name is found, but the object behind it is a plain Lamp, so handing it out as an
        // OilLamp would be a wrong cast.
        EXPECT_THROW(ServiceLocator::Resolve<OilLamp>(), std::runtime_error);
    }
    // The destroyed lamp has taken its registration with it. The one it had replaced does not come
    // back, even though that object still exists.
    EXPECT_THROW(ServiceLocator::Resolve<Lamp>(), std::runtime_error);
    EXPECT_THAT(ServiceLocator::Resolve<Nameless>,
                ThrowsMessage<std::exception>(StrEq("The requested service is not registered: Nameless")));
}

using ServicesTest = FoundationTest;

TEST_F(ServicesTest, ConfigurationMembersConvertOrFail) {
    auto& config = Resolve<ConfigManager>();
    EXPECT_THAT(config.GetIntArrayFromKeyConfig(ConfigKey::GeneralConfig, "threshold_levels"),
                ElementsAre(5, 10, 20, 30, 1000));
    EXPECT_EQ(config.GetStringFromKeyConfig(ConfigKey::AdsConfig, "second_network_app_ios_id"), "92e6b8f0");

    config.SetDefaultString("test", R"({"text":"12","flag":true,"none":null,"list":[]})");
    // Members are converted where that makes sense: the text "12" becomes a number, and true
    // becomes "True" with a capital letter.
    EXPECT_EQ(config.GetIntFromKeyConfig("test", "text"), 12);
    EXPECT_EQ(config.GetStringFromKeyConfig("test", "flag"), "True");
    for (const char* member : {"none", "absent"}) EXPECT_EQ(config.GetStringFromKeyConfig("test", member), "");
    // Reading a missing or null member as text gives an empty text, but there is no number that
    // could stand for it, so reading it as an int throws.
    for (const char* member : {"none", "absent", "list"}) EXPECT_ANY_THROW(config.GetIntFromKeyConfig("test", member));
    EXPECT_ANY_THROW(config.GetStringFromKeyConfig("test", "list"));
    EXPECT_ANY_THROW(config.GetStringFromKeyConfig("absent", "text"));

    // Setting the same key again replaces the object from before, so asking for a member of it
    // fails from here on. A value is not forced into another type either: 1.5 is no int, and -3
    // further down is no bool.
    config.SetDefaultFloat("test", 1.5f);
    EXPECT_EQ(config.GetFloat("test"), 1.5f);
    EXPECT_ANY_THROW(config.GetInt("test"));
    EXPECT_ANY_THROW(config.GetIntFromKeyConfig("test", "text"));
    config.SetDefaultBool("test", false);
    EXPECT_EQ(config.GetString("test"), "False");
    EXPECT_FALSE(config.GetBool("test"));
    config.SetDefaultInt("test", -3);
    EXPECT_EQ(config.GetInt("test"), -3);
    EXPECT_ANY_THROW(config.GetBool("test"));
    EXPECT_EQ(config.GetString("absent"), "");
    EXPECT_ANY_THROW(config.GetInt("absent"));
}

TEST_F(ServicesTest, TheFirstTemplateOfADialogWins) {
    const PrefabManager& prefabs = ProvidePrefabs([](PrefabManager& lists) {
        lists.inputDialog = {{"DialogA", [](rt::Node& node) { node.tag = "first"; }}, {"DialogA", [](rt::Node&) {}}};
        lists.inputEntity = {{EntityType::kMiner, {"Miner", [](rt::Node&) {}}}};
        // While the lists are still being filled, nothing can be looked up. The same request
        // succeeds once ProvidePrefabs has returned.
        EXPECT_FALSE(lists.GetEntity(EntityType::kMiner, false));
    });
    // Building the template shows which of the two entries was kept, since only the first sets a
    // tag.
    EXPECT_EQ(rt::Instantiate(*prefabs.GetPrefabDialog("DialogA")).tag, "first");
    EXPECT_TRUE(WasLogged("Double prefab dialog DialogA"));
    EXPECT_FALSE(prefabs.GetPrefabDialog("DialogB"));
    EXPECT_TRUE(prefabs.GetEntity(EntityType::kMiner, false));
    // Only the ordinary list was filled. A miss in the other one is not answered from it.
    EXPECT_FALSE(prefabs.GetEntity(EntityType::kMiner, true));
}

TEST_F(ServicesTest, ThenRunsOnlyAfterSuccessAndForgetLogsOnlyFaults) {
    EXPECT_EQ(Then(rt::CompletedTask(2), [](int number) { return number * 2; }).GetResult(), 4);

    const rt::TaskSource<int> failing;
    const rt::TaskSource<> cancelled;
    // Neither task is finished yet, so the continuations are waiting when the fault and the
    // cancellation arrive, and they must not run for either.
    Forget(Then(failing.GetTask(), [](int) { FAIL(); }));
    Forget(Then(cancelled.GetTask(), [] { FAIL(); }));
    failing.SetFault(std::make_exception_ptr(std::runtime_error("broken")));
    cancelled.Cancel();
    // One fault is expected for two forgotten tasks: a cancellation is not reported.
    EXPECT_THAT(rt::TakeFaults(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(ServicesTest, OnlyTheEpochDependsOnTheTimeZone) {
    // The sign is reversed in this notation, so the zone is 2 hours ahead of UTC.
    const TimeZone zone("AAA-2");
    rt::GetClock().SkipWallClock((rt::DateTime::FromLocal({2000, 1, 1, 0, 0, 5}) - rt::DateTime::Now()).TotalSeconds());
    // The epoch counts from local midnight at the start of 2000. Milliseconds count from 1970 in
    // UTC, where the same moment is 2 hours earlier: 946,684,800 - 7,200 + 5 = 946,677,605
    // seconds.
    EXPECT_EQ(Epoch::CurrentSeconds(), 5);
    EXPECT_EQ(Time::Instance().GetMilliseconds(), 946'677'605'000);
    EXPECT_EQ(Epoch::GetDateString(3661), "01:01:01");
    // Hours are not turned into days and may take more than two digits.
    EXPECT_EQ(Epoch::GetDateString(360000), "100:00:00");
}

/// Texts in memory, whose copies succeed or not as told.
class MemoryStorage final : public IDataStorage {
public:
    // The transparent comparison lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> texts;
    bool copies = true;
    std::vector<std::string> copied;

    int GetInt(std::string_view, int defaultValue) const override { return defaultValue; }
    float GetFloat(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto found = texts.find(key);
        return found == texts.end() ? std::string(defaultValue) : found->second;
    }
    void SetInt(std::string_view, int) override {}
    void SetFloat(std::string_view, float) override {}
    void SetString(std::string_view key, std::string_view value) override { texts[std::string(key)] = value; }
    // A refused copy leaves no trace in the list, so the list holds just the keys that were really
    // copied.
    bool KeepCopy(std::string_view key, std::string_view) override {
        if (copies) copied.emplace_back(key);
        return copies;
    }
};

struct Tally {
    int count = 0;
    // One description serves both directions, reading the member from JSON and writing it.
    void Describe(rt::JsonFields& fields) { fields("count", count); }
};

TEST(SavedRecordTest, AnUnreadableTextStartsAsNewAndIsSavedOverOnlyOnceItIsCopied) {
    for (const bool copies : {true, false}) {
        MemoryStorage storage;
        storage.copies = copies;
        // The brace is missing, so the 4 must not be taken over, although it could still be made
        // out.
        storage.texts["tally"] = R"({"count":4)";
        SavedRecord<Tally> record(storage, "tally");
        EXPECT_TRUE(record.Load());
        EXPECT_EQ(record->count, 0);
        // Change saves at once. If the copy was refused, the text in storage has to stay as it
        // was, because it is the only one left.
        record.Change(&Tally::count, 1);
        EXPECT_EQ(storage.texts["tally"], copies ? R"({"count":1})" : R"({"count":4)");
        EXPECT_EQ(storage.copied, copies ? std::vector<std::string>{"tally"} : std::vector<std::string>{});
    }
}

TEST(SaturatingTest, AFloatBecomesTheNearestWholeNumberAnIntCanHold) {
    constexpr double kHuge = 1e300;
    using Limits = std::numeric_limits<int>;
    // Fractions are cut off towards zero, so 2.9 gives 2 and -2.9 gives -2. Converting a double
    // outside the range of int is undefined in C++, so the limits must be checked before the
    // conversion. NaN fails every comparison with a limit and needs a case of its own, which gives
    // 0.
    for (const auto& [value, whole] : {std::pair{2.9, 2},
                                       {-2.9, -2},
                                       {2147483647.5, Limits::max()},
                                       {3e9, Limits::max()},
                                       {-3e9, Limits::min()},
                                       {kHuge, Limits::max()},
                                       {-kHuge, Limits::min()},
                                       {std::numeric_limits<double>::infinity(), Limits::max()},
                                       {std::numeric_limits<double>::quiet_NaN(), 0}}) {
        EXPECT_EQ(SaturatingInt(value), whole) << value;
    }
}

}  // namespace
}  // namespace Tolvane
