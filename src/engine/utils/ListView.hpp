#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace Tolvane::Engine {

/// One of the world's live lists, seen as pointers to `T`. Read it at once: it changes as entities come and go.
template <typename T, typename Stored>
class ListView {
public:
    /// Walks by position, so that it stays valid when the list grows under it.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T*;

        Iterator() = default;
        Iterator(const std::vector<Stored*>& list, std::size_t index) : list_(&list), index_(index) {}

        T* operator*() const { return static_cast<T*>((*list_)[index_]); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) { return {*list_, index_++}; }
        bool operator==(const Iterator&) const = default;

    private:
        const std::vector<Stored*>* list_ = nullptr;
        std::size_t index_ = 0;
    };

    explicit ListView(const std::vector<Stored*>& list) : list_(&list) {}

    Iterator begin() const { return {*list_, 0}; }
    Iterator end() const { return {*list_, list_->size()}; }
    std::size_t size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }
    T* operator[](std::size_t index) const { return static_cast<T*>(list_->at(index)); }

    /// Null when the list is empty.
    T* First() const { return empty() ? nullptr : (*this)[0]; }

private:
    const std::vector<Stored*>* list_;
};

}  // namespace Tolvane::Engine
