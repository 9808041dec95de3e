#pragma once

#include <functional>

#include "foundation/services/ServiceLocator.hpp"
#include "support/RuntimeTest.hpp"

namespace rt {
class Json;
}

namespace Tolvane {
class PrefabManager;
}

/// A run in which the foundation services and analytics are registered at once, with the shipped configuration and
/// a new save.
class FoundationTest : public RuntimeTest {
protected:
    FoundationTest() { StartServices(); }

    template <class T>
    static T& Resolve() {
        return Tolvane::ServiceLocator::Resolve<T>();
    }

    /// Closes the game and opens it again on the same save.
    void RestartServices() {
        RestartRuntime();
        StartServices();
    }

    /// Replaces one member of a configuration document.
    static void SetConfig(std::string_view key, std::string_view member, const rt::Json& value);

    /// Registers a ready template registry with whatever `fill` lists in it.
    static Tolvane::PrefabManager& ProvidePrefabs(const std::function<void(Tolvane::PrefabManager&)>& fill);

private:
    static void StartServices();
};
