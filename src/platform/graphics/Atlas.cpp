/*
 * Turns pictures, glyphs and plain fills into regions of textures, packing them when they are
 * first asked for. BeginFrame has to come before a frame's requests: it sets the density that
 * sizes depend on, clears crowded pages, stores what the preloader has decoded and drops idle
 * backgrounds. Plain sprites go to the lasting zone of the main page if they fit; other sprites,
 * glyphs and the white pixel share the passing space, and backgrounds get pages of their own.
 * Clearing the passing space also drops the records that point into it, so their pictures are
 * packed anew on request.
 */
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
/// A larger picture is only stretched: its finer bake would take longer than a frame to load.
constexpr float LARGEST_ENLARGED_SIDE = 160;
constexpr float SMALLER_LEVEL_FROM_SCALE = 0.55f;
constexpr float FINEST_BAKE = 2;

// Glyphs are stored a little finer than they are shown, which keeps them sharp wherever they fall between pixels.
constexpr float GLYPH_OVERSAMPLING = 1.25f;
constexpr float GLYPH_SIZES_PER_DOUBLING = 2;
constexpr float SMALLEST_GLYPH_PIXELS = 8;
constexpr float LARGEST_GLYPH_PIXELS = 256;

// At density 1, the main page, one for its overflow, the backgrounds and the sounds stay under 128 MB together.
constexpr float PAGE_SIDE_IN_CANVAS_UNITS = 3950;
constexpr float OVERFLOW_SIDE_IN_CANVAS_UNITS = 1024;
constexpr int SMALLEST_PAGE_SIDE = 1536;
constexpr int LARGEST_PAGE_SIDE = 4096;
/// In square canvas units. At a high density the page cannot grow in step, and it is the lasting zone that gives way.
constexpr float PASSING_ZONE_AREA = 3.2e6f;
/// The passing pictures may take this many times what one frame needs before they are cleared.
constexpr int PAGE_HEADROOM = 2;

constexpr std::string_view BACKGROUND_FOLDER = "backgrounds/";
/// Backgrounds that are off the screen are kept up to this many bytes at density 1: eleven whole screens.
constexpr float IDLE_BACKGROUND_BYTES = 51e6f;

constexpr AtlasRegion NOTHING;

bool IsBackground(const ArtEntry& art) {
    return art.id.starts_with(BACKGROUND_FOLDER);
}

/// Shrinking by less than half softens a picture, but a background's finer bake would take too long to load.
int BakeFor(const ArtEntry& art, float resolution) {
    // At 0.75 a sprite is shrunk from the 2x bake, while a background takes the 1x bake.
    const bool coarseWillDo = resolution == 1 || resolution <= (IsBackground(art) ? 1 : 0.5f);
    return coarseWillDo ? 1 : 2;
}

int PixelCount(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

std::string PathOf(const ArtEntry& art, float resolution) {
    return AssetFolder::PathOf(fmt::format("art/{}@{}x.png", art.id, BakeFor(art, resolution)));
}

/// Safe on any thread. Each level after the first is half the one before; all are empty if the file cannot be read.
std::vector<Bitmap> Decode(const ArtEntry& art, float resolution, int levelCount, const Variant& variant) {
    std::vector<Bitmap> levels;
    levels.push_back(Bitmap::LoadPng(PathOf(art, resolution))
                         .Shrunk(PixelCount(art.size.x * resolution), PixelCount(art.size.y * resolution)));
    // The variant is applied before the smaller levels are made, so they inherit it.
    variant.ApplyTo(levels.front());
    while (Count(levels) < levelCount) {
        const Bitmap& last = levels.back();
        // Rounding up keeps a side from reaching 0: 5 goes to 3, 2, 1 and then stays at 1.
        levels.push_back(last.Shrunk((last.Width() + 1) / 2, (last.Height() + 1) / 2));
    }
    return levels;
}

/// A sprite's smaller levels are made together with level 0: whatever pops in passes through them within a few frames.
int LevelsMadeWith(const ArtEntry& art, int level) {
    return IsBackground(art) || level == ENLARGED_LEVEL ? 1 : SMALLEST_LEVEL + 1;
}

const Variant& Plain() {
    static const Variant plain({});
    return plain;
}

}  // namespace

