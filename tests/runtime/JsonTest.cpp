/*
 * Checks that records survive being written and read, that faults name the source and the path to
 * the wrong value, and that settings from several sources are combined member by member. Chest
 * stands for a typical record: one Describe serves both directions, and NamesOf supplies the names
 * for its enum.
 */
#include <gmock/gmock.h>

#include "runtime/json/JsonRecord.hpp"
#include "runtime/os/Settings.hpp"
#include "support/RuntimeTest.hpp"

namespace rt {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

enum class Metal { kIron, kGold };

NameList NamesOf(Metal) {
    // Indexed by the enum's value, so the names must keep the order of the enumerators.
    static constexpr std::string_view kNames[] = {"Iron", "Gold"};
    return kNames;
}

struct Chest {
    std::string name;
    float weight = 1;
    Metal lock = Metal::kIron;
    std::map<Metal, std::array<int, 2>> bars;
    DateTime opened;

    void Describe(JsonFields& fields) {
        // The order here is the order in the text. Members other than name may be missing and then
        // keep their defaults.
        fields.Required("name", name)("Weight", weight)("lock", lock)("bars", bars)("opened", opened);
    }
};

TEST(Json, RecordsAreWrittenInOrderAndReadInAnyCase) {
    // An enum is written as its number when it is a value, but by name when it is a key. The float
    // is written as the short 0.3, not with the digits a conversion to double would add.
    const std::string text = DumpJson(Chest{"a\"é", 0.3f, Metal::kGold, {{Metal::kGold, {1, 2}}}});
    EXPECT_EQ(text, R"({"name":"a\"é","Weight":0.3,"lock":1,"bars":{"Gold":[1,2]},"opened":"0001-01-01T00:00:00"})");
    EXPECT_EQ(DumpJson(ParseJson<Chest>(text, "chest")), text);

    // Names match in any case, an enum may also be given by name, null is accepted for bars, and
    // the unknown member is skipped.
    const auto chest = ParseJson<Chest>(R"({"NAME":"b","lock":"gold","bars":null,"other":[]})", "chest");
    EXPECT_EQ(chest.name, "b");
    EXPECT_EQ(chest.lock, Metal::kGold);
    EXPECT_EQ(chest.weight, 1);
}

TEST(Json, ErrorsNameTheSourceAndThePlace) {
    // Indices count from 0, so [1] is the second chest. 3000000000 exceeds the largest int,
    // 2147483647. The last text would exhaust the stack if nesting had no limit.
    const std::pair<std::string, const char*> cases[] = {
        {R"([{"name":"a"},{}])", R"(hoard.json: [1]: the member "name" is missing)"},
        {R"([{"name":"a","bars":{"Iron":[1,"x"]}}])", "hoard.json: [0].bars.Iron[1]: expected a number"},
        {R"([{"name":"a","bars":{"Iron":[1,3000000000]}}])", "[0].bars.Iron[1]: the number is too large"},
        {R"([{"name":"a","bars":{"Iron":[1]}}])", "[0].bars.Iron: expected 2 items"},
        {R"([{"name":"a","bars":{"Tin":[1,2]}}])", R"([0].bars: unknown name "Tin")"},
        {R"([{"name":"a","lock":2}])", "[0].lock: unknown value 2"},
        {R"([{"name":"a","opened":"never"}])", "[0].opened: \"never\" is not"},
        {"{}", "hoard.json: expected an array"},
        {"[\n{,", "hoard.json: parse error at line 2, column 2"},
        {"[] []", "hoard.json: parse error"},
        {std::string(100'000, '['), "hoard.json: nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { ParseJson<std::vector<Chest>>(text, "hoard.json"); },
                    ThrowsMessage<JsonError>(HasSubstr(message)));
    }
    // The message must not quote the text, which may hold confidential values.
    EXPECT_THAT([] { Json::Parse(R"({"key": "secret)"); }, ThrowsMessage<JsonError>(Not(HasSubstr("secret"))));
}

using SettingsTest = RuntimeTest;

TEST_F(SettingsTest, TheUsersFileReplacesSingleMembers) {
    const std::string shipped = Settings::Current().GetString("ads.second_network_app_ios_id");
    ASSERT_FALSE(shipped.empty());
    // The file is read when the runtime starts, so the option has to be set before the restart.
    // The override comes after it.
    options.settingsFile = folder.Write("mine.json", R"({"ads": {"second_network_app_android_id": "mine"}})");
    RestartRuntime();
    Settings::Current().Override("ads.retries", 3);

    EXPECT_EQ(Settings::Current().GetString("ads.second_network_app_android_id"), "mine");
    // The user's file has an ads object too, but this member is not in it and keeps its shipped
    // value.
    EXPECT_EQ(Settings::Current().GetString("ads.second_network_app_ios_id"), shipped);
    EXPECT_EQ(Settings::Current().GetInt("ads.retries"), 3);
    EXPECT_EQ(Settings::Current().GetInt("no.such.setting", 7), 7);
}

}  // namespace
}  // namespace rt
