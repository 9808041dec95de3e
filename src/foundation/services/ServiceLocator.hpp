#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/services/Service.hpp"
#include "runtime/core/Callback.hpp"

namespace Tolvane {

/// What the start-up does with the services once they are constructed.
struct StartUpPlan {
    struct Step {
        std::function<rt::Task<>()> run;
        /// A counted step moves the progress on and is followed by a pause.
        bool counted = true;
        /// Names the step for a reader of the code; it is neither shown nor logged.
        std::string_view label;
    };

    /// Run strictly one after another.
    std::vector<Step> steps;
    /// Runs after the last step, so that nothing can resolve a service that is only half ready.
    std::function<void()> registerServices;
};

/// The game's registry of shared services, and the start-up that fills it.
class ServiceLocator {
public:
    /// `construct` makes the services and says what to do with them; it runs inside the first `Initialize`.
    static void SetStartUp(std::function<StartUpPlan()> construct);

    /// Runs the start-up once; later calls answer the same task. A step that throws ends it for good.
    static rt::Task<> Initialize();
    /// The share of the counted steps that have finished; not a number before the start-up has counted them.
    static float InitializationProgress();
    /// Runs `action` when the start-up has registered its services. One added after that never runs.
    static void AddActionRunOnInitCompleted(rt::Action action);

    /// Constructs a service that lives until the run ends.
    template <std::derived_from<Service> T, class... Arguments>
    static T& Make(Arguments&&... arguments) {
        return static_cast<T&>(Keep(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// Publishes a service under its class's name, in place of any earlier one. The registry does not own it.
    template <std::derived_from<IService> T>
    static void Register(T& service) {
        Store(RegisterService::GetServiceName<T>(), service);
    }

    /// Throws when no `T` is registered, or when the one that was has been destroyed.
    template <class T>
    static T& Resolve() {
        if (T* service = Find<T>()) return *service;
        ThrowMissing(RegisterService::GetServiceName<T>());
    }

    /// As `Resolve`, but null instead of throwing.
    template <class T>
    static T* Find() {
        return dynamic_cast<T*>(Lookup(RegisterService::GetServiceName<T>()));
    }

    static bool HasService(std::string_view name);
    template <class T>
    static bool HasService() {
        return HasService(RegisterService::GetServiceName<T>());
    }

    /// The compact text of an asset that holds one JSON object, such as "Configs/level_mode".
    static std::string GetMinifyJsonFromFile(std::string_view path);

private:
    static Service& Keep(std::unique_ptr<Service> service);
    static void Store(std::string_view name, IService& service);
    static IService* Lookup(std::string_view name);
    [[noreturn]] static void ThrowMissing(std::string_view name);
};

}  // namespace Tolvane
