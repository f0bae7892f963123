/*
 * Describes particle effects as plain settings and turns them into scene objects. The `Particles`
 * functions only fill in values, some through two shared recipes, and touch no scene. `Emitter`
 * puts one set of values to work at once, while `Burst` wraps several in a template that builds
 * them later and goes away when the first is done.
 */
#include "templates/kit/Particles.h"

#include "templates/kit/Basics.h"

namespace henvale::kit {

namespace {

using Shape = ParticleSettings::Shape;

/// A burst's cycle is short, so that its object goes as soon as its particles have.
constexpr float INSTANT = 0.05f;

// The size ends at 0, so the effects that use this curve can keep their alpha at 1 and need no
// fade.
Curve SwellAndVanish() {
    return {{0, 0}, {0.35f, 1, Ease::OUT}, {1, 0}};
}

ParticleSettings Fountain(const char* art, int count) {
    // Pieces rise and fall back within their life: one sent straight up at 820 against a gravity
    // of 1900 turns after about 0.43 seconds, some 177 up, and is below its start after 1 second.
    // They fade only in the last quarter.
    return {.sprites = {art},
            .burst = count,
            .duration = INSTANT,
            .area = {50, 20},
            .lifetime = {0.7f, 1},
            .speed = {420, 820},
            .direction = {55, 125},
            .size = {34, 52},
            .rotation = {-30, 30},
            .spin = {-260, 260},
            .gravity = 1900,
            .sizeOverLife = {{0, 0.4f}, {0.15f, 1, Ease::OUT}},
            .alphaOverLife = {{0.75f, 1}, {1, 0}}};
}

ParticleSettings Glints(const char* art, std::vector<Color> colors, Vec2 area, float rate) {
    // New glints replace the old at a steady rate: at 3.5 a second, with lives of 0.6 to 0.9,
    // between two and three show at a time on average.
    return {.sprites = {art},
            .colors = std::move(colors),
            .rate = rate,
            .loop = true,
            .area = area,
            .lifetime = {0.6f, 0.9f},
            .size = {22, 40},
            .spin = {-50, 50},
            .sizeOverLife = SwellAndVanish(),
            .alphaOverLife = Curve::Constant(1)};
}

}  // namespace

ParticleSettings Particles::Coins(int count) {
    return Fountain("particles/coin", count);
}

ParticleSettings Particles::Cash(int count) {
    return Fountain("particles/cash", count);
}

ParticleSettings Particles::Confetti(int count) {
    std::vector<Color> colors;
    for (const Tone tone : {Tone::GREEN, Tone::GOLD, Tone::BLUE, Tone::PINK, Tone::ORANGE, Tone::PURPLE}) {
        colors.push_back(ShadesOf(tone).base);
    }
    // The plain scrap is listed twice, so an even pick among the sprites gives two of it to one
    // curl. The fields must be named in the order in which `ParticleSettings` declares them, or
    // this does not compile.
    return {.sprites = {"particles/confetti", "particles/confetti", "particles/confetti_curl"},
            .colors = std::move(colors),
            .burst = count,
            .duration = INSTANT,
            .shape = Shape::BOX,
            .area = {360, 20},
            .lifetime = {1.6f, 2.6f},
            .speed = {400, 1100},
            .direction = {30, 150},
            .size = {18, 30},
            .rotation = {0, 360},
            .spin = {-320, 320},
            .gravity = 800,
            .drag = 2.6f,
            .sway = 18,
            .alphaOverLife = {{0.8f, 1}, {1, 0}}};
}

ParticleSettings Particles::Sparkle(int count) {
    return {.sprites = {"particles/spark"},
            .colors = {Palette::WHITE, Palette::GOLD},
            .burst = count,
            .duration = INSTANT,
            .area = {40, 40},
            .lifetime = {0.4f, 0.7f},
            .speed = {160, 460},
            .size = {20, 42},
            .spin = {-120, 120},
            .drag = 3.5f,
            .sizeOverLife = SwellAndVanish(),
            .alphaOverLife = Curve::Constant(1)};
}

ParticleSettings Particles::Stars(int count) {
    return {.sprites = {"particles/star_gold"},
            .burst = count,
            .duration = INSTANT,
            .lifetime = {0.5f, 0.8f},
            .speed = {320, 560},
            .size = {26, 44},
            .rotation = {0, 360},
            .spin = {-280, 280},
            .gravity = 600,
            .drag = 3,
            .sizeOverLife = {{0, 0.3f}, {0.2f, 1, Ease::OUT}, {0.7f, 1}, {1, 0}},
            .alphaOverLife = Curve::Constant(1)};
}

ParticleSettings Particles::Puff(int count) {
    // Smoke starts on a ring and moves away from its middle. Negative gravity lifts it, and drag
    // slows it while it still grows: a puff of 60 goes from 30 to 69.
    return {.sprites = {"particles/smoke"},
            .colors = {Palette::WHITE, Palette::CREAM},
            .burst = count,
            .duration = INSTANT,
            .shape = Shape::RING,
            .area = {50, 36},
            .lifetime = {0.4f, 0.65f},
            .speed = {120, 240},
            .outwards = true,
            .size = {44, 72},
            .rotation = {0, 360},
            .spin = {-70, 70},
            .gravity = -120,
            .drag = 4,
            .sizeOverLife = Curve::Between(0.5f, 1.15f, Ease::OUT),
            .alphaOverLife = {{0.35f, 0.95f}, {1, 0}}};
}

ParticleSettings Particles::Feathers(int count) {
    return {.sprites = {"particles/feather"},
            .burst = count,
            .duration = INSTANT,
            .area = {60, 40},
            .lifetime = {0.8f, 1.3f},
            .speed = {180, 420},
            .direction = {15, 165},
            .size = {26, 42},
            .rotation = {0, 360},
            .spin = {-140, 140},
            .gravity = 420,
            .drag = 4,
            .sway = 14};
}

ParticleSettings Particles::Ring(float size) {
    // One particle makes the whole wave by growing: with a size of 100 it widens from 20 to 100 in
    // 0.35 seconds.
    return {.sprites = {"particles/ring"},
            .burst = 1,
            .duration = INSTANT,
            .lifetime = 0.35f,
            .size = size,
            .sizeOverLife = Curve::Between(0.2f, 1, Ease::OUT),
            .alphaOverLife = {{0.2f, 0.9f}, {1, 0}}};
}

ParticleSettings Particles::Twinkles(Vec2 area, float rate) {
    return Glints("particles/spark", {}, area, rate);
}

ParticleSettings Particles::MetalShimmer(Vec2 area) {
    return Glints("particles/shimmer_metal", {}, area, 2.5f);
}

ParticleSettings Particles::GemShimmer(Vec2 area) {
    return Glints("particles/shimmer_gem", {}, area, 3.5f);
}

ParticleSettings Particles::DiamondShimmer(Vec2 area) {
    ParticleSettings shimmer = Glints("particles/shimmer_diamond", {}, area, 5);
    // `Glints` has one size range for its callers, so the larger diamonds replace it afterwards.
    shimmer.size = {28, 52};
    return shimmer;
}

ParticleSystem& Emitter(SceneObject& parent, std::string name, ParticleSettings settings, Vec2 at, Vec2 anchor) {
    return Unmanaged(parent.AddChild(std::move(name)).Place(at, {}, anchor)).Add<ParticleSystem>(std::move(settings));
}

Template Burst(std::string name, std::vector<ParticleSettings> bursts, const char* sortingLayer) {
    // The first burst decides when the root goes, and its children with it, so the longest-lived
    // belongs first: confetti lasts up to 2.6 seconds, a ring 0.35. An empty list makes `at`
    // throw. This must be set before the list moves into the lambda.
    bursts.at(0).whenDone = ParticleSettings::WhenDone::DESTROY;
    const auto build = [bursts = std::move(bursts), sortingLayer](SceneObject& root) {
        root.SetSortingLayer(sortingLayer);
        // The lambda keeps its own list and only reads it, so the template can be built
        // repeatedly. `sortingLayer` is kept as a bare pointer, so its text must outlive the
        // template.
        root.Add<ParticleSystem>(bursts.front());
        for (int i = 1; i < Count(bursts); ++i) root.AddChild("Burst").Add<ParticleSystem>(bursts[i]);
    };
    return {std::move(name), build};
}

}  // namespace henvale::kit
