#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/type_id.h"

/// Tells whether a Tracked object still exists. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _flag(other._flag) {
        if (_flag) ++_flag->Users;
    }
    Lifetime(Lifetime&& other) noexcept : _flag(std::exchange(other._flag, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_flag, other._flag);
        return *this;
    }
    ~Lifetime() {
        if (_flag && --_flag->Users == 0) release();
    }

    bool IsAlive() const { return _flag && _flag->Alive; }
    /// The same for every Lifetime of one object, and never reused while one of them is held.
    const void* Identity() const { return _flag; }

private:
    friend class Tracked;
    struct Flag {
        int Users = 1;
        bool Alive = true;
    };
    void release();

    Flag* _flag = nullptr;
};

/// Base of whatever can be pointed at by a Ref, or can own tasks, tweens and subscriptions.
class Tracked {
public:
    Tracked();
    /// A copy is an object of its own: no Ref to the original points at it.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    const Lifetime& Life() const { return _life; }
    /// How the log refers to this object.
    virtual std::string DebugName() const;

protected:
    void EndLife() { _life._flag->Alive = false; }

private:
    Lifetime _life;
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(TypeId type, bool wasSet);
}

/// A pointer that cannot dangle: it reads as empty once its target is destroyed, and throws when followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}
    /// Points at a part or an interface of the object that `life` belongs to.
    Ref(T* target, Lifetime life) : _target(target), _life(std::move(life)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _life(other.Life()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyRef(TypeOf<T>(), _life.Identity() != nullptr);
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        U* target = dynamic_cast<U*>(Get());
        return target ? Ref<U>(target, _life) : Ref<U>();
    }

    const Lifetime& Life() const { return _life; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Lifetime _life;
};
