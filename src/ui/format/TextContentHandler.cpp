/*
 * Sets the label's text once in Awake and then removes the component, even if the content or the
 * label was absent and only an error was logged.
 */
#include "ui/format/TextContentHandler.h"

#include "platform/device/Log.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void TextContentHandler::Awake() {
    UpdateContent();
    Remove();
}

void TextContentHandler::UpdateContent() {
    Text* label = Object().Get<Text>();
    if (textContent && label) {
        label->SetText(textContent->GetContent());
    } else {
        Log::Error("did not find text content at:{}", Object().name);
    }
}

}  // namespace henvale
