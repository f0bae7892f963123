#pragma once

#include <string>
#include <vector>

namespace henvale {

/// A text in several languages.
class TextContentData {
public:
    explicit TextContentData(std::string text = {}) : _content{std::move(text)} {}

    /// The text in the game's language.
    const std::string& GetContent() const;
    /// Empty for a language that has no text.
    const std::string& GetContent(int languageIndex) const;
    void SetContent(int languageIndex, std::string text);

private:
    std::vector<std::string> _content;
};

}  // namespace henvale