std::size_t Atlas::SpriteKeyHash::operator()(const SpriteKey& key) const {
    // Levels -1 to 4 become 0 to 5, which is below 8, so variant and level do not overlap.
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
        // Stored before Reset, which starts the preloader at a resolution worked out from it.
        _density = density;
        Reset();
    }
    // Cleared before the frame asks for regions; later, new pictures could overwrite ones it has
    // already been given.
    ClearPagesIfCrowded();
    StorePreloaded();
    EvictBackgrounds();
}

void Atlas::Reset() {
    _pages.clear();
    _sprites.clear();
    _backgrounds.clear();
    // With no page left, this drops the glyphs and the white pixel and notes the frame. Pictures
    // found unreadable stay marked.
    ClearPages();
    StartPreloading();
}

void Atlas::ClearPages() {
    // Lasting sprites keep their entries, which relies on the page's Clear leaving the lasting
    // zone as it is.
    std::erase_if(_sprites, [](const auto& entry) { return !entry.second.lasting; });
    _glyphs.clear();
    _white = {};
    if (!_pages.empty()) {
        _pages.resize(1);
        _pages.front()->Clear();
    }
    _clearedInFrame = _frame;
}

void Atlas::ClearPagesIfCrowded() {
    int used = 0;
    for (const auto& page : _pages) used += page->PassingPixels();
    // What was packed in the frame of the clearing shows what one frame needs: 1,000,000 pixels
    // then allow 2,000,000. Without this allowance, a frame that needs an overflow page by itself
    // would cause a clearing every time.
    if (_frame == _clearedInFrame + 1) _allowedPassingPixels = used * PAGE_HEADROOM;
    if (_pages.size() > 1 && used > _allowedPassingPixels) ClearPages();
}

void Atlas::EvictBackgrounds() {
    std::sort(_backgrounds.begin(), _backgrounds.end(),
              [](const auto& a, const auto& b) { return a->lastFrame > b->lastFrame; });
    float bytes = 0;
    for (auto& background : _backgrounds) {
        if (background->page) bytes += static_cast<float>(background->page->Bytes());
        // The frame number has already moved on, so a background drawn in the last frame is not
        // idle.
        const bool idle = background->lastFrame + 1 < _frame;
        // The sum runs from the most recently drawn background to the oldest and keeps counting
        // dropped ones, so all idle ones after the first dropped go too. At density 2 the budget
        // is 4 x 51 = 204 million bytes.
        if (idle && bytes > IDLE_BACKGROUND_BYTES * Resolution(0) * Resolution(0)) background.reset();
    }
    std::erase(_backgrounds, nullptr);
}

float Atlas::Resolution(int level) const {
    // At density 1, levels -1, 0 and 1 give 2, 1 and 0.5 pixels per unit; at density 3, level 0 is
    // held at 2.
    return std::min(FINEST_BAKE, std::ldexp(std::min(_density, FINEST_BAKE), -level));
}

int Atlas::LevelFor(const ArtEntry& art, float scale) const {
    const bool small = std::max(art.size.x, art.size.y) <= LARGEST_ENLARGED_SIDE;
    // From density 2 on, level 0 already uses the finest bake, so an enlarged level would add no
    // detail.
    if (small && scale > ENLARGED_FROM_SCALE && _density < FINEST_BAKE) return ENLARGED_LEVEL;
    // Above density 2 the stored picture is coarser than the display and is stretched by the rest:
    // at density 3, a scale of 0.5 counts as 0.75 and stays at level 0.
    float stretch = scale * std::max(1.0f, _density / FINEST_BAKE);
    int level = 0;
    // At density 1, a scale of 0.2 goes to 0.4 and then 0.8, which gives level 2.
    for (; level < SMALLEST_LEVEL && stretch < SMALLER_LEVEL_FROM_SCALE; ++level) stretch *= 2;
    return level;
}

std::vector<Bitmap> Atlas::Load(const SpriteKey& key, const Variant& variant) {
    const ArtEntry& art = *key.art;
    const int levelCount = LevelsMadeWith(art, key.level);
    // A picture that failed once is not read again; the caller still gets as many levels as it
    // expects, all empty.
    if (_unreadable.contains(&art)) return std::vector<Bitmap>(levelCount);
    std::vector<Bitmap> levels = Decode(art, Resolution(key.level), levelCount, variant);
    if (levels.front().IsEmpty()) {
        Log::Error("the picture {} is missing or broken", PathOf(art, Resolution(key.level)));
        _unreadable.insert(&art);
    }
    return levels;
}

