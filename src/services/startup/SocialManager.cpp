/*
 * Builds the share text from a message and the store lines, then opens the share page with it.
 */
#include "services/startup/SocialManager.h"

#include <fmt/core.h>

#include "platform/device/BuildSettings.h"
#include "platform/device/Links.h"
#include "ui/widgets/PageLink.h"

namespace henvale {

// The iPhone line isn't set here, so it starts empty and is left out until someone fills it.
SocialManager::SocialManager()
    : shareAddress(BuildSettings::SHARE_URL),
      shareMessage(fmt::format("Playing Henvale Pipwick - the chicken clicker game! {} #HenvalePipwick",
                               BuildSettings::SOCIAL_HANDLE)),
      androidStoreLine(fmt::format("Check it out on Google Play: {}", BuildSettings::STORE_PAGE_URL)) {}

void SocialManager::ShareTwitterMessage() const {
    std::string text = shareMessage;
    for (const std::string* line : {&androidStoreLine, &iPhoneStoreLine}) {
        if (!line->empty()) text += "\n " + *line;
    }
    // The text is escaped as a whole, since a bare # from the hashtag would begin the URL's
    // fragment and cut the message short. The address must not have a query of its own.
    PageLink::Open(shareAddress + "?text=" + Links::Escape(text));
}

}  // namespace henvale
