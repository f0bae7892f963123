/*
 * Gives out places in one texture through two separate rectangle packers, one for the lasting rows
 * and one for those below. A picture gets a place, its pixels are uploaded with a border, and the
 * caller receives the mapping from the picture's own uv to the texture. Clearing resets the
 * passing packer without touching the texture, so older passing regions stay usable only until new
 * pictures overwrite them.
 */
#include "platform/graphics/AtlasPage.h"

namespace henvale {
namespace {

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

void AtlasPage::Packer::Reset(int width, int height) {
    nodes.resize(width);
    // The context keeps pointers into `nodes`, so the vector must not be resized without setting
    // up the context again.
    stbrp_init_target(&context, width, height, nodes.data(), width);
    usedPixels = 0;
}

AtlasPage::AtlasPage(SDL_Renderer& renderer, int width, int height, int lastingRows)
    : _width(width), _height(height), _lastingRows(lastingRows), _texture(MakeTexture(renderer, width, height)) {
    _lasting.Reset(width, lastingRows);
    Clear();
}

std::optional<AtlasRegion> AtlasPage::Add(const Bitmap& bitmap, const PixelBox& visible, Zone zone) {
    Packer& packer = zone == Zone::LASTING ? _lasting : _passing;
    stbrp_rect place{.w = visible.width + 2 * BORDER, .h = visible.height + 2 * BORDER};
    if (!stbrp_pack_rects(&packer.context, &place, 1)) return std::nullopt;
    packer.usedPixels += place.w * place.h;
    // The passing packer counts rows from 0: with 100 lasting rows, its row 5 is row 105 of the
    // texture.
    if (zone == Zone::PASSING) place.y += _lastingRows;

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
    // The origin is where the whole picture's lower left corner would lie, even if clear margins
    // were cut off. With `visible.x` 3 and a place at x 10, picture column 3 lies at 11, so the
    // origin is at 8.
    return AtlasRegion{
        .texture = _texture.get(),
        .visible = {inPicture(visible.x, visible.y + visible.height), inPicture(visible.x + visible.width, visible.y)},
        .origin = ToVec2(place.x + BORDER - visible.x, place.y + BORDER - visible.y + height) * texel,
        .extent = ToVec2(width, -height) * texel,
        .opaque = bitmap.IsOpaque()};
}

}  // namespace henvale
