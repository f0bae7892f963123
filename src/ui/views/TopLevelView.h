#pragma once

#include "ui/views/View.h"

namespace henvale {

/// Offers to leave the game, unless a tutorial is under way.
void AskToExitGame();

/// The base of a full screen, which hides the view below it and which the back key never closes.
template <class T>
class TopLevelView : public View<T> {
public:
    static void Show() { TopLevelView::Open(true); }
    static void Hide() { TopLevelView::Close(); }

    void OnBackPressed() override { AskToExitGame(); }
};

}  // namespace henvale
