/*
 * Turns a tone into concrete colours and picture ids by looking it up in one constant table, and
 * adds two small helpers, for spare screen height and for stressed words. Nothing here keeps
 * state, so the calls may come in any order.
 */
#include "templates/kit/Theme.h"

#include <fmt/format.h>
#include <array>

#include "platform/scene/Screen.h"

namespace henvale::kit {

namespace {

struct ToneRow {
    const char* name;
    unsigned light;
    unsigned base;
    unsigned shade;
};

/// In the order of `Tone`. tools/draw_ui_art.py paints the toned pictures in the same colours.
constexpr std::array<ToneRow, 11> TONES{{
    {"green", 0xB4F05A, 0x62C32E, 0x2F8A22},
    {"gold", 0xFFF08A, 0xFFC629, 0xE08A12},
    {"teal", 0x6FE0D6, 0x22AAB0, 0x14707F},
    {"orange", 0xFFD05A, 0xFF9420, 0xCF5A12},
    {"purple", 0xDBA8FF, 0xA45CEC, 0x6B34B5},
    {"red", 0xFF8F78, 0xF0483A, 0xB42529},
    {"blue", 0xA3E2FF, 0x42A9F5, 0x2570C9},
    {"pink", 0xFFC2DE, 0xFF74B0, 0xCC3F80},
    {"wood", 0xF2BB72, 0xD38E47, 0x9A5A2A},
    {"cream", 0xFFFFFF, 0xFFF4D9, 0xDFB980},
    {"grey", 0xD9D0C6, 0xB0A498, 0x7F7268},
}};

// The enum's value is used as the index, so a new tone needs its row at the same position; `at`
// throws for a value past the table's end.
const ToneRow& RowOf(Tone tone) {
    return TONES.at(static_cast<std::size_t>(tone));
}

}  // namespace

Shades ShadesOf(Tone tone) {
    const ToneRow& row = RowOf(tone);
    return {Color::Hex(row.light), Color::Hex(row.base), Color::Hex(row.shade)};
}

std::string TonedArt(std::string_view picture, Tone tone) {
    return fmt::format("ui/{}_{}", picture, RowOf(tone).name);
}

float SpareHeight() {
    return Screen::Size().y - Screen::DESIGN_SIZE.y;
}

// The colour in the tag repeats `Palette::EMPHASIS` as text, so the two need to be changed
// together.
std::string Emphasised(std::string_view text) {
    return fmt::format("<color=#CF3F1C>{}</color>", text);
}

}  // namespace henvale::kit
