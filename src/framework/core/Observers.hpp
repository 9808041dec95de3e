#pragma once

#include <functional>
#include <map>
#include <vector>

namespace Kolbrin {

template <typename T>
class IObserverManager {
public:
    virtual ~IObserverManager() = default;

    /// Answers an id that this manager never gives out again.
    virtual int AddObserver(T observer) = 0;
    virtual bool RemoveObserver(int id) = 0;
    /// An exception from `dispatcher` ends the pass and reaches the caller.
    virtual void DispatchEvent(const std::function<void(const T&)>& dispatcher) = 0;
};

/// Observers in the order in which they were added. `Interface` may be any interface that extends the manager's.
template <typename T, typename Interface = IObserverManager<T>>
class ObserverManager : public Interface {
public:
    int AddObserver(T observer) override {
        _observers.emplace(_counter, std::move(observer));
        return _counter++;
    }

    bool RemoveObserver(int id) override { return _observers.erase(id) > 0; }

    void DispatchEvent(const std::function<void(const T&)>& dispatcher) override {
        for (const auto& [id, observer] : std::map(_observers)) {
            if (_observers.contains(id)) dispatcher(observer);
        }
    }

private:
    std::map<int, T> _observers;
    int _counter = 0;
};

/// Collects registrations so that they can be undone together. The managers must still exist then.
class ObserverHandle {
public:
    template <typename T>
    ObserverHandle& AddObserver(IObserverManager<T>& manager, std::type_identity_t<T> observer) {
        const int id = manager.AddObserver(std::move(observer));
        _rollbacks.emplace_back([&manager, id] { manager.RemoveObserver(id); });
        return *this;
    }

    void Dispose() {
        for (const auto& rollback : _rollbacks) rollback();
        _rollbacks.clear();
    }

private:
    std::vector<std::function<void()>> _rollbacks;
};

}  // namespace Kolbrin
