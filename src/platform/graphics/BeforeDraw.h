#pragma once

namespace henvale {

class Component;

/// Gives a component a hook just before a frame is drawn, for work that only matters when someone looks:
/// `class Wobble : public Component, BeforeDraw { Wobble() : BeforeDraw(this) {} void OnBeforeDraw() override; };`
/// Without a renderer it never runs, and it may run after any number of frames, so go by the clock.
class BeforeDraw {
public:
    BeforeDraw(const BeforeDraw&) = delete;
    BeforeDraw& operator=(const BeforeDraw&) = delete;

    /// Runs the hook of every active and enabled owner, oldest first. Renderers call it; so may a test.
    static void RunAll();

protected:
    explicit BeforeDraw(const Component* owner);
    ~BeforeDraw();

    /// May move, recolour, show and hide things, but not destroy them.
    virtual void OnBeforeDraw() = 0;

private:
    static inline BeforeDraw* _first = nullptr;
    static inline BeforeDraw* _last = nullptr;

    const Component* _hookOwner;
    BeforeDraw* _previousHook;
    BeforeDraw* _nextHook = nullptr;
};

}  // namespace henvale
