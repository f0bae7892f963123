#include "ui/widgets/PageLink.h"

#include "platform/device/Links.h"
#include "ui/effects/EffectController.h"

namespace henvale::PageLink {

bool Open(std::string_view url) {
    if (Links::Open(url)) return true;
    // A tap that seems to do nothing would be tried again and again.
    if (EffectController* effects = EffectController::Instance()) effects->SmallToLargeTextEffect(CANNOT_OPEN);
    return false;
}

}  // namespace henvale::PageLink
