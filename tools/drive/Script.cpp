/*
 * Reads scripts and runs them line by line. RunScript skips blank lines and comments and hands
 * each other line to RunLine, which either includes another script, coming back here through
 * RunScriptFile, or looks up a command and lets it take its words from an Arguments. Arguments
 * consumes its text from the front, so what remains after a command has run shows that too much
 * was written.
 */
#include "drive/Script.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "runtime/render/Screen.hpp"
#include "runtime/text/Strings.hpp"

namespace drive {

void RunLine(std::string_view line, const std::string& path, Game& game, const Commands& commands) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    if (name == "include") {
        const std::filesystem::path file = std::filesystem::path(path).parent_path() / arguments.Word();
        const double times = arguments.NumberOr(1);
        if (!arguments.IsEmpty()) throw Failure("too many words for: include FILE [TIMES]");
        // The count may be a fraction: 2.5 runs the file three times, and 0 not at all.
        for (int time = 0; time < times; ++time) RunScriptFile(file, game, commands);
        return;
    }

    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&name](const Command& known) { return Arguments(known.usage).Word() == name; });
    if (command == commands.end()) throw Failure("no such command; --help lists them");
    command->run(game, arguments);
    // Only the command knows how many words it takes, so this is checked after it has run and its
    // effects have already happened.
    if (!arguments.IsEmpty()) throw Failure("too many words for: " + command->usage);
}

Arguments::Arguments(std::string_view text) : rest_(rt::Trim(text)) {}

std::string Arguments::Word() {
    if (IsEmpty()) throw Failure("a word is missing");
    const bool isQuoted = rest_.front() == '"';
    const std::size_t begin = isQuoted ? 1 : 0;
    // For `"Main Menu" 3` the word begins at 1 and the closing quote is at 10, which gives nine
    // characters and leaves `3`. An unquoted last word finds no blank, and substr then takes all
    // that is left.
    const std::size_t end = rest_.find_first_of(isQuoted ? "\"" : " \t", begin);
    if (isQuoted && end == std::string::npos) throw Failure("a quote is not closed");

    const std::string word = rest_.substr(begin, end - begin);
    rest_ = end == std::string::npos ? std::string() : std::string(rt::Trim(rest_.substr(end + 1)));
    return rt::ReplaceAll(word, "\\n", "\n");
}

double Arguments::Number() {
    const std::string word = Word();
    const std::optional<double> number = rt::ParseDouble(word);
    if (!number) throw Failure(word + " is not a number");
    return *number;
}

rt::Vec2 Arguments::Point() {
    const auto x = static_cast<float>(Number());
    // Turns the y axis over: on a screen 720 high, a y of 100 becomes 620.
    return {x, rt::GetScreen().size.y - static_cast<float>(Number())};
}

rt::Vec2 Arguments::Size() {
    constexpr int kLongestSide = 8192;
    const std::string word = Word();
    std::vector<float> sides;
    for (const std::string& part : rt::Split(word, 'x')) {
        const int side = rt::ParseInt(part).value_or(0);
        // A bad side ends the loop early, so the count below comes out wrong and the whole word is
        // refused. "1280x0" leaves one side, "1x2x3" three.
        if (side < 1 || side > kLongestSide) break;
        sides.push_back(static_cast<float>(side));
    }
    if (sides.size() != 2) throw Failure(word + " is not a size such as 1280x720");
    return {sides[0], sides[1]};
}

std::string Arguments::Text() {
    if (rest_.starts_with('"')) return Word();
    if (IsEmpty()) throw Failure("a text is missing");
    // Emptying the rest marks the line as used up, or RunLine would complain of too many words.
    return rt::ReplaceAll(std::exchange(rest_, {}), "\\n", "\n");
}

void RunScript(std::istream& script, const std::string& path, Game& game, const Commands& commands) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        ++number;
        const std::string_view line = rt::Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunLine(line, path, game, commands);
        } catch (const std::exception& problem) {
            // An included script adds its own place first, so the message leads from the outermost
            // file to the failing line.
            throw Failure(fmt::format("{}:{}: {}: {}", path, number, line, problem.what()));
        }
    }
}

void RunScriptFile(const std::string& path, Game& game, const Commands& commands) {
    std::ifstream file(path);
    if (!file || !std::filesystem::is_regular_file(path)) throw Failure("cannot read " + path);
    RunScript(file, path, game, commands);
}

}  // namespace drive
