#pragma once

#include <string>

#include "platform/controls/Layout.h"
#include "platform/math/Vec2.h"

namespace henvale {

class Text;

/// Keeps its object as tall (wrapped at its width) or as wide as the text on it, so that a layout group can make room.
class FitToText final : public Layout {
public:
    explicit FitToText(Axis axis = Axis::VERTICAL) : _axis(axis) {}

private:
    bool Refresh() override;

    Axis _axis;
    Handle<Text> _text;
    std::string _seenText;
    Vec2 _seenSize;
    float _seenFontSize = 0;
};

}  // namespace henvale
