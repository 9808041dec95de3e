// Saved records as a damaged or tampered save might hold them, read by a starting game. Pieces of the input, cut at
// each byte 1, go to the records in turn.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "HostedGame.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "runtime/storage/Preferences.hpp"

namespace {

struct Record {
    bool enciphered;
    std::string_view key;
};

constexpr Record kRecords[] = {
    {true, "store_manager"},   {true, "level_manager"},  {true, "upgrade_manager"}, {true, "roman_upgrade_manager"},
    {true, "booster_manager"}, {true, "hourly_manager"}, {false, "bonus_manager"},  {false, "booster_pack_manager"},
    {false, "vip_manager"},    {false, "free_manager"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HostedGame game;
    // Such a record stops the start-up and is named in the fault that it reports.
    game.expectedFault = "saved record \"";
    game.Open();
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (std::size_t index = 0; !rest.empty() && index < std::size(kRecords); ++index) {
        const std::string_view text = rest.substr(0, rest.find('\1'));
        rest.remove_prefix(std::min(rest.size(), text.size() + 1));
        const Record& record = kRecords[index];
        (record.enciphered ? rt::Preferences::Enciphered() : rt::Preferences::Plain()).SetString(record.key, text);
    }
    game.Start();
    if (game.hasStopped) return 0;
    // With every record read, the way on is open.
    game.RunUntil(
        [] {
            return rt::SceneRoot().name == Tolvane::SceneNames::kMainMenu ||
                   rt::SceneRoot().name == Tolvane::SceneNames::kTutorial;
        },
        10);
    for (int frame = 0; frame < 30; ++frame) game.Step();
    return 0;
}
