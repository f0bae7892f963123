#pragma once

#include <stb_rect_pack.h>

#include <optional>
#include <vector>

#include "platform/graphics/AtlasRegion.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Sdl.h"

namespace henvale {

/// One texture, into which pictures are packed as they come. Its first rows may be set aside for pictures that stay
/// when the rest is cleared.
class AtlasPage {
public:
    /// Repeats each picture's edge, so that filtering never reaches its neighbour.
    static constexpr int BORDER = 1;

    enum class Zone { LASTING, PASSING };

    AtlasPage(SDL_Renderer& renderer, int width, int height, int lastingRows = 0);
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    /// Stores the `visible` part of the bitmap. Nothing when there is no room in that zone.
    std::optional<AtlasRegion> Add(const Bitmap& bitmap, const PixelBox& visible, Zone zone = Zone::PASSING);
    /// Forgets the pictures of the passing zone.
    void Clear() { _passing.Reset(_width, _height - _lastingRows); }

    std::size_t Bytes() const { return sizeof(Pixel) * _width * _height; }
    int PassingPixels() const { return _passing.usedPixels; }

private:
    struct Packer {
        stbrp_context context{};
        std::vector<stbrp_node> nodes;
        int usedPixels = 0;

        void Reset(int width, int height);
    };

    int _width;
    int _height;
    int _lastingRows;
    SdlPtr<SDL_Texture> _texture;
    Packer _lasting;
    Packer _passing;
};

}  // namespace henvale
