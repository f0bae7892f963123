/*
 * Dresses the side items for the timed gift, the starter pack and two shop offers. Three of them
 * keep the item active and hide only its disc, so that the behaviour on the item can run and show
 * the disc when it is due. The two offers also fold their height to nothing while hidden. The
 * starter pack is switched off as a whole instead.
 */
#include "templates/shop/ShopTemplates.h"

#include "progression/boosts/TimedGiftListItemBehaviour.h"
#include "templates/kit/Kit.h"
#include "ui/hud/NotificationsMarkerBehaviour.h"
#include "ui/offers/LeftMenuEggCookerBehaviour.h"
#include "ui/offers/LeftMenuIAPOfferBehaviour.h"
#include "ui/offers/StarterPackListItemBehaviour.h"

namespace henvale {

using namespace kit;

namespace {

/// On an item's disc: the item takes room in its column only while the disc is shown.
class TakesRoomWhileShown final : public Component {
private:
    // The parent must be the item itself, so this belongs on an object directly below it. Only the
    // height changes; the width is left alone.
    void OnEnable() override { Object().Parent()->sizeDelta.y = SIDE_ITEM_SIZE.y; }
    void OnDisable() override { Object().Parent()->sizeDelta.y = 0; }
};

/// A side item whose disc stays hidden until its behaviour shows it.
SideItemParts HiddenItem(SceneObject& item, const SideItemOptions& options) {
    const SideItemParts parts = SideItem(item, options);
    parts.disc.Object().SetActive(false);
    PopIn(parts.disc.Object());
    Wiggle(parts.icon.Object());
    return parts;
}

SideItemParts DressOffer(AbstractLeftMenuItem& offer, const char* icon, Tone tone) {
    const SideItemParts parts = HiddenItem(
        offer.Object(), {.icon = icon, .tone = tone, .onClick = Bind(offer, &AbstractLeftMenuItem::OnCollectPressed)});
    // Folded by hand, because the disc is already hidden when the component below is added. No
    // change from shown to hidden follows that would call OnDisable and do it.
    parts.object.sizeDelta.y = 0;
    parts.disc.Object().Add<TakesRoomWhileShown>();
    // The look is the whole disc, to be shown or hidden, and the icon is just the picture on it.
    offer.look = parts.disc.Object();
    offer.icon = parts.icon;
    return parts;
}

SceneObject& AddTwinkles(const SideItemParts& item) {
    // The emitter is a child of the disc, so it disappears along with it.
    return Emitter(item.disc.Object(), "Twinkles", Particles::Twinkles({90, 90}, 4)).Object();
}

}  // namespace

// Uses HiddenItem directly and not DressOffer, so the item's height is not folded away while the
// disc is hidden.
void BuildTimedGiftItem(SceneObject& item) {
    auto& gift = item.Add<TimedGiftListItemBehaviour>();
    const SideItemParts parts =
        HiddenItem(item, {.icon = "icons/gift", .onClick = Bind(gift, &TimedGiftListItemBehaviour::OnCollectPressed)});
    parts.disc.Object().Add<NotificationsMarkerBehaviour>().appearSound = Sound("giftAppear");
    gift.genericTimer = SideItemTimer(parts);
    gift.giftImageObject = parts.disc.Object();
    gift.particleObject = AddTwinkles(parts);
}

void BuildStarterPackItem(SceneObject& item) {
    // Switched off before the behaviour is added, so the item is built in its hidden state.
    // Something outside the item has to switch it on.
    item.SetActive(false);
    auto& pack = item.Add<StarterPackListItemBehaviour>();
    const SideItemParts parts = SideItem(item, {.icon = "products/starter_1",
                                                .tone = Tone::RED,
                                                .caption = "00:00:00",
                                                .onClick = Bind(pack, &StarterPackListItemBehaviour::OnOpenPressed)});
    PopIn(parts.disc.Object());
    pack.packIcon = parts.icon;
    // The chip comes from the caption option above, and its label carries the time left.
    pack.packValidTimeLeftLabel = parts.chip.label;
}

void BuildEggCookerItem(SceneObject& item) {
    auto& cooker = item.Add<LeftMenuEggCookerBehaviour>();
    const SideItemParts parts = DressOffer(cooker, "products/permadouble_1", Tone::TEAL);
    Badge(parts.disc.Object(), {.text = "NEW", .size = {72, 32}, .anchor = Anchor::BOTTOM});
    cooker.particles = AddTwinkles(parts);
}

void BuildIAPOfferItem(SceneObject& item) {
    auto& offer = item.Add<LeftMenuIAPOfferBehaviour>();
    const SideItemParts parts = DressOffer(offer, "products/special_bundle", Tone::PINK);
    Badge(parts.disc.Object(),
          {.text = "x2", .tilt = -10, .size = {46, 32}, .at = {-20, -16}, .anchor = Anchor::TOP_RIGHT});
    offer.genericTimer = SideItemTimer(parts);
}

}  // namespace henvale
