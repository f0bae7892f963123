#include "ui/hud/TooltipBehaviour.h"

#include "core/data/TextContentData.h"
#include "platform/graphics/Text.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/SceneObject.h"
#include "ui/views/ViewManager.h"
#include "ui/widgets/ScreenSpaceMovement.h"

namespace henvale {

namespace {

constexpr double TARGET_LOCKOUT_SECONDS = 0.5;

}  // namespace

void TooltipBehaviour::Awake() {
    SetVisible(false, true);
    Disable(true);
    _contentObjectOriginalPosition = contentObject->position;
}

void TooltipBehaviour::LateUpdate() {
    const ViewManager* views = ViewManager::Instance();
    const bool overDialog = views && views->CurrentViewCount() > 1;
    const bool saysSomething = tooltipLabel->PlainText().find_first_not_of(' ') != std::string::npos;
    headerGroup->alpha = saysSomething && !overDialog ? 1 : 0;
}

void TooltipBehaviour::SetVisible(bool state, bool changePermanentHeaderObjectStatus) {
    if (state) Disable(false);
    canvasGroup->alpha = state ? 1 : 0;
    if (changePermanentHeaderObjectStatus) permanentHeaderObject->SetActive(state);
}

void TooltipBehaviour::Disable(bool disabled) {
    contentObject->SetActive(!disabled);
    permanentHeaderObject->SetActive(!disabled);
}

void TooltipBehaviour::SetText(const TextContentData& content) {
    tooltipLabel->SetText(content.GetContent());
}

void TooltipBehaviour::SetText(std::string_view text, HeaderPosition position) {
    if (std::exchange(headerPosition, position) != position) permanentHeaderObject->position.y = HeaderY(position);
    tooltipLabel->SetText(text);
}

void TooltipBehaviour::HideTooltipText(bool hide) {
    permanentHeaderObject->SetActive(!hide);
}

void TooltipBehaviour::HideHandPointer(bool hide) {
    handPointerObject->SetActive(!hide);
}

void TooltipBehaviour::SetTarget(SceneObject* target, bool mirrorPointerDirection) {
    if (!_targetOnCooldown.TryStart(TARGET_LOCKOUT_SECONDS)) return;
    screenSpaceMovement->SetTarget(target);
    contentObject->position = mirrorPointerDirection ? contentObjectMirroredPosition : _contentObjectOriginalPosition;
    handPointerObject->scale = {1, mirrorPointerDirection ? -1.0f : 1.0f};
}

}  // namespace henvale
