/*
 * Error stores the message before it calls Show, because OnOpened copies errorString into the text
 * field.
 */
#include "ui/dialogs/ErrorDialog.h"

#include "platform/graphics/Text.h"

namespace henvale {

void ErrorDialog::Error(std::string_view message) {
    if (!_debugMode) return;
    errorString = std::string(message);
    Show();
}

void ErrorDialog::OnOpened() {
    DialogView::OnOpened();
    errorText->SetText(*errorString);
}

}  // namespace henvale
