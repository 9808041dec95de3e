#pragma once

#include <string_view>
#include <vector>

#include "engine/utils/IObjectPool.hpp"
#include "runtime/scene/Template.hpp"

namespace Tolvane::Engine {

/// Tells a pooled copy's position among those in use; -1 while it rests.
class ComponentPoolIndexer final : public rt::Component {
public:
    int Index = -1;
};

/// A pool of copies of one template, handled by their component `T`. Resting copies lie inactive under `home`.
template <typename T>
class ComponentPool final : public IObjectPool<T> {
public:
    ComponentPool(rt::Template recipe, rt::Node& home) : recipe_(std::move(recipe)), home_(home) {}
    ComponentPool(std::string_view path, rt::Node& home) : ComponentPool(rt::LoadTemplate(path), home) {}

    std::size_t GetCapacity() const { return activeList.size() + inactiveList.size(); }

    void Reserve(std::size_t capacity) {
        while (GetCapacity() < capacity) inactiveList.emplace_back(Clone());
    }

    /// Takes in a copy of the template that was made outside the pool.
    void Adopt(T& copy) { inactiveList.emplace_back(Prepare(copy)); }

    T& Clone() { return Prepare(rt::Instantiate<T>(recipe_, &*home_)); }

    T& Instantiate() override {
        while (!inactiveList.empty() && !inactiveList.back()) inactiveList.pop_back();
        if (inactiveList.empty()) inactiveList.emplace_back(Clone());
        T& instance = *inactiveList.back();
        inactiveList.pop_back();

        IndexOf(instance) = static_cast<int>(activeList.size());
        activeList.emplace_back(instance);
        instance.GetNode().SetActive(true);
        return instance;
    }

    void Destroy(T& instance) override {
        const int index = std::exchange(IndexOf(instance), -1);
        if (index < 0) return;
        std::swap(activeList[index], activeList.back());
        if (activeList[index] && activeList[index] != &instance) IndexOf(*activeList[index]) = index;
        activeList.pop_back();
        inactiveList.emplace_back(instance);

        rt::Node& node = instance.GetNode();
        node.SetActive(false);
        node.CancelAllTimers();
        node.SetParent(*home_);  // Or it would be destroyed with whoever used it last.
    }

private:
    static int& IndexOf(const T& instance) { return instance.GetNode().template Get<ComponentPoolIndexer>().Index; }

    static T& Prepare(T& copy) {
        copy.GetNode().template Add<ComponentPoolIndexer>();
        copy.GetNode().SetActive(false);
        return copy;
    }

    rt::Template recipe_;
    rt::Ref<rt::Node> home_;
    std::vector<rt::Ref<T>> activeList;
    std::vector<rt::Ref<T>> inactiveList;
};

}  // namespace Tolvane::Engine
