/*
 * Runs the campaign from the command line and prints how the scripted player fares. The options
 * fill one `MatchPlan`, which is copied for each pair of level and seed, and `PlayMatches` plays
 * the copies. Its reports come back in the order of the plans and feed the table, the summed lives
 * and the optional file with a line for each match. The table relies on that order, because it
 * closes a row after a fixed number of matches. The exit status tells whether a match drew a
 * complaint.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "campaign/Match.hpp"
#include "campaign/Workers.hpp"
#include "runtime/core/Assets.hpp"
#include "runtime/core/Log.hpp"

using namespace campaign;

namespace {

// The highest level that `--levels` accepts, and the end of the default range.
constexpr int kLastLevel = 120;

/// Reads "7", "1-30", or "10-120:10" for every tenth level.
std::vector<int> ParseLevels(const std::vector<std::string>& ranges) {
    std::vector<int> levels;
    for (const std::string& range : ranges) {
        int first = 0;
        int last = 0;
        int step = 1;
        // Only one number was read, as in "7", so the range is that single level. For "1-30" the
        // step stays 1, and "10-120:10" fills all three. Text without a leading number leaves
        // `first` at 0, which the check below refuses.
        if (std::sscanf(range.c_str(), "%d-%d:%d", &first, &last, &step) == 1) last = first;
        if (first < 1 || last < first || last > kLastLevel || step < 1) {
            throw CLI::ValidationError("--levels", fmt::format("{} is no range within 1-{}", range, kLastLevel));
        }
        // Ranges are appended as given, so levels are neither sorted nor freed of repeats.
        for (int level = first; level <= last; level += step) levels.push_back(level);
    }
    return levels;
}

template <typename Enum>
Enum ParseEnumerator(const std::string& option, const std::string& text) {
    const std::optional<Enum> value = rt::ParseEnum<Enum>(text);
    // CLI11 treats this exception as a parsing error, so a wrong name ends in a message about the
    // option.
    if (!value) throw CLI::ValidationError(option, text + " is unknown");
    return *value;
}

/// An option whose value is the name of an enumerator.
template <typename Enum, typename Target>
CLI::Option* AddEnumOption(CLI::App& parser, const std::string& name, Target& target, const std::string& help) {
    // `name` is copied because the function runs later, during parsing, while `target` is held by
    // reference and must outlive the parser. The target may be an optional of the enum, which is
    // why its type is a separate parameter.
    const auto take = [name, &target](const std::string& text) { target = ParseEnumerator<Enum>(name, text); };
    return parser.add_option_function<std::string>(name, take, help);
}

/// Reads "Archer:0:8": the card, the skill's place on it and the level.
SkillSetting ParseSkill(const std::string& text) {
    const std::size_t first = text.find(':');
    // In "Archer:0:8" the colons are at 6 and 8, and the numbers are read from position 7. Without
    // a colon, `first + 1` wraps round to 0, the second search fails as well, and the text is
    // refused.
    const std::size_t second = text.find(':', first + 1);
    SkillSetting setting;
    if (second != std::string::npos &&
        std::sscanf(text.c_str() + first + 1, "%d:%d", &setting.skill, &setting.level) == 2 && setting.skill >= 0 &&
        setting.skill < 4 && setting.level >= 0) {
        setting.card = ParseEnumerator<Tolvane::EntityType>("--skill", text.substr(0, first));
        return setting;
    }
    throw CLI::ValidationError("--skill", text + " is not CARD:SKILL:LEVEL, as Archer:0:8");
}

/// What a match was like, a line for each, for tests of chance beyond the table.
std::string DescribeMatch(const MatchPlan& plan, const MatchResult& result) {
    // Indexed by the value of `Outcome`, so the order must match its enumerators.
    static constexpr std::array<std::string_view, 3> kOutcomes{"unfinished", "win", "loss"};
    return fmt::format("{} {} {} {:.1f} {:.3f} {} {}\n", plan.level, plan.seed,
                       kOutcomes.at(static_cast<std::size_t>(result.outcome)), result.seconds, result.figures.ownStatue,
                       result.figures.unitsLost, result.figures.goldEarned);
}

/// Prints a row for each level as soon as its last match is in.
class Table {
public:
    // `seeds` is the number of matches that fill a row, so it must equal the number of plans made
    // for each level. The headings here and the widths in `PrintRow` and `ListFigures` have to be
    // changed together.
    Table(std::size_t seeds, bool hasFigures) : seeds_(seeds), hasFigures_(hasFigures) {
        fmt::print("level  mode     wins  losses  unfinished  median  {}enemies\n",
                   hasFigures ? "  mean  statue  lost   gold  " : "");
    }

    void Add(const MatchPlan& plan, const MatchResult& result) {
        if (!result.complaint.empty()) {
            // Complaints go to the error stream, so the table on standard output can be redirected
            // without them.
            fmt::print(stderr, "level {}, seed {}: {}\n", plan.level, plan.seed, result.complaint);
            ++complaints_;
        }
        row_.push_back(result);
        all_.push_back(result);
        if (row_.size() < seeds_) return;
        // The exchange hands over the finished row and leaves an empty one for the next level.
        // Mode and level come from the row's last match, which stands for the rest because they
        // share the level.
        PrintRow(std::to_string(plan.level), rt::EnumName(result.mode), std::exchange(row_, {}), hasFigures_);
    }

    // Needs at least one match, since neither the median nor the longest match exists for an empty
    // list.
    void PrintTotal() const {
        PrintRow("all", "-", all_, hasFigures_);
        // Both limits count: a match of exactly 120 or 360 seconds is in range.
        const auto inRange = std::ranges::count_if(
            all_, [](const MatchResult& result) { return result.seconds >= 2 * 60 && result.seconds <= 6 * 60; });
        fmt::print("{} of {} matches lasted 2 to 6 minutes, the longest {}; {} drew a complaint.\n", inRange,
                   all_.size(), ToMinutes(std::ranges::max(all_, {}, &MatchResult::seconds).seconds), complaints_);
    }

    bool HasComplaints() const { return complaints_ > 0; }

private:
    static std::string ToMinutes(float seconds) {
        // Drops the fraction, so 125.9 seconds become 2:05.
        const int whole = static_cast<int>(seconds);
        return fmt::format("{}:{:02}", whole / 60, whole % 60);
    }

    /// The kinds that took the field in at least half of the matches.
    static std::string ListEnemies(const std::vector<MatchResult>& results) {
        using enum Tolvane::EntityType;
        std::vector<std::string_view> names;
        for (const auto type : {kSword, kArcher, kSpear, kWizard, kGiant, kBoss}) {
            const auto wasMet = [type](const MatchResult& one) {
                return one.enemiesMet[static_cast<std::size_t>(type)];
            };
            // Doubling the count avoids a rounded half. Of 10 matches 5 are enough, while of 5
            // matches it takes 3, as 2 * 2 is less than 5.
            if (2 * std::ranges::count_if(results, wasMet) >= std::ssize(results)) names.push_back(rt::EnumName(type));
        }
        return fmt::format("{}", fmt::join(names, " "));
    }

    /// The means of the length, the player's statue health at the end in percent, the soldiers lost and the gold
    /// earned.
    static std::string ListFigures(const std::vector<MatchResult>& results) {
        // Takes a function that picks one figure from a result, and averages it in double
        // precision. The list must not be empty, because its size is the divisor.
        const auto mean = [&results](auto figure) {
            double sum = 0;
            for (const MatchResult& result : results) sum += static_cast<double>(figure(result));
            return sum / static_cast<double>(results.size());
        };
        const double seconds = mean([](const MatchResult& one) { return one.seconds; });
        return fmt::format("{:>6}  {:>6.1f}  {:>4.1f}  {:>5.0f}  ", ToMinutes(static_cast<float>(seconds)),
                           100 * mean([](const MatchResult& one) { return one.figures.ownStatue; }),
                           mean([](const MatchResult& one) { return one.figures.unitsLost; }),
                           mean([](const MatchResult& one) { return one.figures.goldEarned; }));
    }

    // Takes the results by value because it sorts them, so `all_` keeps the order of play.
    static void PrintRow(std::string_view level, std::string_view mode, std::vector<MatchResult> results,
                         bool hasFigures) {
        const auto count = [&](Outcome outcome) { return std::ranges::count(results, outcome, &MatchResult::outcome); };
        std::ranges::sort(results, {}, &MatchResult::seconds);
        // The mean of the two middle values. For 10 matches these are at 4 and 5; for 9 matches
        // both indices are 4, and the middle value is averaged with itself.
        const float median = (results[(results.size() - 1) / 2].seconds + results[results.size() / 2].seconds) / 2;
        fmt::print("{:>5}  {:<7}  {:>4}  {:>6}  {:>10}  {:>6}  {}{}\n", level, mode, count(Outcome::kWin),
                   count(Outcome::kLoss), count(Outcome::kUnfinished), ToMinutes(median),
                   hasFigures ? ListFigures(results) : "", ListEnemies(results));
        // Shows the row at once even if the output goes to a file or a pipe, where it would
        // otherwise sit in the buffer.
        std::fflush(stdout);
    }

    std::size_t seeds_;
    bool hasFigures_;
    std::vector<MatchResult> row_;
    std::vector<MatchResult> all_;
    // Counts matches, not distinct problems, as each result carries at most one complaint.
    int complaints_ = 0;
};

}  // namespace

// The handler belongs to the whole function, so exceptions from the setup and from `PlayMatches`
// also end in a message and a failing status.
int main(int argc, char** argv) try {
    MatchPlan plan;
    std::vector<int> levels = ParseLevels({fmt::format("1-{}", kLastLevel)});
    unsigned seeds = 10;
    std::uint64_t firstSeed = 1;
    // `hardware_concurrency` may return 0 when the number is unknown, and with no jobs no match
    // would ever be started.
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1u);
    std::map<std::string, std::string> files;
    bool hasFigures = false;
    std::string eachFile;
    std::string livesFile;

    CLI::App parser("Plays levels of the campaign without a window, and prints how a scripted player fares in each.");
    // Replaces the default list instead of adding to it.
    const auto takeLevels = [&levels](const std::vector<std::string>& ranges) { levels = ParseLevels(ranges); };
    parser
        .add_option_function<std::vector<std::string>>("--levels", takeLevels, "As 7,20-30,40-120:10; all by default")
        ->delimiter(',');
    parser.add_option("--seeds", seeds, "Matches a level")->check(CLI::PositiveNumber)->capture_default_str();
    parser.add_option("--first-seed", firstSeed, "Seed of each level's first match")->capture_default_str();
    AddEnumOption<Style>(parser, "--player", plan.style, "idle, rush or steady (the default)");
    AddEnumOption<Tolvane::EntityType>(parser, "--without", plan.without, "A unit that steady does without, as Spear");
    AddEnumOption<Tolvane::BoosterType>(parser, "--booster", plan.booster,
                                        "A booster that steady uses once, as Ambush");
    const auto takeSkills = [&plan](const std::vector<std::string>& texts) {
        for (const std::string& text : texts) plan.skills.push_back(ParseSkill(text));
    };
    parser.add_option_function<std::vector<std::string>>(
        "--skill", takeSkills, "A skill that steady holds at a level instead of buying it, as Archer:0:8");
    parser.add_flag("--figures", hasFigures,
                    "Adds the means of the length, the player's statue health at the end (%), the soldiers it lost "
                    "and the gold it earned");
    parser.add_option("--each", eachFile,
                      "A file that gets a line for each match: level, seed, outcome, seconds, "
                      "statue health, soldiers lost, gold earned");
    parser.add_option("--lives", livesFile,
                      "A file that gets a line for each kind of soldier and side: what they did over their lives "
                      "(shares of walking, approaching, fighting, standing, being thrown and being dead), the blows "
                      "and damage of their own weapons, and the gold spent on them per blow and per 1000 damage");
    parser.add_option("--document", files, "A configuration key, and the file to take its text from");
    parser.add_option("--film", plan.filmFolder, "Folder for a screenshot of every tenth second")
        ->check(CLI::ExistingDirectory);
    parser.add_option("--jobs", jobs, "Matches at a time")->check(CLI::PositiveNumber)->capture_default_str();
    // Returns from `main` after a parsing error or a request for help, so everything below can
    // count on checked options.
    CLI11_PARSE(parser, argc, argv);

    // The variable's presence alone keeps the default log level; its value is not looked at here.
    if (!std::getenv("TOLVANE_LOG")) rt::log::SetLevel(rt::log::Level::Warning);
    // Read once before the plans are copied, so all matches get the same texts.
    for (const auto& [key, file] : files) plan.documents[key] = rt::ReadFile(file);
    std::vector<MatchPlan> plans;
    for (const int level : levels) {
        plan.level = level;
        // The loop counts in the plan itself, so each copy carries its own seed: a first seed of 5
        // with 3 seeds gives 5, 6 and 7. The seeds of a level stay next to each other, as the
        // table's rows require.
        for (plan.seed = firstSeed; plan.seed < firstSeed + seeds; ++plan.seed) plans.push_back(plan);
    }

    Table table(seeds, hasFigures);
    // Opened before the first match, so that a path that cannot be written ends the run at once
    // and not after all the playing.
    std::FILE* each = eachFile.empty() ? nullptr : std::fopen(eachFile.c_str(), "w");
    if (!eachFile.empty() && !each) throw std::runtime_error("cannot write " + eachFile);
    Lives lives;
    // Called in this process and for one match at a time, so the table, the sums and the file need
    // no locking.
    PlayMatches(plans, jobs, [&table, each, &lives](const MatchPlan& match, const MatchResult& result) {
        table.Add(match, result);
        lives += result.lives;
        if (each) fmt::print(each, "{}", DescribeMatch(match, result));
    });
    if (each) std::fclose(each);
    if (!livesFile.empty()) {
        std::FILE* file = std::fopen(livesFile.c_str(), "w");
        if (!file) throw std::runtime_error("cannot write " + livesFile);
        fmt::print(file, "{}", DescribeLives(lives));
        std::fclose(file);
    }
    table.PrintTotal();
    // A match that nobody won also carries a complaint, so it makes the run fail too.
    return table.HasComplaints() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
