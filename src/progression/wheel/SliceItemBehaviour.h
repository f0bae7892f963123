#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class Image;
class Text;
struct SpinWheelItemData;

/// One slice of the wheel. Unturned, it points straight up from the hub.
class SliceItemBehaviour : public Component {
public:
    /// A disc that is filled radially, clockwise from the top.
    Handle<Image> sliceBg;
    Handle<SceneObject> iconAnchor;
    Handle<Image> icon;
    Handle<Text> titleText;
    const SpinWheelItemData* item = nullptr;

    void SetItem(const SpinWheelItemData* newItem);
    /// Its arc and its place, both as shares of a full turn.
    void SetUI(float width, float rot);
    void UpdateUI();
};

}  // namespace henvale
