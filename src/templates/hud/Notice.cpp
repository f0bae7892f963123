#include "ui/widgets/Notice.h"
#include "templates/hud/Hud.h"
#include "templates/kit/Kit.h"

namespace henvale {

namespace {

constexpr Vec2 NOTICE_SIZE{620, 104};
constexpr float ICON_SIZE = 64;

}  // namespace

Notice& AddNotice(SceneObject& screen) {
    // Just under the top bar, where it is seen at once and covers no nest. It lets touches through.
    const float top = kit::Zone::TOP_BAR + kit::Space::GAP;
    SceneObject& object = screen.AddChild("Notice").Place({0, -top - NOTICE_SIZE.y / 2}, NOTICE_SIZE, Anchor::TOP);
    object.SetSortingLayer(Layers::TOP);
    SceneObject& panel = object.AddChild("NoticePanel").Stretch();
    kit::Backing(panel, "ui/card");
    kit::Picture(panel, {.name = "Icon",
                         .art = "icons/info",
                         .size = Vec2::All(ICON_SIZE),
                         .at = {kit::Space::WIDE_GAP + ICON_SIZE / 2, 0},
                         .anchor = Anchor::LEFT});
    const float textLeft = 2 * kit::Space::WIDE_GAP + ICON_SIZE;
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
