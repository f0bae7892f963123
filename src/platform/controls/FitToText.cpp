#include "platform/controls/FitToText.h"

#include <cmath>

#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

bool FitToText::Refresh() {
    if (!_text) _text = Object().Get<Text>();
    if (!_text) return false;
    const Vec2 size = Object().Size();
    if (size == _seenSize && _text->fontSize == _seenFontSize && _text->GetText() == _seenText) return false;

    // Rounded up, so that the text never finds itself a hair too big and shrinks.
    if (_axis == Axis::VERTICAL) {
        Object().sizeDelta.y += std::ceil(_text->PreferredSize(size.x).y) - size.y;
    } else {
        Object().sizeDelta.x += std::ceil(_text->PreferredSize().x) - size.x;
    }
    _seenText = _text->GetText();
    _seenFontSize = _text->fontSize;
    _seenSize = Object().Size();
    return true;
}

}  // namespace henvale
