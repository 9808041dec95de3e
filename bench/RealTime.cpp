// The real game in its real-time loop, timed from the start of its process: how long the start-up takes to reach a
// screen, what a dialog's first frame costs, how evenly a busy battle runs, and how much memory it all holds.
//
// Without options it starts the game twice on a new data folder, as a new and then as a returning player, each in a
// process of its own, and prints what both measured.

#include <SDL.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Melee.hpp"
#include "app/Game.hpp"
#include "dialogs/Dialog.hpp"
#include "drive/Sight.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "menus/main/MainMenu.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/render/Display.hpp"
#include "runtime/render/RealTimeLoop.hpp"
#include "runtime/render/Window.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/tasks/Waits.hpp"
#include "support/TemporaryFolder.hpp"

namespace Tolvane {
namespace {

constexpr double kFrameBudget = 1.0 / 60;
/// The start-up's counted steps, each followed by a pause of 100 ms.
constexpr double kStartUpPauses = 19 * 0.1;
constexpr float kBattleSeconds = 60;
/// Lets what a screen does as it opens settle before it is measured.
constexpr float kSettleSeconds = 1.5f;
/// More than this many new triangles in its first frame show that a dialog was drawn in it.
constexpr int kDialogTriangles = 50;

/// When the process began, as `rt::Clock::SteadySeconds`.
double ProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the name in brackets, which may hold blanks; the start time is the 22nd field.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 22; ++index) fields >> field;
    const double startedAfterBoot = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double sinceBoot = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9;
    return rt::Clock::SteadySeconds() - (sinceBoot - startedAfterBoot);
}

double Milliseconds(double seconds) { return seconds * 1000; }

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

/// The first active node of that name, on the scene or beyond it.
const rt::Node* FindNamed(const rt::Node& root, std::string_view name) {
    if (!root.IsActive()) return nullptr;
    if (root.name == name) return &root;
    for (const auto& child : root.GetChildren()) {
        if (const rt::Node* match = FindNamed(*child, name)) return match;
    }
    return nullptr;
}

bool IsOpen(std::string_view name) { return FindNamed(rt::SceneRoot(), name) || FindNamed(rt::PersistentRoot(), name); }

/// The processor time of the calling thread: the game's own work and its calls into the drivers, but not the drawing
/// that a driver does on threads of its own.
double ThreadSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

/// What the loop's frames have shown.
class Measures {
public:
    explicit Measures(double processStart) : processStart_(processStart) {}

    void OnFrame(const rt::FrameTiming& timing) {
        const double end = timing.began + timing.stepSeconds + timing.drawSeconds;
        const std::string& scene = rt::SceneRoot().name;
        if (!firstFrameAt_) firstFrameAt_ = end - processStart_;
        if (!startedAt_ && ServiceLocator::InitializationProgress() == 1) startedAt_ = end - processStart_;
        if (!firstScene_ && !scene.empty() && scene != SceneNames::kLauncher) {
            firstScene_ = scene;
            firstSceneAt_ = end - processStart_;
        }
        const double used = ThreadSeconds();
        if (watched_ && IsOpen(*watched_)) {
            const int added = timing.drawn.triangles - previous_.drawn.triangles;
            fmt::print(
                "{:<26}{} in its first frame ({:+} triangles, {} rasterised): {:.1f} ms, of which {:.1f} "
                "drawing; {:.1f} ms on the game's thread\n",
                *watched_, added > kDialogTriangles ? "drawn" : "NOT drawn", added, timing.drawn.rasterised,
                Milliseconds(timing.stepSeconds + timing.drawSeconds), Milliseconds(timing.drawSeconds),
                Milliseconds(used - lastThreadSeconds_));
            watched_.reset();
        }
        if (inBattle_) {
            battle_.push_back(timing);
            battleThreadSeconds_.push_back(used - lastThreadSeconds_);
        }
        lastThreadSeconds_ = used;
        previous_ = timing;
    }

