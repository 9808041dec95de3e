#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/Callback.hpp"
#include "runtime/core/Fault.hpp"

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
        if (list_->entries.size() == list_->entries.capacity()) list_->Tidy();
        const auto id = static_cast<Subscription>(++list_->lastId);
        list_->entries.push_back({id, std::move(handler)});
        return id;
    }

    void Remove(Subscription id) {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllOf(const Object& owner) {
        RemoveIf([&owner](const Entry& entry) { return entry.handler.GetOwner().Is(owner); });
    }
    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool IsEmpty() const { return !list_ || std::none_of(list_->entries.begin(), list_->entries.end(), IsLive); }

    /// Runs the callbacks in the order in which they were added.
    void operator()(Args... arguments) const { Run(false, arguments...); }
    void RunNewestFirst(Args... arguments) const { Run(true, arguments...); }

private:
    struct Entry {
        Subscription id;
        Handler handler;
    };

    struct List {
        std::vector<Entry> entries;
        std::uint32_t lastId = 0;
        int runs = 0;

        void Tidy() {
            if (runs == 0) std::erase_if(entries, [](const Entry& entry) { return !IsLive(entry); });
        }
    };

    static bool IsLive(const Entry& entry) { return static_cast<bool>(entry.handler); }

    template <typename Predicate>
    void RemoveIf(Predicate matches) {
        if (!list_) return;
        for (Entry& entry : list_->entries) {
            if (matches(entry)) entry.handler = nullptr;
        }
    }

    void Run(bool newestFirst, Args&... arguments) const {
        if (!list_) return;
        const std::shared_ptr<List> list = list_;
        const std::size_t count = list->entries.size();
        bool sawEnded = false;
        ++list->runs;
        for (std::size_t step = 0; step < count; ++step) {
            const std::size_t index = newestFirst ? count - 1 - step : step;
            sawEnded |= !IsLive(list->entries[index]);
            try {
                list->entries[index].handler(arguments...);
            } catch (...) {
                ReportFault(list->entries[index].handler.GetOwner(), std::current_exception());
            }
        }
        --list->runs;
        if (sawEnded) list->Tidy();
    }

    std::shared_ptr<List> list_;
};

}  // namespace rt
