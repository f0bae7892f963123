/*
 * Fills in one slice of the wheel from its prize data and sets its arc and place.
 */
#include "progression/wheel/SliceItemBehaviour.h"

#include "core/data/SpinWheelItemData.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void SliceItemBehaviour::SetItem(const SpinWheelItemData* newItem) {
    item = newItem;
    UpdateUI();
}

void SliceItemBehaviour::SetUI(float width, float rot) {
    Object().rotation = rot * FULL_TURN;
    sliceBg->fillAmount = width;
    // The disc fills clockwise from the top, so it is turned back by half its arc to centre it on
    // the slice: a width of 0.1 fills 36 degrees and turns by 18.
    sliceBg->Object().rotation = width / 2 * FULL_TURN;
    iconAnchor->rotation = 0;
}

void SliceItemBehaviour::UpdateUI() {
    if (!item) return Log::Error("spinwheel slice item is null");
    const bool paysCurrency = item->spinWheelRewardType == SpinWheelItemData::SpinWheelRewardType::CURRENCY;
    titleText->SetText(paysCurrency ? item->GetRewardValue().ToString() : "???");
    icon->sprite = item->sprite;
    sliceBg->color = item->bgColor;
}

}  // namespace henvale
