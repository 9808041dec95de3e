#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "drive/Game.hpp"

namespace drive {

/// The words of a line after its command, taken one by one. A word with blanks in it stands in double quotes.
/// Asking for one that is missing or malformed throws a `Failure`.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return rest_.empty(); }

    std::string Word();
    double Number();
    double NumberOr(double fallback) { return IsEmpty() ? fallback : Number(); }
    /// Two numbers in a screenshot's pixels, which count from the top left; answers a screen position.
    rt::Vec2 Point();
    /// "1280x720".
    rt::Vec2 Size();
    /// The rest of the line, without surrounding quotes. "\n" is a line feed.
    std::string Text();

private:
    std::string rest_;
};

struct Command {
    std::string usage;  ///< Its first word is the command's name.
    std::string purpose;
    std::function<void(Game&, Arguments&)> run;
};

using Commands = std::vector<Command>;

/// What works with any game on this runtime: input, waiting, looking.
Commands GetBasicCommands();
/// What knows this game.
Commands GetGameCommands();
/// What reaches into a match, so that a scenario need not depend on the balance.
Commands GetBattleCommands();

/// `GetBasicCommands`, `GetGameCommands` and `GetBattleCommands` together.
Commands GetAllCommands();

/// Runs one line of a script at `path`, which an `include` is relative to.
void RunLine(std::string_view line, const std::string& path, Game& game, const Commands& commands);
/// Runs the lines of `script` in order. The first that fails throws a `Failure` that says `path` and the line.
void RunScript(std::istream& script, const std::string& path, Game& game, const Commands& commands);
void RunScriptFile(const std::string& path, Game& game, const Commands& commands);

/// Taps, drags, types and waits at random, `count` times.
void RunMonkey(Game& game, int count);

/// Notes the memory in use now.
void MarkMemory();
/// Prints the memory in use and its growth since the mark; throws a `Failure` if the heap grew by more than that.
void ExpectMemoryGrowth(double mebibytes);

}  // namespace drive
