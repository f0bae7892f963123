#include "platform/graphics/AtlasPage.h"

namespace henvale {
namespace {

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

AtlasPage::AtlasPage(SDL_Renderer& renderer, int width, int height)
    : _width(width), _height(height), _texture(MakeTexture(renderer, width, height)), _packerNodes(width) {
    Clear();
}

void AtlasPage::Clear() {
    stbrp_init_target(&_packer, _width, _height, _packerNodes.data(), Count(_packerNodes));
    _usedPixels = 0;
}

std::optional<AtlasRegion> AtlasPage::Add(const Bitmap& bitmap, const PixelBox& visible) {
    stbrp_rect place{.w = visible.width + 2 * BORDER, .h = visible.height + 2 * BORDER};
    if (!stbrp_pack_rects(&_packer, &place, 1)) return std::nullopt;
    _usedPixels += place.w * place.h;

    const Bitmap stored = bitmap.Cropped({visible.x - BORDER, visible.y - BORDER, place.w, place.h});
    const SDL_Rect target{place.x, place.y, place.w, place.h};
    SDL_UpdateTexture(_texture.get(), &target, stored.Row(0), stored.BytesPerRow());

    // A picture's uv has y up; bitmaps and textures have it down.
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    const auto inPicture = [&](int x, int y) {
        return Vec2{static_cast<float>(x) / static_cast<float>(width),
                    static_cast<float>(height - y) / static_cast<float>(height)};
    };
    const Vec2 texel{1 / static_cast<float>(_width), 1 / static_cast<float>(_height)};
    return AtlasRegion{
        .texture = _texture.get(),
        .visible = {inPicture(visible.x, visible.y + visible.height), inPicture(visible.x + visible.width, visible.y)},
        .origin = ToVec2(place.x + BORDER - visible.x, place.y + BORDER - visible.y + height) * texel,
        .extent = ToVec2(width, -height) * texel,
        .opaque = bitmap.IsOpaque()};
}

}  // namespace henvale