void Atlas::StartPreloading() {
    const float resolution = Resolution(0);
    // The function holds copies of the resolution and the plain variant, so decoding touches no
    // member of the atlas.
    _preloader =
        Preloader(ArtCatalogue::Get().Preloaded(), resolution, [resolution, plain = Plain()](const ArtEntry& art) {
            return Decode(art, resolution, LevelsMadeWith(art, 0), plain);
        });
}

// What cannot be read or finds no room is left until it is drawn.
void Atlas::StorePreloaded() {
    if (_preloader.IsDone()) return;
    for (const auto& [art, levels] : _preloader.Take([this](const ArtEntry& next) { return !HasPlain(next); })) {
        // Empty pictures are left for Load to report when they are drawn. One already stored must
        // be skipped, as AddBackground would add a second entry without checking.
        if (levels.front().IsEmpty() || HasPlain(*art)) continue;
        const SpriteKey key{art, Plain().Key(), 0};
        if (IsBackground(*art)) {
            AddBackground(key, levels.front());
        } else {
            PackLasting(key, levels);
        }
    }
}

bool Atlas::HasPlain(const ArtEntry& art) const {
    const SpriteKey key{&art, Plain().Key(), 0};
    return _sprites.contains(key) || FindBackground(key);
}

const AtlasRegion& Atlas::RegionOf(Sprite sprite, float scale, const Variant& variant) {
    if (!sprite) return White();
    if (!sprite._art->exists) return NOTHING;

    const SpriteKey key{sprite._art, variant.Key(), LevelFor(*sprite._art, scale)};
    if (IsBackground(*key.art)) {
        Background* background = FindBackground(key);
        if (!background) background = &AddBackground(key, Load(key, variant).front());
        // Marks it as in use, which keeps EvictBackgrounds from dropping it at the start of the
        // next frame.
        background->lastFrame = _frame;
        return background->region;
    }
    if (const auto found = _sprites.find(key); found != _sprites.end()) return found->second.region;
    PackLevels(key, variant);
    // PackLevels records the level asked for in every case, even with an empty region, so the
    // lookup finds it.
    return _sprites.at(key).region;
}

void Atlas::PackLevels(SpriteKey key, const Variant& variant) {
    // Levels 1 to 4 are made from level 0, so a request for level 3 starts at 0 and records all
    // five; the enlarged level is made alone.
    key.level = std::min(key.level, 0);
    const std::vector<Bitmap> levels = Load(key, variant);
    if (key.level == 0 && key.variant == Plain().Key() && PackLasting(key, levels)) return;
    for (const Bitmap& bitmap : levels) {
        _sprites[key] = {Pack(bitmap), false};
        ++key.level;
    }
}

bool Atlas::PackLasting(SpriteKey key, const std::vector<Bitmap>& levels) {
    std::vector<AtlasRegion> regions;
    for (const Bitmap& bitmap : levels) {
        const PixelBox visible = bitmap.VisibleBox();
        const auto region = visible.width > 0 ? MainPage().Add(bitmap, visible, AtlasPage::Zone::LASTING) : NOTHING;
        // Nothing is recorded until every level has found room, so a sprite is never partly
        // lasting; PackLevels then falls back to the passing space.
        if (!region) return false;
        regions.push_back(*region);
    }
    for (const AtlasRegion& region : regions) {
        _sprites[key] = {region, true};
        ++key.level;
    }
    return true;
}

AtlasPage& Atlas::MainPage() {
    if (_pages.empty()) {
        const float resolution = Resolution(0);
        const int side = std::min(_largestTexture, std::clamp(PixelCount(PAGE_SIDE_IN_CANVAS_UNITS * resolution),
                                                              SMALLEST_PAGE_SIDE, LARGEST_PAGE_SIDE));
        // At density 1 the side is 3950 and 810 rows are passing, which leaves 3140 lasting. At
        // density 2 the side stops at 4096, with 3125 passing and 971 lasting, if the renderer
        // allows textures that large.
        const int passingRows = PixelCount(PASSING_ZONE_AREA * resolution * resolution) / side;
        _pages.push_back(std::make_unique<AtlasPage>(_renderer, side, side, std::max(0, side - passingRows)));
    }
    return *_pages.front();
}

