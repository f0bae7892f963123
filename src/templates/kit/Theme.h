#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/Ink.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace henvale::kit {

/// The colour of a button, ribbon, tile, bar or badge.
enum class Tone {
    GREEN,   ///< Buy, sell, go on.
    GOLD,    ///< Coins and highlights.
    TEAL,    ///< Bars, tabs, neutral choices.
    ORANGE,  ///< Arrows and labels.
    PURPLE,  ///< Videos and prestige.
    RED,     ///< Alerts, closing, leaving.
    BLUE,
    PINK,
    WOOD,
    CREAM,
    GREY,
};

struct Shades {
    Color light;
    Color base;
    Color shade;
};

Shades ShadesOf(Tone tone);
/// The id of a picture that comes in every tone: ("button", GREEN) gives "ui/button_green".
std::string TonedArt(std::string_view picture, Tone tone);

namespace Palette {
inline constexpr Color WHITE{};
inline constexpr Color CREAM = Color::Hex(0xFFF4D9);
inline constexpr Color BROWN = Color::Hex(0x8A5A34);     ///< Quiet text on cream.
inline constexpr Color EMPHASIS = Color::Hex(0xCF3F1C);  ///< Stressed words on cream.
inline constexpr Color GOLD = Color::Hex(0xFFE75E);      ///< Amounts on dark.
inline constexpr Color DIMMER = Color::Hex(0x1E0E14, 0.76f);
}  // namespace Palette

/// Rich text that stands out from the body around it.
std::string Emphasised(std::string_view text);

struct TextStyle {
    float size;
    Color color;
    bool outlined;

    constexpr TextStyle Sized(float fontSize) const { return {fontSize, color, outlined}; }
    constexpr TextStyle Coloured(Color face) const { return {size, face, outlined}; }
};

namespace Type {
// On colour and on pictures
inline constexpr TextStyle TITLE{50, Palette::WHITE, true};
inline constexpr TextStyle AMOUNT{56, Palette::GOLD, true};
inline constexpr TextStyle BUTTON{38, Palette::WHITE, true};
inline constexpr TextStyle COUNTER{34, Palette::WHITE, true};
inline constexpr TextStyle TAB{26, Palette::WHITE, true};
inline constexpr TextStyle TAG{20, Palette::WHITE, true};
// On cream
inline constexpr TextStyle HEADING{34, INK, false};
inline constexpr TextStyle BODY{28, INK, false};
inline constexpr TextStyle NOTE{24, Palette::BROWN, false};
inline constexpr TextStyle SMALL{20, Palette::BROWN, false};
}  // namespace Type

namespace Space {
inline constexpr float MARGIN = 8;
inline constexpr float GAP = 12;
inline constexpr float WIDE_GAP = 20;
/// No touch target is smaller either way.
inline constexpr float TOUCH = 88;
/// The width of a dialog's body.
inline constexpr float CONTENT_WIDTH = 592;
inline constexpr float TAB_CONTENT_WIDTH = 640;
}  // namespace Space

/// Heights of the play screen's bands, and the width of its side columns.
namespace Zone {
inline constexpr float TOP_BAR = 88;
inline constexpr float SELL = 104;
inline constexpr float BOTTOM_BAR = 112;
inline constexpr float SIDE_COLUMN = 98;
}  // namespace Zone

/// How much taller the screen is than the shortest, for which everything is laid out.
float SpareHeight();

}  // namespace henvale::kit
