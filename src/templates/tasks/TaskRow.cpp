/*
 * Furnishes rows built on TaskListItemBehavior with a card, a footer bar and a collect button.
 * DressTaskRow comes first, since the other two need the card parts it returns. Each function also
 * stores what it made in the row's fields.
 */
#include "templates/tasks/TaskRow.h"

#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "progression/tasks/TaskListItemBehavior.h"
#include "ui/effects/TransformPulse.h"
#include "ui/hud/LoadBar.h"

namespace henvale {

kit::ListRowParts DressTaskRow(TaskListItemBehavior& row, const kit::ListRowOptions& options) {
    const kit::ListRowParts card = kit::ListRow(row.Object(), options);
    SceneObject& highlight = card.object.AddChild("Highlight").Stretch();
    kit::Backing(highlight, "ui/card_gold");
    // A new child comes last and would cover the icon and title, so the gold backing is moved
    // behind them.
    highlight.SetAsFirstSibling();

    row.completeHighlight = highlight;
    row.taskTitleLabel = card.title;
    row.taskIcon = card.tile.icon;
    return card;
}

void AddProgressBar(TaskListItemBehavior& row, const kit::ListRowParts& card) {
    const kit::ProgressBarParts bar = kit::ProgressBar(card.footer, {.size = {280, 36}});
    bar.object.Stretch();

    row.progressBar = kit::AddLoadBar(bar);
    row.taskProgressLabel = bar.label;
}

kit::ButtonParts AddCollectButton(TaskListItemBehavior& row, const kit::ListRowParts& card,
                                  kit::ButtonOptions options) {
    // This replaces an onClick the caller may have put in the options; they are taken by value, so
    // the caller's own stay unchanged.
    options.onClick = Bind(row, &TaskListItemBehavior::OnTaskPressed);
    const kit::ButtonParts parts = kit::PriceButton(card.slot, options);
    kit::Emitter(parts.object, "Twinkles", kit::Particles::Twinkles(parts.object.sizeDelta));
    // The clips switch the emitter by its name, Twinkles, so both names must change together.
    static const auto graph =
        FlagGraph("Complete", {.off = Clip().Active("Twinkles", 0), .on = Clip().Active("Twinkles", 1)});
    parts.object.Add<Animator>(graph, Animator::Posing::COSMETIC);
    auto& pulse = parts.object.Add<TransformPulse>();
    pulse.speed = 5.5f;
    pulse.amount = 0.035f;

    row.collectButton = parts.button;
    row.collectButtonImage = parts.face;
    return parts;
}

}  // namespace henvale
