/*
 * Runs a start-up plan once and holds the services that are published under their names.
 * Initialize makes the plan, awaits its steps in order, has the services registered and then calls
 * the queued actions. The static methods share two global objects, one for the registry and one
 * for the start-up. SetStartUp must come before the first Initialize, which calls the function
 * stored there.
 */
#include "foundation/services/ServiceLocator.hpp"

#include <algorithm>
#include <map>

#include "runtime/core/Global.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/tasks/Waits.hpp"

namespace Tolvane {
namespace {

constexpr int kPauseAfterStepMilliseconds = 100;

struct Registry {
    // Refers to services without keeping them alive; those from Make live in `owned`. The
    // transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, rt::Ref<IService>, std::less<>> container;
    std::vector<std::unique_ptr<Service>> owned;

    // Written out because std::vector does not specify the order in which it destroys its
    // elements.
    ~Registry() {
        // Newest first: a service may refer to those that were made before it.
        while (!owned.empty()) {
            const std::unique_ptr<Service> last = std::move(owned.back());
            owned.pop_back();
        }
    }
};

struct StartUp : rt::Object {
    std::function<StartUpPlan()> construct;
    int totalInitializationSteps = 0;
    int currentInitializationStep = 0;
    rt::Task<> initializationTask;
    std::vector<rt::Action> onInitCompleted;

    rt::Task<> Run() {
        // A local of the coroutine, so the steps that InitializeService takes by reference outlive
        // each wait.
        const StartUpPlan plan = construct();
        totalInitializationSteps = static_cast<int>(std::ranges::count(plan.steps, true, &StartUpPlan::Step::counted));
        for (const StartUpPlan::Step& step : plan.steps) {
            if (step.counted) {
                co_await InitializeService(step);
            } else {
                co_await step.run();
            }
        }
        plan.registerServices();
        // Only those queued by now. One that throws ends the start-up and leaves the list as it is.
        const auto queued = static_cast<std::ptrdiff_t>(onInitCompleted.size());
        for (std::ptrdiff_t index = 0; index < queued; ++index) onInitCompleted[index]();
        onInitCompleted.erase(onInitCompleted.begin(), onInitCompleted.begin() + queued);
    }

    /// A step that fails passes its fault on without being counted or followed by the pause.
    rt::Task<> InitializeService(const StartUpPlan::Step& step) {
        co_await step.run();
        // Raised before the pause, so the progress already shows the finished step: after the
        // first of four it reads 0.25.
        ++currentInitializationStep;
        co_await rt::Delay(kPauseAfterStepMilliseconds);
    }
};

}  // namespace

void ServiceLocator::SetStartUp(std::function<StartUpPlan()> construct) {
    rt::Global<StartUp>().construct = std::move(construct);
}

rt::Task<> ServiceLocator::Initialize() {
    auto& startUp = rt::Global<StartUp>();
    if (!startUp.initializationTask.IsValid()) startUp.initializationTask = startUp.Run();
    return startUp.initializationTask;
}

float ServiceLocator::InitializationProgress() {
    const auto& startUp = rt::Global<StartUp>();
    return static_cast<float>(startUp.currentInitializationStep) / static_cast<float>(startUp.totalInitializationSteps);
}

void ServiceLocator::AddActionRunOnInitCompleted(rt::Action action) {
    rt::Global<StartUp>().onInitCompleted.push_back(std::move(action));
}

// Looks only at the name, so it still answers true for a destroyed service, for which Lookup gives
// null.
bool ServiceLocator::HasService(std::string_view name) { return rt::Global<Registry>().container.contains(name); }

std::string ServiceLocator::GetMinifyJsonFromFile(std::string_view path) {
    const rt::Json document = rt::Json::Load(path);
    if (!document.IsObject()) document.Fail("expected an object");
    return document.Dump();
}

// The vector may move its pointers as it grows, but the services stay where they are, so
// references handed out earlier remain valid.
Service& ServiceLocator::Keep(std::unique_ptr<Service> service) {
    return *rt::Global<Registry>().owned.emplace_back(std::move(service));
}

// A replaced service that came from Make is not destroyed here; it stays in `owned` until the
// registry goes.
void ServiceLocator::Store(std::string_view name, IService& service) {
    rt::Global<Registry>().container[std::string(name)] = service;
}

IService* ServiceLocator::Lookup(std::string_view name) {
    const auto& container = rt::Global<Registry>().container;
    const auto found = container.find(name);
    return found == container.end() ? nullptr : found->second.Get();
}

void ServiceLocator::ThrowMissing(std::string_view name) {
    throw std::runtime_error("Cannot find the requested service: " + std::string(name));
}

}  // namespace Tolvane
