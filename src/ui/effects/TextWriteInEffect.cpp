/*
 * Reveals a label's text by raising its count of visible characters over a fixed time. StartEffect
 * sets the whole text at once, hides it and turns updates on; FixedUpdate reveals it and turns
 * updates off again on the tick after the last.
 */
#include "ui/effects/TextWriteInEffect.h"

#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {

void TextWriteInEffect::Start() {
    // An effect that was started before Start is not replaced. The string is a copy that lasts
    // through the call, so SetText does not read from the text it is replacing.
    if (playOnAwake && !_effectStarted) StartEffect(std::string(Object().Get<Text>()->GetText()));
}

void TextWriteInEffect::StartEffect(std::string_view text) {
    _label = Object().Get<Text>();
    _label->SetText(text);
    _label->maxVisibleCharacters = 0;
    _effectStartTime = Time::Now();
    _effectStarted = true;
    SetUpdating(true);
}

void TextWriteInEffect::FixedUpdate() {
    if (!_effectStarted) return SetUpdating(false);
    const double progress = (Time::Now() - _effectStartTime) / effectDuration;
    // Halfway, a label of 11 characters shows 5. The last tick lifts the limit instead of
    // computing a count.
    _effectStarted = progress < 1;
    _label->maxVisibleCharacters =
        _effectStarted ? static_cast<int>(_label->CharacterCount() * progress) : Text::ALL_CHARACTERS;
}

}  // namespace henvale
