#pragma once

#include <string>

#include "ui/views/DialogView.h"

namespace henvale {

/// Leads to the contact form on the web.
class ContactDialog final : public DialogView<ContactDialog> {
public:
    std::string contactFormURL;

    void OnGoToContactFormPressed();
};

}  // namespace henvale
