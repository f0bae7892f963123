#include "platform/graphics/Atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/device/AssetFolder.h"
#include "platform/graphics/ArtCatalogue.h"
#include "platform/graphics/AtlasPage.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Variant.h"

namespace henvale {
namespace {

// Level 0 of a sprite has the display's density and each further one half as much, so that a sprite drawn small does
// not shimmer. The level before 0 is for sprites drawn well above their size.
constexpr int ENLARGED_LEVEL = -1;
constexpr int SMALLEST_LEVEL = 4;
constexpr float ENLARGED_FROM_SCALE = 1.3f;
constexpr float SMALLER_LEVEL_FROM_SCALE = 0.55f;
constexpr float FINEST_BAKE = 2;

// Glyphs are stored a little finer than they are shown, which keeps them sharp wherever they fall between pixels.
constexpr float GLYPH_OVERSAMPLING = 1.25f;
constexpr float GLYPH_SIZES_PER_DOUBLING = 2;
constexpr float SMALLEST_GLYPH_PIXELS = 8;
constexpr float LARGEST_GLYPH_PIXELS = 256;

constexpr float PAGE_SIDE_IN_CANVAS_UNITS = 3400;
constexpr int SMALLEST_PAGE_SIDE = 1536;
constexpr int LARGEST_PAGE_SIDE = 4096;
/// The pages may hold this many times what one frame needs before they are cleared.
constexpr float PAGE_HEADROOM = 2;

constexpr std::string_view BACKGROUND_FOLDER = "backgrounds/";
/// Backgrounds that are off the screen are kept up to this many bytes at density 1: seven whole screens.
constexpr float IDLE_BACKGROUND_BYTES = 33e6f;

constexpr AtlasRegion NOTHING;

bool IsBackground(const ArtEntry& art) {
    return art.id.starts_with(BACKGROUND_FOLDER);
}

/// Shrinking by less than half softens a picture, but a background's finer bake would take too long to load.
int BakeFor(const ArtEntry& art, float resolution) {
    const bool coarseWillDo = resolution == 1 || resolution <= (IsBackground(art) ? 1 : 0.5f);
    return coarseWillDo ? 1 : 2;
}

int PixelCount(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

}  // namespace

std::size_t Atlas::SpriteKeyHash::operator()(const SpriteKey& key) const {
    return std::hash<const void*>()(key.art) + (std::size_t{key.variant} * 8 + (key.level - ENLARGED_LEVEL)) * 7919;
}

Atlas::Atlas(SDL_Renderer& renderer) : _renderer(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    _largestTexture = std::min(info.max_texture_width, info.max_texture_height);
}

Atlas::~Atlas() = default;

void Atlas::BeginFrame(float density) {
    ++_frame;
    if (density != _density) {
        _density = density;
        Reset();
    }
    ClearPagesIfCrowded();
    EvictBackgrounds();
}

void Atlas::Reset() {
    _pages.clear();
    _backgrounds.clear();
    ClearPages();
}

void Atlas::ClearPages() {
    _sprites.clear();
    _glyphs.clear();
    _white = {};
    if (!_pages.empty()) {
        _pages.resize(1);
        _pages.front()->Clear();
    }
    _clearedInFrame = _frame;
}

void Atlas::ClearPagesIfCrowded() {
    if (_frame == _clearedInFrame + 1) {
        float needed = 0;
        for (const auto& page : _pages) needed += page->UsedShare();
        // At a high density a page cannot grow in step with the pictures, so there are more of them.
        const float forDensity = Resolution(0) * Resolution(0) / 2;
        _allowedPages =
            std::max(Count(_pages), static_cast<int>(std::ceil(std::max(needed * PAGE_HEADROOM, forDensity))));
    }
    if (Count(_pages) > _allowedPages) ClearPages();
}

void Atlas::EvictBackgrounds() {
    std::sort(_backgrounds.begin(), _backgrounds.end(),
              [](const auto& a, const auto& b) { return a->lastFrame > b->lastFrame; });
    float bytes = 0;
    for (auto& background : _backgrounds) {
        if (background->page) bytes += static_cast<float>(background->page->Bytes());
        const bool idle = background->lastFrame + 1 < _frame;
        if (idle && bytes > IDLE_BACKGROUND_BYTES * Resolution(0) * Resolution(0)) background.reset();
    }
    std::erase(_backgrounds, nullptr);
}

float Atlas::Resolution(int level) const {
    return std::min(FINEST_BAKE, std::ldexp(std::min(_density, FINEST_BAKE), -level));
}

int Atlas::LevelFor(float scale) const {
    if (scale > ENLARGED_FROM_SCALE && _density < FINEST_BAKE) return ENLARGED_LEVEL;
    float stretch = scale * std::max(1.0f, _density / FINEST_BAKE);
    int level = 0;
    for (; level < SMALLEST_LEVEL && stretch < SMALLER_LEVEL_FROM_SCALE; ++level) stretch *= 2;
    return level;
}

Bitmap Atlas::Load(const ArtEntry& art, int level, const Variant& variant) {
    if (_unreadable.contains(&art)) return {};
    const float resolution = Resolution(level);
    Bitmap bitmap =
        Bitmap::LoadPng(AssetFolder::PathOf(fmt::format("art/{}@{}x.png", art.id, BakeFor(art, resolution))));
    if (bitmap.IsEmpty()) _unreadable.insert(&art);
    bitmap = bitmap.Shrunk(PixelCount(art.size.x * resolution), PixelCount(art.size.y * resolution));
    variant.ApplyTo(bitmap);
    return bitmap;
}

const AtlasRegion& Atlas::RegionOf(Sprite sprite, float scale, const Variant& variant) {
    if (!sprite) return White();
    if (!sprite._art->exists) return NOTHING;

    SpriteKey key{sprite._art, variant.Key(), LevelFor(scale)};
    if (IsBackground(*key.art)) {
        key.level = std::max(key.level, 0);
        return BackgroundRegion(key, variant);
    }
    if (const auto found = _sprites.find(key); found != _sprites.end()) return found->second;
    PackLevels(key, variant);
    return _sprites.at(key);
}

// The smaller levels are made together with level 0: whatever pops in passes through them all within a few frames.
void Atlas::PackLevels(SpriteKey key, const Variant& variant) {
    const int lastLevel = key.level == ENLARGED_LEVEL ? ENLARGED_LEVEL : SMALLEST_LEVEL;
    key.level = std::min(key.level, 0);
    Bitmap bitmap = Load(*key.art, key.level, variant);
    _sprites[key] = Pack(bitmap);
    while (key.level < lastLevel) {
        ++key.level;
        bitmap = bitmap.Shrunk((bitmap.Width() + 1) / 2, (bitmap.Height() + 1) / 2);
        _sprites[key] = Pack(bitmap);
    }
}

AtlasRegion Atlas::Pack(const Bitmap& bitmap) {
    const PixelBox visible = bitmap.VisibleBox();
    if (visible.width == 0) return NOTHING;
    for (const auto& page : _pages) {
        if (const auto region = page->Add(bitmap, visible)) return *region;
    }

    const int wanted =
        std::clamp(PixelCount(PAGE_SIDE_IN_CANVAS_UNITS * _density), SMALLEST_PAGE_SIDE, LARGEST_PAGE_SIDE);
    const int side = std::min(wanted, _largestTexture);
    if (std::max(visible.width, visible.height) + 2 * AtlasPage::BORDER > side) {
        Log::Error("a picture of {} x {} pixels is too large for the atlas", visible.width, visible.height);
        return NOTHING;
    }
    _pages.push_back(std::make_unique<AtlasPage>(_renderer, side, side));
    return _pages.back()->Add(bitmap, visible).value_or(NOTHING);
}

const AtlasRegion& Atlas::BackgroundRegion(const SpriteKey& key, const Variant& variant) {
    for (const auto& background : _backgrounds) {
        if (background->key != key) continue;
        background->lastFrame = _frame;
        return background->region;
    }

    const Bitmap bitmap = Load(*key.art, key.level, variant);
    const PixelBox visible = bitmap.VisibleBox();
    Background background{.key = key, .lastFrame = _frame};
    if (visible.width > 0) {
        background.page = std::make_unique<AtlasPage>(_renderer, visible.width + 2 * AtlasPage::BORDER,
                                                      visible.height + 2 * AtlasPage::BORDER);
        background.region = background.page->Add(bitmap, visible).value_or(NOTHING);
    }
    return _backgrounds.emplace_back(std::make_unique<Background>(std::move(background)))->region;
}

const Atlas::Glyph& Atlas::GlyphOf(int glyph, float size, const GlyphStyle& style) {
    const float pixels =
        std::fmin(std::fmax(size * _density * GLYPH_OVERSAMPLING, SMALLEST_GLYPH_PIXELS), LARGEST_GLYPH_PIXELS);
    const float sizeStep = std::ceil(std::log2(pixels) * GLYPH_SIZES_PER_DOUBLING);
    const std::uint64_t grow = ToByte(style.grow);
    const std::uint64_t drop = ToByte(style.drop);
    const std::uint64_t key =
        static_cast<std::uint64_t>(glyph) << 24U | static_cast<std::uint64_t>(sizeStep) << 16U | grow << 8U | drop;
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    const GlyphPicture picture =
        Font::Get().Rasterise(glyph, std::exp2(sizeStep / GLYPH_SIZES_PER_DOUBLING),
                              {static_cast<float>(grow) / 255, static_cast<float>(drop) / 255});
    return _glyphs[key] = {Pack(picture.bitmap), picture.bounds};
}

const AtlasRegion& Atlas::White() {
    if (!_white.texture) {
        _white = Pack(Bitmap(1, 1, {255, 255, 255, 255}));
        _white.plain = true;
    }
    return _white;
}

std::size_t Atlas::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& page : _pages) bytes += page->Bytes();
    for (const auto& background : _backgrounds) bytes += background->page ? background->page->Bytes() : 0;
    return bytes;
}

}  // namespace henvale
