#pragma once

#include "platform/scene/Component.h"

namespace henvale {

enum class Axis { HORIZONTAL, VERTICAL };

/// A component that sizes its object or places its children. Every enabled layout is brought up to date at the end
/// of each frame; one whose inputs have not changed only compares them.
class Layout : public Component {
public:
    /// Brings all enabled layouts up to date, for code that needs positions before the frame ends.
    static void UpdateNow();

protected:
    /// Returns whether it had anything to do, which may give other layouts something to do.
    virtual bool Refresh() = 0;

    void OnEnable() override;

private:
    friend class LayoutSystem;

    bool _listed = false;
};

}  // namespace henvale
