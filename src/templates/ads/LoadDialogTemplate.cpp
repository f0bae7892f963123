/*
 * Builds the dialog shown while a video loads: a framed box with a wiggling icon, a text and a
 * progress bar, the last two handed to the LoadDialog component to drive.
 */
#include "services/ads/LoadDialog.h"
#include "templates/ads/AdTemplates.h"
#include "templates/kit/Kit.h"

namespace henvale {

using namespace kit;

void BuildLoadDialog(SceneObject& root) {
    auto& dialog = root.Add<LoadDialog>();
    SceneObject& body = DialogFrame(root, {.title = "One moment", .tone = Tone::PURPLE}).body;
    // It often opens and closes within one frame.
    dialog.openSound = nullptr;
    dialog.closeSound = nullptr;
    dialog.closeEffect = nullptr;
    // The back button can't dismiss it while the load is still running.
    dialog.disableBackButton = true;
    dialog.smoothCurve = Curve::Between(0, 1, Ease::OUT);

    Wiggle(Picture(Box(body, "Art", {160, 160}), {.art = "icons/video", .size = {150, 150}}).Object(), 1);
    dialog.dialogText = Label(body, {.name = "DialogText", .style = Type::HEADING, .size = {0, 88}});
    dialog.progressBar = AddLoadBar(ProgressBar(body, {.tone = Tone::PURPLE, .size = {480, 40}}));
}

}  // namespace henvale
