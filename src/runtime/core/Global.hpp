#pragma once

#include <memory>

namespace rt {
namespace detail {

/// Keeps `object` until the run ends and then calls `release`. Throws outside a run.
void KeepForRun(void* object, void (*release)(void*));

template <typename T>
inline T* globalInstance = nullptr;

}  // namespace detail

/// The run's one `T`, made at its first use. When the run ends, after its scenes, these go in reverse order.
/// This is where singletons live, so that a new `Runtime` in the same process is a true restart.
template <typename T>
T& Global() {
    if (!detail::globalInstance<T>) [[unlikely]] {
        auto made = std::make_unique<T>();
        detail::KeepForRun(made.get(), [](void* object) {
            delete static_cast<T*>(object);
            detail::globalInstance<T> = nullptr;
        });
        detail::globalInstance<T> = made.release();
    }
    return *detail::globalInstance<T>;
}

}  // namespace rt