    void Watch(std::string dialog) { watched_ = std::move(dialog); }
    void SetInBattle(bool inBattle) { inBattle_ = inBattle; }

    void PrintStartUp() const {
        if (!firstScene_) return fmt::print("start-up                  reached no screen\n");
        fmt::print(
            "start-up                  {} drawn {:.2f} s after the process began: {:.2f} × the pauses of {:.1f} s\n",
            *firstScene_, firstSceneAt_, firstSceneAt_ / kStartUpPauses, kStartUpPauses);
        fmt::print("start-up                  the first frame drawn at {:.2f} s, the last step counted at {:.2f} s\n",
                   firstFrameAt_.value_or(0), startedAt_.value_or(0));
    }

    void PrintBattle() const {
        std::vector<double> work;
        std::vector<double> steps;
        std::vector<double> gaps;
        for (std::size_t index = 0; index < battle_.size(); ++index) {
            work.push_back(battle_[index].stepSeconds + battle_[index].drawSeconds);
            steps.push_back(battle_[index].stepSeconds);
            if (index > 0) gaps.push_back(battle_[index].began - battle_[index - 1].began);
        }
        const auto late = std::ranges::count_if(gaps, [](double gap) { return gap > kFrameBudget * 1.5; });
        fmt::print(
            "battle                    {} frames; work per frame: median {:.1f} ms, 99th percentile {:.1f} ms, "
            "longest {:.1f} ms; of which the step: median {:.1f} ms\n",
            battle_.size(), Milliseconds(Percentile(work, 0.5)), Milliseconds(Percentile(work, 0.99)),
            Milliseconds(Percentile(work, 1)), Milliseconds(Percentile(steps, 0.5)));
        fmt::print(
            "battle                    processor time of the game's thread per frame: median {:.1f} ms, 99th "
            "percentile {:.1f} ms, longest {:.1f} ms\n",
            Milliseconds(Percentile(battleThreadSeconds_, 0.5)), Milliseconds(Percentile(battleThreadSeconds_, 0.99)),
            Milliseconds(Percentile(battleThreadSeconds_, 1)));
        fmt::print(
            "battle                    from frame to frame: median {:.1f} ms, 99th percentile {:.1f} ms; {} "
            "frames ({:.1f} %) came more than half a frame late\n",
            Milliseconds(Percentile(gaps, 0.5)), Milliseconds(Percentile(gaps, 0.99)), late,
            100.0 * static_cast<double>(late) / static_cast<double>(std::max<std::size_t>(gaps.size(), 1)));
    }

private:
    double processStart_;
    std::optional<double> firstFrameAt_;
    std::optional<double> startedAt_;
    std::optional<std::string> firstScene_;
    double firstSceneAt_ = 0;
    std::optional<std::string> watched_;
    rt::FrameTiming previous_;
    bool inBattle_ = false;
    std::vector<rt::FrameTiming> battle_;
    std::vector<double> battleThreadSeconds_;
    double lastThreadSeconds_ = 0;
};

rt::Task<> Tap(std::string button) {
    const std::vector<const rt::Node*> found = drive::FindVisible(button);
    if (found.empty()) throw std::runtime_error("There is no " + button);
    const rt::Vec2 position = drive::GetScreenCenter(*found.front());
    rt::GetInput().Push({.kind = rt::InputEvent::Kind::PointerDown, .position = position});
    co_await rt::NextFrame();
    rt::GetInput().Push({.kind = rt::InputEvent::Kind::PointerUp, .position = position});
    co_await rt::NextFrame();
}

/// Taps the button, has the frame in which `dialog` appears measured, and closes it again.
rt::Task<> OpenDialog(Measures& measures, std::string button, std::string dialog) {
    measures.Watch(dialog);
    co_await Tap(button);
    co_await rt::Wait(kSettleSeconds, rt::TimeBase::Unscaled);
    for (DialogBase* open : rt::SceneRoot().FindAllInTree<DialogBase>()) open->HideImmediately();
    co_await rt::Wait(kSettleSeconds, rt::TimeBase::Unscaled);
}

