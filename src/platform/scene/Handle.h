#pragma once

#include <cstdint>
#include <type_traits>

namespace henvale {

/// A slot in the table of living things, and the generation that owned it. The default is never alive.
struct HandleId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }

private:
    friend class Handled;
    static inline const std::uint32_t* generations = nullptr;
};

/// The base of everything that a Handle can refer to.
class Handled {
public:
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;

    HandleId Id() const { return _id; }

protected:
    Handled();
    ~Handled() { Expire(); }

    /// Makes every handle to this read null from now on.
    void Expire();

private:
    HandleId _id;
};

[[noreturn]] void ThrowNullHandle();

/// A weak reference to a scene object or component: it reads null once that is gone. T may be forward-declared
/// wherever the handle is only held or read. Test a handle again after every wait in a routine.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _target(target), _id(target ? target->Id() : HandleId{}) {}
    Handle(T& target) : Handle(&target) {}

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }

    /// Following a null handle is a bug. It throws, so that it is logged rather than corrupting memory.
    T& operator*() const {
        if (!_id.IsAlive()) ThrowNullHandle();
        return *_target;
    }
    T* operator->() const { return &**this; }

private:
    T* _target = nullptr;
    HandleId _id;
};

/// A callback that calls `method` with `leading` arguments first, for as long as `target` lives.
template <class T, class Method, class... Leading>
auto Bind(T& target, Method method, Leading... leading) {
    return [handle = Handle<T>(target), method, leading...](auto&&... rest) {
        if (T* alive = handle.Get()) (alive->*method)(leading..., rest...);
    };
}

}  // namespace henvale
