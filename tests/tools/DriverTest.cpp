/*
 * Runs short script texts through RunScript against a small scene and compares the failure
 * message, where an empty one means that the script went through. BuildCounter lays out one widget
 * for each situation that the scripts meet: hidden, locked, covered, scrolled out of view,
 * throwing. Play makes a new Game with its own data folder each time, so no total carries over
 * from one script to the next. The last test leaves scripts aside and calls the memory functions
 * directly.
 */
#include <gmock/gmock.h>

#include <memory>
#include <sstream>
#include <vector>

#include "drive/Script.hpp"
#include "runtime/core/Arena.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/storage/Preferences.hpp"
#include "runtime/ui/Ui.hpp"
#include "support/TemporaryFolder.hpp"

namespace drive {
namespace {

namespace ui = rt::ui;

// The total is read from the preferences when the scene is built and written back at each tap,
// which is how it can outlive a restart. A changed widget name or parent also changes the paths
// that the scripts and expected messages spell out.
void BuildCounter(rt::Node& root) {
    auto& column = ui::AddColumn(ui::AddCanvas(root, "Canvas"), "Column");
    auto& total = ui::AddLabel(column, "Total", std::to_string(rt::Preferences::Plain().GetInt("total", 0)));
    auto& list = ui::AddRow(ui::AddScrollView(column, "View", ui::Axis::Horizontal).Sized(100, 50), "List");
    for (const int amount : {1, 10, 100}) {
        // All three share one name, so scripts tell them apart by an index from one: Add[2] adds
        // 10. Each is as wide as the view, so the later ones begin out of sight.
        ui::AddButton(list, "Add").Sized(100, 50).OnClick(total, [&total, amount] {
            const int sum = std::stoi(total.GetText()) + amount;
            rt::Preferences::Plain().SetInt("total", sum);
            total.SetText(std::to_string(sum));
        });
    }
    ui::AddTextField(column, "Name").Sized(100, 50);
    ui::AddButton(column, "Locked").Sized(50).interactable = false;
    ui::AddArea(ui::AddButton(column, "Covered").Sized(50).GetNode().GetParent()->AddChild("Front"), "Cover")
        .Sized(50)
        .At(ui::kBottom)
        .TakingTaps();
    // The label exists but has no opacity, so tapping it must fail as not visible, while
    // until-gone is content at once.
    ui::AddLabel(column, "Faded", "no_text").Floating().GetNode().Add<ui::Group>().alpha = 0;
    ui::AddButton(*column.GetNode().GetParent(), "Broken").Sized(50).At(ui::kTopLeft).OnClick(total, [] {
        throw std::runtime_error("snapped");
    });
    ui::AddButton(*column.GetNode().GetParent(), "Key").Sized(50).At(ui::kTopRight).OnClick(total, [&total] {
        total.SetKey("no_such_key");
    });
}

/// The failure's message, or nothing.
std::string Play(const std::string& lines) {
    rt::log::SetLevel(rt::log::Level::Error);
    // Declared before the game so that it outlives it.
    const TemporaryFolder folder;
    Game game({.dataFolder = folder.path, .seed = 1, .simulatedClock = 0}, [] {
        rt::RegisterScene("Counter", BuildCounter);
        rt::LoadScene("Counter");
    });
    std::istringstream script(lines);
    try {
        RunScript(script, "test", game, GetBasicCommands());
    } catch (const Failure& failure) {
        return failure.what();
    }
    return {};
}

TEST(DriverTest, PlaysAScriptAcrossARestart) {
    // The third button adds 100 and the first adds 1. The 101 is looked for after the restart, so
    // it has to come from the stored preferences.
    EXPECT_EQ(Play(R"(
        # The third button has to be scrolled into view.
        until Counter
        tap Counter/Add[3]
        tap List/Add[1]
        tap Name
        type Zoë Ж
        expect Name Zoë Ж
        check-labels
        restart
        expect Column "101"
        until-gone Faded 0
    )"),
              "");
}

TEST(DriverTest, IncludesAScriptAsOftenAsAsked) {
    const TemporaryFolder scripts;
    const std::string addTen = scripts.Write("add-ten.drive", "tap List/Add[2]\n");
    // Three rounds of the one included line add 10 each, hence 30.
    EXPECT_EQ(Play("until Counter\ninclude " + addTen + " 3\nexpect Column \"30\""), "");
}

TEST(DriverTest, SaysWhichLineFailedAndWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\n\nfly away", "test:3: fly away: no such command"},
        {"wait soon", "soon is not a number"},
        {"wait 1 2", "too many words"},
        {"tap Faded", "not visible"},
        {"tap Locked", "not interactable"},
        {"tap Covered", "would lose the tap to Counter/Canvas/Column/Front/Cover"},
        {"tap Total", "takes no taps"},
        {"tap Broken", "snapped"},
        {"monkey 500", "at move"},
        {"until Nothing 1", "not visible after 1 s"},
        {"expect Total 5", "it shows \"0\""},
        {"type text", "no text field"},
        {"watch-labels\ntap Key\nwait 1", "\"no_such_key\": raw key"},
        {"include missing.drive", "cannot read"},
        {"include missing.drive 2 3", "too many words"},
        {"expect-memory-growth 1", "memory-mark comes first"},
        {"memory-mark\nexpect-memory-growth -1", "the heap has grown"},
    };
    for (const auto& [script, message] : cases) EXPECT_THAT(Play(script), testing::HasSubstr(message)) << script;
}

TEST(DriverTest, CountsInTheHeapWhatUnitsTakeFromTheirRegion) {
    MarkMemory();
    std::vector<std::unique_ptr<std::byte[]>> kept;
    {
        const rt::ArenaScope unit;  // As a unit is made: a leak of many units must not go unseen.
        // 1536 blocks of 2048 bytes make 3 MiB, enough to break a limit of 2. The vector lives
        // outside the scope, so the blocks are still held when the growth is measured.
        for (int block = 0; block < 1536; ++block) kept.push_back(std::make_unique<std::byte[]>(2048));
    }
    EXPECT_THROW(ExpectMemoryGrowth(2), Failure);
    kept.clear();
    EXPECT_NO_THROW(ExpectMemoryGrowth(2));
}

}  // namespace
}  // namespace drive
