#pragma once

#include <stb_rect_pack.h>

#include <optional>
#include <vector>

#include "platform/graphics/AtlasRegion.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Sdl.h"

namespace henvale {

/// One texture, into which pictures are packed as they come.
class AtlasPage {
public:
    /// Repeats each picture's edge, so that filtering never reaches its neighbour.
    static constexpr int BORDER = 1;

    AtlasPage(SDL_Renderer& renderer, int width, int height);
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    /// Stores the `visible` part of the bitmap. Nothing when there is no room.
    std::optional<AtlasRegion> Add(const Bitmap& bitmap, const PixelBox& visible);
    /// Forgets all pictures.
    void Clear();

    std::size_t Bytes() const { return sizeof(Pixel) * _width * _height; }
    float UsedShare() const { return static_cast<float>(_usedPixels) / static_cast<float>(_width * _height); }

private:
    int _width;
    int _height;
    SdlPtr<SDL_Texture> _texture;
    stbrp_context _packer{};
    std::vector<stbrp_node> _packerNodes;
    int _usedPixels = 0;
};

}  // namespace henvale
