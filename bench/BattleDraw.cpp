// What drawing a busy battle costs: the game's own frame against SDL drawing the same triangles from a ready buffer,
// one call for each texture. Run it with SDL_VIDEODRIVER=offscreen, which needs no display.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>

#include "Melee.hpp"
#include "app/Game.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Fault.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/render/Batcher.hpp"
#include "runtime/render/Display.hpp"
#include "runtime/render/Window.hpp"
#include "runtime/scene/Scenes.hpp"
#include "support/TemporaryFolder.hpp"

namespace Tolvane {
namespace {

constexpr int kLongestSetUp = 3600;
/// Long enough for every unit to be fighting, and for the atlases to hold what the battle shows.
constexpr int kWarmUpFrames = 300;
constexpr int kDrawnFrames = 300;

/// Waits for the drawing to be done: the renderer only queues it. Looked up each time, as each repetition loads the
/// library anew.
void Finish() {
    using Finisher = void (*)();
    const auto finish = reinterpret_cast<Finisher>(SDL_GL_GetProcAddress("glFinish"));
    if (!finish) throw std::runtime_error("The renderer is not OpenGL");
    finish();
}

/// The real game at 1280 × 720, in a battle of `bench::kMeleeUnits`, drawn by OpenGL.
class DrawnMelee {
public:
    DrawnMelee() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        StartGame();
        // A new player would be led into the tutorial.
        rt::RegisterScene(SceneNames::kTutorial, [](rt::Node&) {});
        const rt::Task<> melee = OpenWhenStarted();
        for (int frame = 0; !melee.IsDone(); ++frame) {
            if (frame == kLongestSetUp) throw std::runtime_error("The battle did not begin");
            runtime_.Step();
        }
        melee.GetResult();
        for (int frame = 0; frame < kWarmUpFrames; ++frame) Step();
    }

    void Step() {
        runtime_.Step();
        rt::GetDisplay().Present();
    }

private:
    static rt::Task<> OpenWhenStarted() {
        co_await bench::UntilScene(SceneNames::kTutorial);
        co_await bench::OpenMelee();
    }

    TemporaryFolder folder_;
    rt::Runtime runtime_{{.dataFolder = folder_.path + "/data",
                          .settingsFile = folder_.Write("settings.json", "{}"),
                          .seed = 1,
                          .simulatedClock = 0}};
};

/// A frame's triangles in one buffer for each texture, so that SDL gets one call for each.
class ReadyBuffer {
public:
    explicit ReadyBuffer(const std::vector<rt::DrawCall>& calls) {
        std::map<std::pair<SDL_Texture*, SDL_BlendMode>, std::size_t> slots;
        for (const rt::DrawCall& call : calls) {
            const auto [slot, added] = slots.try_emplace({call.texture, call.mode}, buffers_.size());
            if (added) buffers_.push_back({call.texture, call.mode});
            rt::DrawCall& buffer = buffers_[slot->second];
            const int first = static_cast<int>(buffer.vertices.size());
            buffer.vertices.insert(buffer.vertices.end(), call.vertices.begin(), call.vertices.end());
            for (const int index : call.indices) buffer.indices.push_back(first + index);
        }
    }

    std::size_t GetCallCount() const { return buffers_.size(); }

    void Draw(SDL_Renderer& renderer) const {
        SDL_RenderSetClipRect(&renderer, nullptr);
        SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
        SDL_RenderClear(&renderer);
        for (const rt::DrawCall& buffer : buffers_) {
            SDL_SetTextureBlendMode(buffer.texture, buffer.mode);
            SDL_RenderGeometry(&renderer, buffer.texture, buffer.vertices.data(),
                               static_cast<int>(buffer.vertices.size()), buffer.indices.data(),
                               static_cast<int>(buffer.indices.size()));
        }
        SDL_RenderPresent(&renderer);
    }

private:
    std::vector<rt::DrawCall> buffers_;
};

/// Each iteration is a frame of the battle, drawn by the game and then again from a ready buffer. Only the game's
/// drawing is the iteration's time; the buffer's is the counter beside it.
void BattleDraw(benchmark::State& state) {
    rt::log::SetLevel(rt::log::Level::Warning);
    DrawnMelee battle;
    SDL_Renderer& renderer = rt::GetDisplay().GetWindow().GetRenderer();
    SDL_RendererInfo renderer_info;
    SDL_GetRendererInfo(&renderer, &renderer_info);

    double gameSeconds = 0;
    double readySeconds = 0;
    long calls = 0;
    long readyCalls = 0;
    long triangles = 0;
    for ([[maybe_unused]] auto frame : state) {
        battle.Step();

        const double began = rt::Clock::SteadySeconds();
        const rt::FrameStats drawn = rt::GetDisplay().Present();
        Finish();
        const double drawnAt = rt::Clock::SteadySeconds();
        state.SetIterationTime(drawnAt - began);
        gameSeconds += drawnAt - began;
        calls += drawn.drawCalls;
        triangles += drawn.triangles;

        const ReadyBuffer buffer(rt::GetDisplay().Record());
        const double readyBegan = rt::Clock::SteadySeconds();
        buffer.Draw(renderer);
        Finish();
        readySeconds += rt::Clock::SteadySeconds() - readyBegan;
        readyCalls += static_cast<long>(buffer.GetCallCount());
    }

    const auto frames = static_cast<double>(state.iterations());
    state.SetLabel(renderer_info.name);
    state.counters["calls"] = static_cast<double>(calls) / frames;
    state.counters["ready_calls"] = static_cast<double>(readyCalls) / frames;
    state.counters["triangles"] = static_cast<double>(triangles) / frames;
    state.counters["ready_ms"] = readySeconds * 1000 / frames;
    state.counters["ratio"] = gameSeconds / readySeconds;
    if (!rt::TakeFaults().empty()) state.SkipWithError("An exception escaped during the battle");
}

BENCHMARK(BattleDraw)->Iterations(kDrawnFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tolvane