AtlasRegion Atlas::Pack(const Bitmap& bitmap) {
    const PixelBox visible = bitmap.VisibleBox();
    if (visible.width == 0) return NOTHING;
    // Makes sure that the main page exists and comes first, because ClearPages keeps only the
    // first page.
    MainPage();
    for (const auto& page : _pages) {
        if (const auto region = page->Add(bitmap, visible)) return *region;
    }

    // A picture larger than the usual overflow page gets a page that just holds it and its border.
    const int side = std::max(PixelCount(OVERFLOW_SIDE_IN_CANVAS_UNITS * Resolution(0)),
                              std::max(visible.width, visible.height) + 2 * AtlasPage::BORDER);
    if (side > _largestTexture) {
        Log::Error("a picture of {} x {} pixels is too large for the atlas", visible.width, visible.height);
        return NOTHING;
    }
    _pages.push_back(std::make_unique<AtlasPage>(_renderer, side, side));
    return _pages.back()->Add(bitmap, visible).value_or(NOTHING);
}

Atlas::Background* Atlas::FindBackground(const SpriteKey& key) const {
    const auto found = std::ranges::find(_backgrounds, key, &Background::key);
    return found != _backgrounds.end() ? found->get() : nullptr;
}

Atlas::Background& Atlas::AddBackground(const SpriteKey& key, const Bitmap& bitmap) {
    const PixelBox visible = bitmap.VisibleBox();
    Background background{.key = key, .lastFrame = _frame};
    // With nothing visible the entry has no page, but it is still added, so the picture is not
    // loaded again at each draw.
    if (visible.width > 0) {
        background.page = std::make_unique<AtlasPage>(_renderer, visible.width + 2 * AtlasPage::BORDER,
                                                      visible.height + 2 * AtlasPage::BORDER);
        background.region = background.page->Add(bitmap, visible).value_or(NOTHING);
    }
    // Each background sits behind its own pointer, so references to it survive when the list grows
    // or is sorted.
    return *_backgrounds.emplace_back(std::make_unique<Background>(std::move(background)));
}

const Atlas::Glyph& Atlas::GlyphOf(int glyph, float size, const GlyphStyle& style) {
    // Unlike std::clamp, fmax and fmin turn a NaN size into the smallest one, so the step below
    // stays between 6 and 16.
    const float pixels =
        std::fmin(std::fmax(size * _density * GLYPH_OVERSAMPLING, SMALLEST_GLYPH_PIXELS), LARGEST_GLYPH_PIXELS);
    // Rounds up to half-doublings, so that nearby sizes share a picture that is never too coarse:
    // size 20 at density 1 needs 25 pixels, which gives step 10 and 32 pixels.
    const float sizeStep = std::ceil(std::log2(pixels) * GLYPH_SIZES_PER_DOUBLING);
    const std::uint64_t grow = ToByte(style.grow);
    const std::uint64_t drop = ToByte(style.drop);
    // The step, grow and drop take 8 bits each below the glyph number. Rasterise gets grow and
    // drop back from these bytes, so the picture matches its key.
    const std::uint64_t key =
        static_cast<std::uint64_t>(glyph) << 24U | static_cast<std::uint64_t>(sizeStep) << 16U | grow << 8U | drop;
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    const GlyphPicture picture =
        Font::Get().Rasterise(glyph, std::exp2(sizeStep / GLYPH_SIZES_PER_DOUBLING),
                              {static_cast<float>(grow) / 255, static_cast<float>(drop) / 255});
    return _glyphs[key] = {Pack(picture.bitmap), picture.bounds};
}

const AtlasRegion& Atlas::White() {
    // Packed on first use and again after ClearPages, which forgets it together with its place on
    // the page.
    if (!_white.texture) {
        _white = Pack(Bitmap(1, 1, {255, 255, 255, 255}));
        _white.plain = true;
    }
    return _white;
}

std::size_t Atlas::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& page : _pages) bytes += page->Bytes();
    // A background with nothing visible has no page and counts as 0.
    for (const auto& background : _backgrounds) bytes += background->page ? background->page->Bytes() : 0;
    return bytes;
}

}  // namespace henvale
