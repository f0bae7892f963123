/*
 * Answers for a sprite by following its one pointer into the art catalogue; a null pointer gives
 * an empty id, zero size and zero borders, so callers need no check.
 */
#include "platform/graphics/Sprite.h"

#include "platform/graphics/ArtCatalogue.h"

namespace henvale {

Sprite::Sprite(std::string_view id) : _art(id.empty() ? nullptr : &ArtCatalogue::Get().Find(id)) {}

bool Sprite::Exists(std::string_view id) {
    return ArtCatalogue::Get().Contains(id);
}

std::vector<std::string_view> Sprite::AllIds() {
    return ArtCatalogue::Get().Ids();
}

std::string_view Sprite::Id() const {
    return _art ? _art->id : std::string_view();
}

Vec2 Sprite::Size() const {
    return _art ? _art->size : Vec2{};
}

Insets Sprite::Slices() const {
    return _art ? _art->slices : Insets{};
}

bool Sprite::IsSliced() const {
    const Insets slices = Slices();
    // One border above zero is enough.
    return slices.left + slices.top + slices.right + slices.bottom > 0;
}

}  // namespace henvale
