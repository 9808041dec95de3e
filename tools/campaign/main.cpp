#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <thread>

#include "campaign/Match.hpp"
#include "campaign/Workers.hpp"
#include "runtime/core/Assets.hpp"
#include "runtime/core/Log.hpp"

using namespace campaign;

namespace {

constexpr int kLastLevel = 120;

/// Reads "7", "1-30", or "10-120:10" for every tenth level.
std::vector<int> ParseLevels(const std::vector<std::string>& ranges) {
    std::vector<int> levels;
    for (const std::string& range : ranges) {
        int first = 0;
        int last = 0;
        int step = 1;
        if (std::sscanf(range.c_str(), "%d-%d:%d", &first, &last, &step) == 1) last = first;
        if (first < 1 || last < first || last > kLastLevel || step < 1) {
            throw CLI::ValidationError("--levels", fmt::format("{} is no range within 1-{}", range, kLastLevel));
        }
        for (int level = first; level <= last; level += step) levels.push_back(level);
    }
    return levels;
}

template <typename Enum>
Enum ParseEnumerator(const std::string& option, const std::string& text) {
    const std::optional<Enum> value = rt::ParseEnum<Enum>(text);
    if (!value) throw CLI::ValidationError(option, text + " is unknown");
    return *value;
}

/// An option whose value is the name of an enumerator.
template <typename Enum, typename Target>
CLI::Option* AddEnumOption(CLI::App& parser, const std::string& name, Target& target, const std::string& help) {
    const auto take = [name, &target](const std::string& text) { target = ParseEnumerator<Enum>(name, text); };
    return parser.add_option_function<std::string>(name, take, help);
}

/// Prints a row for each level as soon as its last match is in.
class Table {
public:
    explicit Table(std::size_t seeds) : seeds_(seeds) {
        fmt::print("level  mode     wins  losses  unfinished  median  enemies\n");
    }

    void Add(const MatchPlan& plan, const MatchResult& result) {
        if (!result.complaint.empty()) {
            fmt::print(stderr, "level {}, seed {}: {}\n", plan.level, plan.seed, result.complaint);
            ++complaints_;
        }
        row_.push_back(result);
        all_.push_back(result);
        if (row_.size() < seeds_) return;
        PrintRow(std::to_string(plan.level), rt::EnumName(result.mode), std::exchange(row_, {}));
    }

    void PrintTotal() const {
        PrintRow("all", "-", all_);
        const auto inRange = std::ranges::count_if(
            all_, [](const MatchResult& result) { return result.seconds >= 2 * 60 && result.seconds <= 6 * 60; });
        fmt::print("{} of {} matches lasted 2 to 6 minutes, the longest {}; {} drew a complaint.\n", inRange,
                   all_.size(), ToMinutes(std::ranges::max(all_, {}, &MatchResult::seconds).seconds), complaints_);
    }

    bool HasComplaints() const { return complaints_ > 0; }

private:
    static std::string ToMinutes(float seconds) {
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
            if (2 * std::ranges::count_if(results, wasMet) >= std::ssize(results)) names.push_back(rt::EnumName(type));
        }
        return fmt::format("{}", fmt::join(names, " "));
    }

    static void PrintRow(std::string_view level, std::string_view mode, std::vector<MatchResult> results) {
        const auto count = [&](Outcome outcome) { return std::ranges::count(results, outcome, &MatchResult::outcome); };
        std::ranges::sort(results, {}, &MatchResult::seconds);
        const float median = (results[(results.size() - 1) / 2].seconds + results[results.size() / 2].seconds) / 2;
        fmt::print("{:>5}  {:<7}  {:>4}  {:>6}  {:>10}  {:>6}  {}\n", level, mode, count(Outcome::kWin),
                   count(Outcome::kLoss), count(Outcome::kUnfinished), ToMinutes(median), ListEnemies(results));
        std::fflush(stdout);
    }

    std::size_t seeds_;
    std::vector<MatchResult> row_;
    std::vector<MatchResult> all_;
    int complaints_ = 0;
};

}  // namespace

int main(int argc, char** argv) try {
    MatchPlan plan;
    std::vector<int> levels = ParseLevels({fmt::format("1-{}", kLastLevel)});
    unsigned seeds = 10;
    std::uint64_t firstSeed = 1;
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1u);
    std::map<std::string, std::string> files;

    CLI::App parser("Plays levels of the campaign without a window, and prints how a scripted player fares in each.");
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
    parser.add_option("--document", files, "A configuration key, and the file to take its text from");
    parser.add_option("--film", plan.filmFolder, "Folder for a screenshot of every tenth second")
        ->check(CLI::ExistingDirectory);
    parser.add_option("--jobs", jobs, "Matches at a time")->check(CLI::PositiveNumber)->capture_default_str();
    CLI11_PARSE(parser, argc, argv);

    if (!std::getenv("TOLVANE_LOG")) rt::log::SetLevel(rt::log::Level::Warning);
    for (const auto& [key, file] : files) plan.documents[key] = rt::ReadFile(file);
    std::vector<MatchPlan> plans;
    for (const int level : levels) {
        plan.level = level;
        for (plan.seed = firstSeed; plan.seed < firstSeed + seeds; ++plan.seed) plans.push_back(plan);
    }

    Table table(seeds);
    PlayMatches(plans, jobs, std::bind_front(&Table::Add, &table));
    table.PrintTotal();
    return table.HasComplaints() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
