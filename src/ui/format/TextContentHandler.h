#pragma once

#include <optional>

#include "core/data/TextContentData.h"
#include "platform/scene/Component.h"

namespace henvale {

/// Fills the `Text` on its object in the game's language when the label is created, and then removes itself.
class TextContentHandler : public Component {
public:
    std::optional<TextContentData> textContent;

    void UpdateContent();

private:
    void Awake() override;
};

}  // namespace henvale
