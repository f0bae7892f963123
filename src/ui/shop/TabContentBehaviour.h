#pragma once

#include "platform/scene/Component.h"

namespace henvale {

struct AudioEventData;

/// The page behind one of the shop's tabs. Its object is active while that tab is open.
class TabContentBehaviour : public Component {
public:
    const AudioEventData* openSound = nullptr;

    virtual void UpdateContent() {}

protected:
    void OnEnable() override;
};

/// Explains prestige, and has nothing to keep up to date.
class ShopPrestigeTabBehaviour final : public TabContentBehaviour {};

}  // namespace henvale
