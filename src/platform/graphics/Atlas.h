#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/graphics/AtlasRegion.h"
#include "platform/graphics/Preloader.h"
#include "platform/graphics/Sprite.h"

struct SDL_Renderer;

namespace henvale {

class AtlasPage;
class Variant;
struct GlyphStyle;

/// The pixels of sprites and glyphs at the display's density, preloaded or else loaded when first drawn. They share one
/// page where they can, so that a frame takes few draw calls. Plain sprites stay there. Of tints, enlargements and
/// glyphs there is no end: when their zone has filled up, it starts afresh with the next frame. Backgrounds get a
/// texture each, which goes when they have long been unused. Regions last out the frame.
class Atlas {
public:
    struct Glyph {
        AtlasRegion region;
        Rect bounds;
    };

    explicit Atlas(SDL_Renderer& renderer);
    ~Atlas();

    /// A new density drops everything.
    void BeginFrame(float density);
    /// Drops everything, as is needed when the graphics device has lost its textures.
    void Reset();

    /// `scale` is the size on the screen as a share of the sprite's own.
    const AtlasRegion& RegionOf(Sprite sprite, float scale, const Variant& variant);
    /// `size` is the font size in canvas units.
    const Glyph& GlyphOf(int glyph, float size, const GlyphStyle& style);
    const AtlasRegion& White();

    std::size_t Bytes() const;
    bool IsPreloading() const { return !_preloader.IsDone(); }

private:
    struct SpriteKey {
        const ArtEntry* art;
        std::uint32_t variant;
        int level;

        bool operator==(const SpriteKey&) const = default;
    };
    struct SpriteKeyHash {
        std::size_t operator()(const SpriteKey& key) const;
    };
    struct StoredSprite {
        AtlasRegion region;
        bool lasting;
    };
    struct Background {
        SpriteKey key;
        std::unique_ptr<AtlasPage> page;
        AtlasRegion region;
        std::uint64_t lastFrame;
    };

    float Resolution(int level) const;
    int LevelFor(const ArtEntry& art, float scale) const;
    std::vector<Bitmap> Load(const SpriteKey& key, const Variant& variant);
    void StartPreloading();
    void StorePreloaded();
    bool HasPlain(const ArtEntry& art) const;

    /// False, with nothing stored, if there is no room.
    bool PackLasting(SpriteKey key, const std::vector<Bitmap>& levels);
    void PackLevels(SpriteKey key, const Variant& variant);
    AtlasRegion Pack(const Bitmap& bitmap);
    AtlasPage& MainPage();
    void ClearPages();
    void ClearPagesIfCrowded();

    Background* FindBackground(const SpriteKey& key) const;
    Background& AddBackground(const SpriteKey& key, const Bitmap& bitmap);
    void EvictBackgrounds();

    SDL_Renderer& _renderer;
    float _density = 0;
    int _largestTexture = 0;
    std::uint64_t _frame = 0;
    std::uint64_t _clearedInFrame = 0;
    int _allowedPassingPixels = 0;

    /// The main page, and small ones for what overflows from it.
    std::vector<std::unique_ptr<AtlasPage>> _pages;
    std::unordered_map<SpriteKey, StoredSprite, SpriteKeyHash> _sprites;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    AtlasRegion _white;
    std::vector<std::unique_ptr<Background>> _backgrounds;
    std::unordered_set<const ArtEntry*> _unreadable;  ///< Tried and reported once, not for each size and tint.
    Preloader _preloader;
};

}  // namespace henvale
