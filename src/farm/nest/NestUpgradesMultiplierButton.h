#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace henvale {

class Text;

/// Chooses how many nest levels one press of an upgrade button buys.
class NestUpgradesMultiplierButton final : public Component {
public:
    static constexpr std::array MULTIPLIER_LEVELS{1, 5, 25};

    Handle<Text> multiplierText;

    void UpgradeMultiplierButtonOnClick();
    /// The first step for an index outside the list.
    static int GetCurrentMultiplier(int index);
    void UpdateMultiplierText();

private:
    void OnEnable() override;
};

}  // namespace henvale
