#pragma once

#include <utility>

namespace henvale {

/// The list of all class-wide values, so that a new run of the app can reset them.
class ClassWideBase {
public:
    ClassWideBase(const ClassWideBase&) = delete;
    ClassWideBase& operator=(const ClassWideBase&) = delete;

    static void ResetAll();

protected:
    ClassWideBase();
    ~ClassWideBase();

private:
    virtual void Reset() = 0;

    ClassWideBase* _next;
};

/// A static value that survives a scene load but not a restart:
/// `static inline ClassWide<bool> tutorialRunning;`. It reads and assigns like a T; `*` and `->` reach the T itself.
template <class T>
class ClassWide final : ClassWideBase {
public:
    ClassWide() = default;
    explicit ClassWide(T initial) : _initial(initial), _value(std::move(initial)) {}

    ClassWide& operator=(T value) {
        _value = std::move(value);
        return *this;
    }

    operator T&() { return _value; }
    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    void Reset() override { _value = _initial; }

    T _initial{};
    T _value{};
};

}  // namespace henvale
