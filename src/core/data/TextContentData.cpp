/*
 * Looks up a text by language index and grows the list when a later language is set.
 */
#include "core/data/TextContentData.h"

#include "core/controller/GameController.h"
#include "platform/math/Math.h"

namespace henvale {

const std::string& TextContentData::GetContent() const {
    // Read on each call, so a change of language shows at the next one.
    return GetContent(GameController::languageIndex);
}

const std::string& TextContentData::GetContent(int languageIndex) const {
    static const std::string none;
    return IsValidIndex(_content, languageIndex) ? _content[languageIndex] : none;
}

void TextContentData::SetContent(int languageIndex, std::string text) {
    if (languageIndex < 0) return;
    // Setting index 3 on a single text makes four entries, with 1 and 2 empty. Growing can
    // invalidate references from GetContent.
    if (languageIndex >= Count(_content)) _content.resize(static_cast<std::size_t>(languageIndex) + 1);
    _content[languageIndex] = std::move(text);
}

}  // namespace henvale
