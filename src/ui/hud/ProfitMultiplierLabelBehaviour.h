#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class Text;

/// Shows the product of all profit boosts, once it is worth showing.
class ProfitMultiplierLabelBehaviour final : public Component {
public:
    Handle<SceneObject> profitMultiplierPanel;
    Handle<Text> profitMultiplierText;
    Handle<SceneObject> profitBoostParticleObject;

private:
    void Start() override { StartRoutine(CheckProfitMultiplier()); }
    Routine CheckProfitMultiplier();
    void Refresh();

    float _shownMultiplier = 0;
};

}  // namespace henvale