/// A returning player's round: the settings in the menu, then a minute of a busy battle and its pause dialog.
rt::Task<> PlayRound(Measures& measures) {
    co_await bench::UntilScene(SceneNames::kMainMenu);
    co_await rt::Wait(kSettleSeconds, rt::TimeBase::Unscaled);
    for (DialogBase* popUp : rt::FindInScenes<MainMenu>()->GetPopUps()) popUp->Hide(true);
    co_await rt::Wait(kSettleSeconds, rt::TimeBase::Unscaled);
    co_await OpenDialog(measures, "Settings", "DialogSettings");

    co_await bench::OpenMelee();
    co_await rt::Wait(kSettleSeconds);
    measures.SetInBattle(true);
    co_await rt::Wait(kBattleSeconds);
    measures.SetInBattle(false);
    measures.PrintBattle();
    co_await OpenDialog(measures, "Pause", "DialogPause");
}

rt::Task<> QuitAt(std::string scene) { co_await bench::UntilScene(std::move(scene)); }

/// Ends the loop with the round, however that ends.
rt::Task<> QuitAfter(rt::Task<> round) {
    co_await rt::WhenEnded(round);
    rt::RequestQuit();
}

int RunGame(const std::string& dataFolder, bool isNewPlayer) {
    const double processStart = ProcessStart();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!std::getenv("TOLVANE_LOG")) rt::log::SetLevel(rt::log::Level::Warning);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    rt::Runtime runtime({.dataFolder = dataFolder, .headless = false});
    Measures measures(processStart);
    StartGame();
    rt::GetDisplay().OpenWindow("Tolvane", "Textures/Icons/app");
    SDL_RendererInfo renderer{};
    SDL_GetRendererInfo(&rt::GetDisplay().GetWindow().GetRenderer(), &renderer);
    fmt::print("{} player, drawn by {} at {}\n", isNewPlayer ? "A new" : "A returning", renderer.name, "1280 × 720");

    const rt::Task<> round = isNewPlayer ? QuitAt(SceneNames::kTutorial) : PlayRound(measures);
    const rt::Task<> quit = QuitAfter(round);
    rt::RunInRealTime(runtime, [&measures](const rt::FrameTiming& timing) { measures.OnFrame(timing); });
    measures.PrintStartUp();
    if (round.GetStatus() == rt::TaskStatus::Faulted) round.GetResult();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("memory                    peak resident {:.0f} MiB\n\n", static_cast<double>(usage.ru_maxrss) / 1024);
    return EXIT_SUCCESS;
}

int RunBoth(const char* self) {
    const TemporaryFolder folder;
    for (const bool isNewPlayer : {true, false}) {
        std::vector<std::string> words{self, "--data-dir", folder.path};
        if (isNewPlayer) words.emplace_back("--new-player");
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) != 0) {
            fmt::print(stderr, "Cannot start the game\n");
            return EXIT_FAILURE;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Tolvane

int main(int argc, char** argv) try {
    std::string dataFolder;
    bool isNewPlayer = false;
    CLI::App parser("Times the game in its real-time loop. Without options, starts it twice on a new data folder.");
    parser.add_option("--data-dir", dataFolder, "Folder of the saves: starts the game once on it");
    parser.add_flag("--new-player", isNewPlayer, "Stop at the first screen after the start-up");
    CLI11_PARSE(parser, argc, argv);
    return dataFolder.empty() ? Tolvane::RunBoth(argv[0]) : Tolvane::RunGame(dataFolder, isNewPlayer);
} catch (const std::exception& problem) {
    fmt::print(stderr, "{}\n", problem.what());
    return EXIT_FAILURE;
}
