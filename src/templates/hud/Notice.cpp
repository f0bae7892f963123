#include "ui/widgets/Notice.h"
#include "templates/hud/Hud.h"
#include "templates/kit/Kit.h"

namespace henvale {

namespace {

/// Over the floor, just above SELL and below a locked room's card, as wide as the floor is clear of the special egg and
/// the room's special. The play screen keeps all of these at the same distance from its middle on every height.
constexpr Vec2 NOTICE_SIZE{448, 104};
constexpr float NOTICE_Y = -366;
constexpr float ICON_SIZE = 56;

}  // namespace

Notice& AddNotice(SceneObject& screen) {
    // Just above SELL, where the eye often goes, and where it covers no control nor the room's sign. It lets touches
    // through.
    SceneObject& object = screen.AddChild("Notice").Place({0, NOTICE_Y}, NOTICE_SIZE);
    object.SetSortingLayer(Layers::TOP);
    SceneObject& panel = object.AddChild("NoticePanel").Stretch();
    kit::Backing(panel, "ui/card");
    kit::Picture(panel, {.name = "Icon",
                         .art = "icons/info",
                         .size = Vec2::All(ICON_SIZE),
                         .at = {kit::Space::GAP + ICON_SIZE / 2, 0},
                         .anchor = Anchor::LEFT});
    const float textLeft = 2 * kit::Space::GAP + ICON_SIZE;
    const float textWidth = NOTICE_SIZE.x - textLeft - kit::Space::WIDE_GAP;
    Text& text = kit::Label(panel, {.name = "NoticeText",
                                    .style = kit::Type::BODY,
                                    .align = Anchor::LEFT,
                                    .wrap = true,
                                    .size = {textWidth, NOTICE_SIZE.y - 16},
                                    .at = {textLeft + textWidth / 2, 0},
                                    .anchor = Anchor::LEFT});
    kit::PopIn(panel);

    auto& notice = object.Add<Notice>();
    notice.panel = panel;
    notice.label = text;
    panel.SetActive(false);
    return notice;
}

}  // namespace henvale
