/*
 * Writes the controller's remaining boost time to the text when enabled and on each fixed step,
 * changed or not.
 */
#include "progression/boosts/AdBoostTimeLeftLabel.h"

#include "core/controller/Game.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "ui/format/StringFormatUtility.h"

namespace henvale {

void AdBoostTimeLeftLabel::ShowTimeLeft() {
    Object().Get<Text>()->SetText(StringFormatUtility::AnalogTime(Game::Controller().AdBoostTimeLeft()));
}

}  // namespace henvale
