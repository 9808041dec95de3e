#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "runtime/core/Prefetch.hpp"

namespace rt {

class Object;

namespace detail {

/// What outlives an object so that its handles can learn of its end.
struct Life final {
    const Object* object = nullptr;
    std::uint32_t holders = 0;
    std::uint32_t use = 0;

    /// From a pool of their own, four to a cache line: a step checks the lives of many objects made together,
    /// such as the owners of one unit's callbacks, and finds them side by side.
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;
};

/// A counted share in a `Life`. Main thread only.
class LifeShare {
public:
    LifeShare() = default;
    explicit LifeShare(Life* life) : life_(life) {
        if (life_) ++life_->holders;
    }
    LifeShare(const LifeShare& other) : LifeShare(other.life_) {}
    LifeShare(LifeShare&& other) noexcept : life_(std::exchange(other.life_, nullptr)) {}
    LifeShare& operator=(LifeShare other) noexcept {
        std::swap(life_, other.life_);
        return *this;
    }
    ~LifeShare() {
        if (life_ && --life_->holders == 0) delete life_;
    }

    Life* Get() const { return life_; }
    const Object* GetObject() const { return life_ ? life_->object : nullptr; }

private:
    Life* life_ = nullptr;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace detail

/// The name of a class without its namespaces.
std::string ShortTypeName(const std::type_info& type);

/// Anything that a `Ref` can point at or that can own callbacks, timers and tasks.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { EndLife(); }

    /// How the log names this object.
    virtual std::string Describe() const { return ShortTypeName(typeid(*this)); }

    /// Ends the tweens, delayed calls and tasks that this object owns. Its subscriptions stay.
    void CancelTimers() const {
        if (life_.Get()) ++life_.Get()->use;
    }

    const detail::LifeShare& GetLife() const {
        if (!life_.Get()) life_ = detail::LifeShare(new detail::Life{ended_ ? nullptr : this});
        return life_;
    }

protected:
    /// Empties every handle ahead of the destructor.
    void EndLife() {
        ended_ = true;
        if (life_.Get()) life_.Get()->object = nullptr;
    }

private:
    mutable detail::LifeShare life_;
    bool ended_ = false;
};

/// A weak handle: it reads as empty once its object is destroyed, and using it then throws.
/// `T` is an `Object`, or an interface that the object behind it implements.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : pointer_(object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            life_ = object->GetLife();
        } else {
            life_ = dynamic_cast<const Object&>(*object).GetLife();
        }
    }
    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// Null when empty.
    T* Get() const { return life_.GetObject() ? pointer_ : nullptr; }
    explicit operator bool() const { return life_.GetObject() != nullptr; }

    /// Asks for what `Get` reads, the object's life and the object's first line, without reading either.
    void Prefetch() const {
        rt::Prefetch(life_.Get());
        rt::Prefetch(pointer_);
    }

    T* operator->() const {
        if (!life_.GetObject()) detail::ThrowEmptyRef(typeid(T*));
        return pointer_;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    detail::LifeShare life_;
    T* pointer_ = nullptr;
};

/// Whose subscription, timer or task something is: it ends when that object does.
class Owner {
public:
    /// Nobody's: lasts until the run ends. `kWholeRun` says so at the call.
    Owner() = default;
    Owner(const Object& object) : life_(object.GetLife()), use_(life_.Get()->use) {}

    bool IsAlive() const { return !life_.Get() || life_.GetObject(); }

    /// Alive, and without a `CancelTimers` since this was taken.
    bool KeepsTimers() const { return !life_.Get() || (life_.GetObject() && life_.Get()->use == use_); }

    bool Is(const Object& object) const { return life_.GetObject() == &object; }
    std::string Describe() const { return life_.GetObject() ? life_.GetObject()->Describe() : std::string(); }

private:
    detail::LifeShare life_;
    std::uint32_t use_ = 0;
};

inline const Owner kWholeRun;

}  // namespace rt
