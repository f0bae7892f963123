#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Rect.h"

namespace henvale {

struct ArtEntry;

/// Names a picture of the art folder. It is the size of a pointer, needs no renderer, and never dangles.
class Sprite {
public:
    /// No picture.
    Sprite() = default;
    /// From an art id such as "hen/body"; the empty id gives no picture. An unknown id logs one error, and gives a
    /// sprite that keeps the id and draws nothing.
    explicit Sprite(std::string_view id);

    static bool Exists(std::string_view id);
    /// In alphabetical order.
    static std::vector<std::string_view> AllIds();

    /// Whether it was made from an id.
    explicit operator bool() const { return _art != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Id() const;
    /// In canvas units; zero without a picture.
    Vec2 Size() const;
    /// The borders of a nine-slice picture, in canvas units; zero for any other.
    Insets Slices() const;
    bool IsSliced() const;

private:
    friend class Atlas;

    const ArtEntry* _art = nullptr;
};

}  // namespace henvale
