#pragma once

#include "ui/views/DialogBase.h"
#include "ui/views/View.h"

namespace henvale {

/// The base of every dialog: `class ShopDialog : public DialogView<ShopDialog>`. A dialog is made from its template
/// at each opening and destroyed at each close.
template <class T>
class DialogView : public View<T, DialogBase> {
public:
    /// Opens over the current view, which stays visible.
    static void Show() { DialogView::Open(false); }
    static void Hide() { DialogView::Close(); }

    void OnBackPressed() override {
        if (!this->RefusesBackButton()) Hide();
    }
};

}  // namespace henvale
