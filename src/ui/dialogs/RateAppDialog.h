#pragma once

#include "ui/views/DialogView.h"

namespace henvale {

class Button;
class StarViewBehaviour;

/// Asks for stars, then offers a happy player the store page and an unhappy one the contact form.
class RateAppDialog final : public DialogView<RateAppDialog> {
public:
    static constexpr int STAR_COUNT = 5;
    static constexpr int LOWEST_HIGH_RATING = 4;

    /// The player asked for the dialog, so this opening does not count as a prompt.
    static inline ClassWide<bool> openedFromMenu;

    Handle<StarViewBehaviour> starView;
    Handle<Button> submitButton;
    Handle<SceneObject> neverButton;
    const AudioEventData* starPressedSound = nullptr;
    Handle<SceneObject> mainContent;
    Handle<SceneObject> ratedLowContent;
    Handle<SceneObject> ratedHighContent;

    void OnOpened() override;
    void OnClosed() override;

    /// The first star is 1.
    void OnStarRatingPressed(int pressedStar);
    void OnSubmitPressed();
    void OnGoToStorePagePressed();
    void OnSendFeedbackPressed();
    void OnLaterPressed();
    void OnNeverPressed();
    static void OpenStorePageURL();

private:
    void ShowContent(const SceneObject* shown);
};

}  // namespace henvale
