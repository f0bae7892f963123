/*
 * Keeps a gap in the touch-blocking images over one target object. Setting a target places the gap
 * at once, and a periodic update then follows the target if it moves or resizes.
 */
#include "progression/tutorial/BlockTapsLayer.h"

#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/scene/SceneObject.h"
#include "ui/dialogs/MenuDialog.h"

namespace henvale {

namespace {

constexpr float SHOWN_ALPHA = 0.2f;

}  // namespace

void BlockTapsLayer::Awake() {
    if (!_devShowBlockingLayers) return;
    for (Image* image : Object().GetAllInChildren<Image>()) image->color.a = SHOWN_ALPHA;
}

void BlockTapsLayer::SetPassObject(SceneObject& to) {
    if (!to.HasRect()) {
        Log::Error("BlockTapsLayer.SetPassObject: {} has no rectangle.", to.name);
        Object().SetActive(false);
        Log::Warning("BlockTapsLayer is disabled because the tutorial step is not set up correctly.");
        return;
    }
    tgt = to;
    UpdatePassObject();
}

void BlockTapsLayer::UpdatePassObject() {
    if (!tgt) return;
    const Rect hole = tgt->ScreenRect();
    // One unit smaller each way and centred on the target, so a 200 by 100 target gets a 199 by 99
    // hole.
    Object().Place({}, hole.Size() - Vec2::All(1), Anchor::BOTTOM_LEFT).SetScreenPosition(hole.Centre());
}

void BlockTapsLayer::BlockAllButMenuView() {
    if (const MenuDialog* menu = MenuDialog::Instance()) SetPassObject(menu->Object());
}

void BlockTapsLayer::Update() {
    // The count starts at 7, so the first refresh comes on the 8th update and later ones every 15.
    _frames = (_frames + 1) % FRAMES_BETWEEN_UPDATES;
    if (_frames == 0) UpdatePassObject();
}

}  // namespace henvale
