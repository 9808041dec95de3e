/*
 * Turns the general words of a drive script into actions on a running game. GetBasicCommands
 * returns a table that pairs each usage line with its help and a handler; a handler takes its
 * words from Arguments in the order they were written, acts through Game or the runtime's globals,
 * and throws Failure when an expectation is not met. Whatever may need time to come true is a
 * predicate given to Game::WaitUntil with a limit in seconds. The handlers keep nothing between
 * calls, so one command affects the next only through the game and the runtime.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "drive/Script.hpp"
#include "drive/Sight.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/render/Display.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/text/Strings.hpp"
#include "runtime/ui/Ui.hpp"

namespace drive {
namespace {

namespace ui = rt::ui;
using Kind = rt::InputEvent::Kind;

/// As long as a player would wait for a fade or a slide to get out of the way.
constexpr double kPatience = 2;
// Seconds that until, until-gone and until-text wait when the script gives no limit of its own.
constexpr double kDefaultTimeout = 30;

// Scrolls only if the node has a box, sits under a scroll view and has its center outside that
// view, so a list does not move for an item that can already be tapped. The layout has to run
// again at once, because Tap reads the node's new center right after this call.
void ScrollIntoView(const rt::Node& node) {
    const auto* box = node.Find<ui::Box>();
    auto* view = node.FindAbove<ui::ScrollView>();
    if (box && view && !view->GetScreenRect().Contains(GetScreenCenter(node))) {
        view->ScrollTo(*box);
        ui::LayOut();
    }
}

// Tries again until one visible node of that name can be tapped or the patience runs out. If
// several share the name, the first without an obstacle is taken. The predicate leaves its result
// in position and its last reason in problem, so both are declared outside it.
void Tap(Game& game, Arguments& arguments) {
    const std::string name = arguments.Text();
    std::string problem;
    rt::Vec2 position;
    const auto findTarget = [&] {
        // Set anew on each try, or a node that has since gone would still be reported with the
        // obstacle of an earlier try.
        problem = "it is not visible";
        for (const rt::Node* node : FindVisible(name)) {
            ScrollIntoView(*node);
            // Read after the scrolling, which may have moved the node.
            position = GetScreenCenter(*node);
            const std::string obstacle = FindObstacle(*node);
            if (obstacle.empty()) return true;
            problem = node->GetPath() + " " + obstacle;
        }
        return false;
    };
    if (!game.WaitUntil(findTarget, kPatience)) throw Failure(problem);
    game.Tap(position);
}

// Unlike Tap it neither waits, nor scrolls, nor looks for an obstacle: the first match is tapped
// where it stands, and a name that is not visible at this moment fails.
void Poke(Game& game, Arguments& arguments) {
    const std::vector<const rt::Node*> nodes = FindVisible(arguments.Text());
    if (nodes.empty()) throw Failure("it is not visible");
    game.Tap(GetScreenCenter(*nodes.front()));
}

void Drag(Game& game, Arguments& arguments) {
    // The first point is read in a statement of its own, since C++ does not fix the order in which
    // a call's arguments are evaluated, and the two ends could otherwise swap.
    const rt::Vec2 from = arguments.Point();
    game.Drag(from, arguments.Point());
}

void TurnWheel(Game& game, Arguments& arguments) {
    const rt::Vec2 position = arguments.Point();
    game.Send({.kind = Kind::Wheel, .position = position, .wheel = {0, static_cast<float>(arguments.Number())}});
}

// Sends the whole text as one event. The check makes a forgotten tap on the field fail here, with
// a clear reason, and not at some later expectation.
void Type(Game& game, Arguments& arguments) {
    if (!rt::GetInput().wantsText) throw Failure("no text field has the focus");
    game.Send({.kind = Kind::Text, .text = arguments.Text()});
}

void PressKey(Game& game, Arguments& arguments) {
    using enum rt::Key;
    // Names are matched exactly, in lower case. A new key needs an entry here and nothing else.
    const std::map<std::string, rt::Key> keys{{"escape", Escape},       {"enter", Enter},   {"tab", Tab},
                                              {"backspace", Backspace}, {"delete", Delete}, {"left", Left},
                                              {"right", Right},         {"up", Up},         {"down", Down},
                                              {"home", Home},           {"end", End}};
    const auto key = keys.find(arguments.Word());
    if (key == keys.end()) throw Failure("no such key");
    game.Send({.kind = Kind::KeyDown, .key = key->second});
}

void AwaitVisibility(Game& game, Arguments& arguments, bool visible) {
    const std::string name = arguments.Word();
    const double seconds = arguments.NumberOr(kDefaultTimeout);
    // One comparison serves both waits. With two nodes found, empty() is false, which differs from
    // visible = true and ends an "until"; with none found it is true, which differs from visible =
    // false and ends an "until-gone".
    if (game.WaitUntil([&] { return FindVisible(name).empty() != visible; }, seconds)) return;
    throw Failure(fmt::format("it is {} after {} s", visible ? "not visible" : "still visible", seconds));
}

// Passes once one of the texts found for the name equals the wanted one in full; a part of it is
// not enough. The list from the last try is kept outside the predicate for the failure message.
void AwaitText(Game& game, const std::string& name, const std::string& text, double seconds) {
    std::vector<std::string> shown;
    const auto isShown = [&] {
        shown = FindTexts(name);
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    };
    if (game.WaitUntil(isShown, seconds)) return;
    // The separator carries the inner quotes: Play and 100 come out as "Play", "100".
    throw Failure(shown.empty() ? "it shows no text" : fmt::format("it shows \"{}\"", fmt::join(shown, "\", \"")));
}

void Expect(Game& game, Arguments& arguments) {
    // Taken before the call below, whose arguments may be evaluated in any order.
    const std::string name = arguments.Word();
    AwaitText(game, name, arguments.Text(), 0);
}

void UntilText(Game& game, Arguments& arguments) {
    const std::string name = arguments.Word();
    // Taken as a single word, hence the quotes in the usage line, because a number of seconds may
    // follow it.
    const std::string text = arguments.Word();
    AwaitText(game, name, text, arguments.NumberOr(kDefaultTimeout));
}

void ExpectLog(Game& game, Arguments& arguments) {
    const std::string text = arguments.Text();
    // A part of a line is enough here, unlike in Expect, and the line may have been logged long
    // before this command.
    const auto holdsText = [&text](const std::string& line) { return line.find(text) != std::string::npos; };
    if (std::none_of(game.GetLog().begin(), game.GetLog().end(), holdsText)) throw Failure("it was not logged");
}

void ExpectNoWarnings(Game& game, Arguments&) {
    const std::vector<std::string>& warnings = game.GetWarnings();
    if (warnings.empty()) return;
    throw Failure(fmt::format("{} warnings, the first: {}", warnings.size(), warnings.front()));
}

void ExpectTimeScale(Game&, Arguments& arguments) {
    const float scale = rt::GetClock().timeScale;
    // The script's number is narrowed to float and compared with a tolerance, so a scale such as
    // 0.1 need not match to the last bit.
    if (!rt::NearlyEqual(scale, static_cast<float>(arguments.Number()))) throw Failure(fmt::format("it is {}", scale));
}

// Without a name it lists all visible nodes; with one, those inside any visible node of that name,
// so a name that matches nothing prints nothing.
void Dump(Game&, Arguments& arguments) {
    const std::string name = arguments.IsEmpty() ? std::string() : arguments.Text();
    const std::vector<const rt::Node*> roots = FindVisible(name);
    for (const rt::Node* node : ListVisible()) {
        const auto holdsNode = [node](const rt::Node* root) { return node->IsInside(*root); };
        if (!name.empty() && std::none_of(roots.begin(), roots.end(), holdsNode)) continue;

        std::string line = node->GetPath();
        if (const auto* box = node->Find<ui::Box>()) {
            const rt::Rect area = box->GetScreenRect();
            // Rectangles have y growing upwards, while the output counts from the top of the
            // screen: on a screen 600 high, a box from y 500 to 550 is printed with a top of 50.
            const float top = rt::GetScreen().size.y - area.Max().y;
            line += fmt::format("  {:.0f},{:.0f} {:.0f}x{:.0f}", area.x, top, area.width, area.height);
        }
        if (const auto* button = node->Find<ui::Button>()) line += button->IsUsable() ? "  button" : "  locked";
        // Line breaks are written as \n so that each node stays on one line of output.
        if (const auto text = GetOwnText(*node)) line += fmt::format("  \"{}\"", rt::ReplaceAll(*text, "\n", "\\n"));
        fmt::print("{}\n", line);
    }
    // Output to a pipe is buffered, so without the flush a program reading it could wait for lines
    // already printed. Echo flushes for the same reason.
    std::fflush(stdout);
}

void Echo(Game&, Arguments& arguments) {
    fmt::print("{}\n", arguments.Text());
    std::fflush(stdout);
}

void Resize(Game& game, Arguments& arguments) {
    rt::GetScreen().Resize(arguments.Size());
    // Gives the game a step to take in the new size before the next command looks at the screen;
    // SetLanguage does the same for the texts.
    game.Step();
}

void SetLanguage(Game& game, Arguments& arguments) {
    rt::SetLocale(arguments.Word());
    game.Step();
}

}  // namespace

// The command's name is the first word of its usage line and stands nowhere else, so editing that
// text renames the command. Handlers of a single call are written in place as lambdas.
Commands GetBasicCommands() {
    return {
        {"tap NAME", "press and release on it; fails if something else would take the tap", Tap},
        {"poke NAME", "tap where it is, whatever takes the tap", Poke},
        {"tap-at X Y", "tap a pixel", [](Game& game, Arguments& words) { game.Tap(words.Point()); }},
        {"drag X1 Y1 X2 Y2", "drag between two pixels", Drag},
        {"wheel X Y NOTCHES", "turn the wheel away from the player", TurnWheel},
        {"type TEXT", "type into the field that has the focus", Type},
        {"key KEY", "press enter, escape, backspace, left, ...", PressKey},
        {"monkey COUNT", "random taps, drags and waits",
         [](Game& game, Arguments& words) { RunMonkey(game, static_cast<int>(words.Number())); }},

        {"wait SECONDS", "let the game run", [](Game& game, Arguments& words) { game.Wait(words.Number()); }},
        {"until NAME [SECONDS]", "wait for it to be visible",
         [](Game& game, Arguments& words) { AwaitVisibility(game, words, true); }},
        {"until-gone NAME [SECONDS]", "wait for it not to be visible",
         [](Game& game, Arguments& words) { AwaitVisibility(game, words, false); }},
        {"until-text NAME \"TEXT\" [SECONDS]", "wait for it to show the text", UntilText},

        {"expect NAME TEXT", "it, or a label under it, shows exactly the text", Expect},
        {"expect-log TEXT", "a line of the log has held the text", ExpectLog},
        {"expect-no-warnings", "nothing has been logged as a warning or an error", ExpectNoWarnings},
        {"expect-time-scale SCALE", "0 while the game is paused, 1 while it runs", ExpectTimeScale},
        {"check-labels", "no visible label is cut off, too small or past its card, shows a raw key or misses a glyph",
         [](Game&, Arguments&) { CheckLabels(); }},
        {"watch-labels", "check the labels twice a second from now on",
         [](Game& game, Arguments&) { game.watchesLabels = true; }},
        {"dump [NAME]", "print each visible node's path, rectangle and text", Dump},
        {"count NAME", "print how many visible nodes have that name",
         [](Game&, Arguments& words) { fmt::print("{}\n", FindVisible(words.Text()).size()); }},
        {"echo TEXT", "print a line at once: a program that feeds the script learns how far it has got", Echo},
        {"screenshot FILE", "draw a frame into a PNG file",
         [](Game&, Arguments& words) { rt::GetDisplay().SaveScreenshot(words.Text()); }},

        {"skip-clock SECONDS", "move the wall clock",
         [](Game&, Arguments& words) { rt::GetClock().SkipWallClock(words.Number()); }},
        {"restart [SECONDS]", "quit, stay away that long, and start again on the same data folder",
         [](Game& game, Arguments& words) { game.Restart(words.NumberOr(0)); }},
        {"memory-mark", "note the memory in use", [](Game&, Arguments&) { MarkMemory(); }},
        {"expect-memory-growth MIB", "the heap has grown by at most that since the mark; prints both",
         [](Game&, Arguments& words) { ExpectMemoryGrowth(words.Number()); }},
        {"resize WxH", "change the size of the screen", Resize},
        {"language CODE", "change the language of the texts, without saving it", SetLanguage},
    };
}

}  // namespace drive
