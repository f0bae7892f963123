/*
 * Turns tagged UTF-8 text into a flat list of characters and inline sprites in a single pass. The
 * parser tries a tag at an opening bracket and otherwise decodes one character, stamping it with
 * the colour and size on top of two independent stacks. Tags of different kinds may therefore
 * overlap without being properly nested.
 */
#include "platform/graphics/RichText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace henvale {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr std::string_view COLOR = "<color=", END_COLOR = "</color>";
constexpr std::string_view SIZE = "<size=", END_SIZE = "</size>";
constexpr std::string_view SPRITE = "<sprite=";

/// The values of nested tags. Those nested deeper than anyone would write share the innermost place.
template <class T>
class TagStack {
public:
    const T& Top() const { return _values[_depth]; }
    void Push(const T& value) {
        _depth = std::min(_depth + 1, _values.size() - 1);
        _values[_depth] = value;
    }
    // A closing tag without an opening one leaves the depth at 0.
    void Pop() { _depth -= _depth > 0; }

private:
    // Place 0 keeps its default value, because Push writes at 1 or above; so Top also works when
    // no tag is open.
    std::array<T, 8> _values{};
    std::size_t _depth = 0;
};

/// The first character of a text that is not empty, and how many bytes it takes.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length of the sequence: 0xE2 is 11100010, so
    // 3 bytes.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return {lead, 1};
    // A single leading one marks a continuation byte, which cannot start a character. The size
    // check keeps the loop below from accepting a sequence that the text cuts short.
    if (length == 1 || length > 4 || length > text.size()) return {REPLACEMENT_CHARACTER, 1};

    // For the bytes E2 82 AC the mask is 0x0F and leaves 2; the next bytes make it 0x82 and then
    // 0x20AC, the euro sign.
    char32_t code = lead & (0x7FU >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        // Only one byte is given up, so that decoding resumes at the very next one and a good
        // character there is not lost.
        if (std::countl_one(byte) != 1) return {REPLACEMENT_CHARACTER, 1};
        code = code << 6U | (byte & 0x3FU);
    }
    return {code, length};
}

/// What follows the equals sign of a whole tag, without its quotes.
std::string_view ValueOf(std::string_view tag) {
    std::string_view value = tag.substr(tag.find('=') + 1);
    if (value.starts_with('"')) value.remove_prefix(1);
    // The value ends at a quote, a space or the bracket, so further attributes are ignored:
    // <sprite="icons/coin" index=0> gives icons/coin.
    return value.substr(0, value.find_first_of("\" >"));
}

std::optional<Color> ParseColor(std::string_view value) {
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    unsigned digits = 0;
    const char* end = value.data() + value.size();
    // Stopping short of the end means that something was not a hex digit.
    if (std::from_chars(value.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // With nine characters the last two digits are alpha: #FF000080 gives the colour FF0000 and
    // alpha 128 / 255, about 0.5.
    return value.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8U, static_cast<float>(digits & 0xFFU) / 255);
}

std::optional<RichCharacter::Size> ParseSize(std::string_view value) {
    const bool percent = value.ends_with('%');
    const char* end = value.data() + value.size() - percent;
    float number = 0;
    // The number starts at 0 and must end up positive, which also turns away an empty value and
    // one out of range.
    if (std::from_chars(value.data(), end, number).ptr != end || !(number > 0)) return std::nullopt;
    // "50%" gives factor 0.5 and fixed 0; "40" gives factor 0 and fixed 40, whatever the label's
    // font size.
    return percent ? RichCharacter::Size{number / 100, 0} : RichCharacter::Size{0, number};
}

bool IsCutOffTag(std::string_view rest) {
    if (rest.find('>') != std::string_view::npos) return false;
    const std::array tags{COLOR, END_COLOR, SIZE, END_SIZE, SPRITE};
    // Both directions are needed: "<color=#FF" starts with a tag, while "<col" is the start of
    // one.
    return std::any_of(tags.begin(), tags.end(),
                       [rest](std::string_view tag) { return rest.starts_with(tag) || tag.starts_with(rest); });
}

class Parser {
public:
    explicit Parser(std::vector<RichCharacter>& characters) : _characters(characters) {}

    void Parse(std::string_view text) {
        for (std::string_view rest = text; !rest.empty();) {
            // A text that is just "<" is shown, although a "<" at the end of a longer text counts
            // as a cut-off tag.
            if (rest.front() == '<' && text != "<") {
                if (IsCutOffTag(rest)) return;
                const std::string_view tag = rest.substr(0, rest.find('>') + 1);
                if (ApplyTag(tag)) {
                    rest.remove_prefix(tag.size());
                    continue;
                }
            }
            const auto [code, length] = DecodeUtf8(rest);
            _characters.push_back({code, rest.substr(0, length), {}, _colors.Top(), _sizes.Top()});
            rest.remove_prefix(length);
        }
    }

private:
    /// False when it is no tag of ours.
    bool ApplyTag(std::string_view tag) {
        if (tag == END_COLOR) {
            _colors.Pop();
        } else if (tag == END_SIZE) {
            _sizes.Pop();
        } else if (tag.starts_with(SPRITE) && !ValueOf(tag).empty()) {
            _characters.push_back({.sprite = Sprite(ValueOf(tag)), .size = _sizes.Top()});
        } else if (const auto color = tag.starts_with(COLOR) ? ParseColor(ValueOf(tag)) : std::nullopt) {
            _colors.Push(color);
        } else if (const auto size = tag.starts_with(SIZE) ? ParseSize(ValueOf(tag)) : std::nullopt) {
            _sizes.Push(*size);
        } else {
            return false;
        }
        return true;
    }

    std::vector<RichCharacter>& _characters;
    TagStack<std::optional<Color>> _colors;
    TagStack<RichCharacter::Size> _sizes;
};

}  // namespace

void ParseRichText(std::string_view text, std::vector<RichCharacter>& characters) {
    // Clearing keeps the vector's capacity, so a caller that reuses it can avoid allocating again.
    characters.clear();
    Parser(characters).Parse(text);
}

}  // namespace henvale
