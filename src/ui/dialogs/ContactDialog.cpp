/*
 * Closes the dialog and the top-level menus before opening the contact form's page.
 */
#include "ui/dialogs/ContactDialog.h"

#include "farm/play/PlayView.h"
#include "ui/widgets/PageLink.h"

namespace henvale {

void ContactDialog::OnGoToContactFormPressed() {
    Hide();
    PlayView::HideTopLevelMenus();
    PageLink::Open(contactFormURL);
}

}  // namespace henvale
