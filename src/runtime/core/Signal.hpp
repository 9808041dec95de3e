#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/Callback.hpp"
#include "runtime/core/Fault.hpp"
#include "runtime/core/Prefetch.hpp"

namespace rt {

/// Names one entry of a `Signal`.
enum class Subscription : std::uint32_t { None };

/// A list of callbacks that those callbacks may change or destroy. One added during a run waits for the next run;
/// one removed, or whose owner has gone, is not called again. An exception ends only the callback that threw it.
template <typename... Args>
class Signal {
public:
    using Handler = Callback<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&& other) noexcept {
        Clear();
        list_ = std::move(other.list_);
        return *this;
    }
    ~Signal() { Clear(); }

    /// `Add(*this, [this] { ... })` or `Add(*this, &Class::Method)`.
    template <typename OwnerOrObject, typename Function>
    Subscription Add(OwnerOrObject&& owner, Function function) {
        return Add(Handler(owner, std::move(function)));
    }

    Subscription Add(Handler handler) {
        if (!list_) list_ = std::make_shared<List>();
        if (list_->handlers.size() == list_->handlers.capacity()) list_->Tidy();
        const auto id = static_cast<Subscription>(++list_->lastId);
        list_->handlers.push_back(std::move(handler));
        list_->ids.push_back(id);
        return id;
    }

    void Remove(Subscription id) {
        if (!list_) return;
        const auto found = std::find(list_->ids.begin(), list_->ids.end(), id);
        if (found != list_->ids.end()) list_->handlers[static_cast<std::size_t>(found - list_->ids.begin())] = nullptr;
    }
    void RemoveAllOf(const Object& owner) {
        RemoveIf([&owner](const Handler& handler) { return handler.GetOwner().Is(owner); });
    }
    void Clear() {
        RemoveIf([](const Handler&) { return true; });
    }

    bool IsEmpty() const { return !list_ || std::none_of(list_->handlers.begin(), list_->handlers.end(), IsLive); }

    /// Asks for what a run reads first, in two stages a few objects apart in a walk over many signals: the list once
    /// the signal itself has come (`rt::Prefetch(&signal)`), then its callbacks once the list has.
    void PrefetchList() const {
        if (!list_) return;
        rt::Prefetch(list_.get());
        rt::Prefetch(&list_->runs);
    }
    void PrefetchCallbacks() const {
        if (!list_) return;
        const auto* first = reinterpret_cast<const char*>(list_->handlers.data());
        const auto* last = reinterpret_cast<const char*>(list_->handlers.data() + list_->handlers.size());
        for (const char* line = first; line < last; line += kCacheLine) rt::Prefetch(line);
    }

    /// Runs the callbacks in the order in which they were added.
    void operator()(Args... arguments) const { Run(false, arguments...); }
    void RunNewestFirst(Args... arguments) const { Run(true, arguments...); }

private:
    /// The callbacks apart from their names, which only `Remove` reads: a run walks the callbacks alone.
    struct List {
        std::vector<Handler> handlers;
        std::vector<Subscription> ids;
        std::uint32_t lastId = 0;
        int runs = 0;

        void Tidy() {
            if (runs != 0) return;
            std::size_t kept = 0;
            for (std::size_t index = 0; index < handlers.size(); ++index) {
                if (!IsLive(handlers[index])) continue;
                if (kept != index) {
                    handlers[kept] = std::move(handlers[index]);
                    ids[kept] = ids[index];
                }
                ++kept;
            }
            handlers.resize(kept);
            ids.resize(kept);
        }
    };

    static bool IsLive(const Handler& handler) { return static_cast<bool>(handler); }

    template <typename Predicate>
    void RemoveIf(Predicate matches) {
        if (!list_) return;
        for (Handler& handler : list_->handlers) {
            if (matches(handler)) handler = nullptr;
        }
    }

    void Run(bool newestFirst, Args&... arguments) const {
        if (!list_) return;
        const std::shared_ptr<List> list = list_;
        const std::size_t count = list->handlers.size();
        bool sawEnded = false;
        ++list->runs;
        for (std::size_t step = 0; step < count; ++step) {
            const std::size_t index = newestFirst ? count - 1 - step : step;
            sawEnded |= !IsLive(list->handlers[index]);
            try {
                list->handlers[index](arguments...);
            } catch (...) {
                ReportFault(list->handlers[index].GetOwner(), std::current_exception());
            }
        }
        --list->runs;
        if (sawEnded) list->Tidy();
    }

    std::shared_ptr<List> list_;
};

}  // namespace rt
