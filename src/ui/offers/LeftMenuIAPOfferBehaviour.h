#pragma once

#include "platform/scene/SingleInstance.h"
#include "ui/offers/AbstractLeftMenuItem.h"

namespace henvale {

/// Advertises the double-value bundle of the day. Its countdown never pauses.
class LeftMenuIAPOfferBehaviour final : public AbstractLeftMenuItem, public SingleInstance<LeftMenuIAPOfferBehaviour> {
private:
    void Awake() override;
    void ActionWhenActivated() override { StartCountdown(false); }
    void CollectPressedAction() override;
};

}  // namespace henvale
