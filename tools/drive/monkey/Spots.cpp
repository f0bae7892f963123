/*
 * Finds the controls that a finger can reach by collecting the graphics that block touches,
 * dropping those whose visible middle is caught by a later one, and naming the rest after the
 * pointer handler above them.
 */
#include "drive/monkey/Spots.h"

#include <algorithm>

#include "platform/input/Pointer.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/SceneObject.h"
#include "progression/tutorial/QuestManager.h"
#include "progression/tutorial/TutorialStepOverlay.h"

namespace henvale {
namespace {

const SceneObject* TutorialTarget() {
    const TutorialStepOverlay* overlay = QuestManager::Instance()->Overlay();
    return overlay ? overlay->ClickableObject() : nullptr;
}

}  // namespace

std::vector<Spot> FindSpots() {
    DrawList list;
    std::vector<const DrawItem*> catchers;
    for (const DrawItem& item : list.Collect()) {
        if (item.graphic->touchable && item.blocksTouches) catchers.push_back(&item);
    }

    std::vector<Spot> spots;
    for (auto catcher = catchers.begin(); catcher != catchers.end(); ++catcher) {
        const DrawItem& item = **catcher;
        // Only the part inside the clip counts, so a control that is half scrolled away is touched
        // where it shows.
        const Vec2 middle = item.toScreen.Bounds(item.rect).Intersection(item.clip).Centre();
        const auto catches = [middle](const DrawItem* other) { return other->Catches(middle); };
        if (!catches(&item) || std::any_of(catcher + 1, catchers.end(), catches)) continue;
        // A graphic without a handler gives no spot, but it has still covered those before it.
        if (const auto* handler = item.graphic->Object().GetInParents<PointerHandler>()) {
            spots.push_back({handler->Object().name, middle});
        }
    }
    // Added without the test for cover.
    if (const SceneObject* target = TutorialTarget()) spots.push_back({"tutorial", target->ScreenRect().Centre()});
    return spots;
}

}  // namespace henvale
