#include "ui/dialogs/ContactDialog.h"

#include "farm/play/PlayView.h"
#include "platform/device/Links.h"

namespace henvale {

void ContactDialog::OnGoToContactFormPressed() {
    Hide();
    PlayView::HideTopLevelMenus();
    Links::Open(contactFormURL);
}

}  // namespace henvale
