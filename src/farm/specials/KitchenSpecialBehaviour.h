#pragma once

#include "core/economy/OmeletteLevelType.h"
#include "farm/specials/AbstractRoomSpecialBehaviour.h"

namespace henvale {

/// Cooks every egg that lies in its kitchen into an omelette.
class KitchenSpecialBehaviour final : public AbstractRoomSpecialBehaviour {
public:
    OmeletteLevelType omeletteLevel = OmeletteLevelType::WHITE;

    void SpecialOnClick() override;
    bool SpecialBlockedTutorial() override;

private:
    void Awake() override;
    void BlockSpecialActivationStatus() override;
    bool StartSpecialReadyTutorialIfConditionsAreRight() override;
    bool IsThisKitchenShown() const;
};

}  // namespace henvale
