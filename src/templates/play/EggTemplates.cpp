#include "templates/play/EggTemplates.h"

#include "core/data/AudioLibrary.h"
#include "core/data/CurrencyData.h"
#include "core/records/Currency.h"
#include "farm/eggs/Heap.h"
#include "farm/eggs/PhysEggBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/Screen.h"
#include "templates/kit/Kit.h"
#include "ui/sprites/ColoredSpriteBehaviour.h"

namespace henvale {

namespace {

constexpr int PRELOADED_EGGS = 120;
constexpr int ROAST_SORTING_ORDER = 2;
constexpr float ROAST_TINT_STRENGTH = 0.3f;

// In world units. The bodies are smaller than their pictures, so that neighbours overlap.
constexpr Vec2 EGG_BODY{0.21f, 0.28f};
constexpr Vec2 ROAST_BODY{0.6f, 0.46f};
constexpr Vec2 FLOOR_SIZE{8, 1};
constexpr float WALL_HEIGHT = 12;

SceneObject& HiddenEmitter(SceneObject& item, const char* name, ParticleSettings settings) {
    SceneObject& emitter = kit::Emitter(item, name, std::move(settings)).Object();
    emitter.SetActive(false);
    return emitter;
}

/// Dozens of eggs may shimmer at once, so each does it gently.
SceneObject& Shimmer(SceneObject& egg, const char* name, ParticleSettings settings, float rate) {
    settings.rate = rate;
    settings.size = {16, 28};
    return HiddenEmitter(egg, name, std::move(settings));
}

PhysEggBehaviour& AddPileItem(SceneObject& root, const char* art, const Collider::Settings& shape) {
    root.SetSortingLayer(Layers::FOREGROUND);
    auto& image = root.Add<Image>(Sprite(art));
    root.Add<Collider>(shape);
    auto& body = root.Add<RigidBody>(RigidBody::Settings{.angularDamping = 5});
    auto& tint = root.Add<ColoredSpriteBehaviour>();
    tint.coloredSprites = {image};

    auto& item = root.Add<PhysEggBehaviour>();
    item.image = image;
    item.body = body;
    item.coloredSpriteBehaviour = tint;
    item.omeletteSprite = Sprite("produce/omelette");
    item.collectEffectPrefab = Templates::Find(CurrencyData::Of(Currency::SOFT).screenSpaceParticle);
    item.omeletteParticleObject = HiddenEmitter(root, "Cooking", kit::Particles::Puff(5));
    item.bounceSound = Sound("eggBounce");
    return item;
}

void BuildEgg(SceneObject& root) {
    PhysEggBehaviour& egg =
        AddPileItem(root, "produce/egg_tintable",
                    {.shape = Collider::Shape::EGG, .size = EGG_BODY, .bounce = 0.36f, .friction = 0.6f});
    egg.eggSprite = egg.image->sprite;
    egg.goldenEggSprite = Sprite("produce/egg_golden");
    egg.goldenOmeletteSprite = Sprite("produce/omelette_tintable");
    egg.goldenEggSound = Sound("goldenEgg");

    const Vec2 area = egg.eggSprite.Size();
    egg.shimmeringParticlesMetal = Shimmer(root, "MetalShimmer", kit::Particles::MetalShimmer(area), 0.5f);
    egg.shimmeringParticlesGem = Shimmer(root, "GemShimmer", kit::Particles::GemShimmer(area), 0.5f);
    egg.shimmeringParticlesSuperior = Shimmer(root, "SuperiorShimmer", kit::Particles::DiamondShimmer(area), 1.5f);
}

void BuildRoast(SceneObject& root) {
    root.tag = PhysEggBehaviour::ROAST_TAG;
    root.SetSortingOrder(ROAST_SORTING_ORDER);
    PhysEggBehaviour& roast = AddPileItem(
        root, "produce/roast", {.shape = Collider::Shape::BOX, .size = ROAST_BODY, .bounce = 0.3f, .friction = 0.8f});
    roast.isRoast = true;
    // A roast fetches most of its hen's price, so with the profit boosts on top, roasting new hens would print money.
    // A mission's roasts have no such price and take the boosts (PlayView::SpawnRoast).
    roast.bypassProfitDouble = true;
    // Painted whole in its hen's colour, a roast would look like a toy; a hint of it is enough to tell them apart.
    roast.coloredSpriteBehaviour->strength = ROAST_TINT_STRENGTH;
    roast.goldenRoast = Sprite("produce/roast_golden");
    roast.body->SetConstraints(RigidBody::Constraints::FREEZE_ROTATION);
}

void AddSolid(SceneObject& parent, const char* name, Vec2 centre, Vec2 size) {
    parent.AddChild(name)
        .Place(centre * Camera::CANVAS_UNITS_PER_WORLD_UNIT)
        .Add<Collider>(Collider::Settings{.shape = Collider::Shape::BOX, .size = size, .friction = 0.8f});
}

/// Apart from the play screen, which moves away while a mission drops its roasts here.
void AddFloorAndWalls(SceneObject& screen) {
    AddSolid(screen.AddChild(PhysEggBehaviour::FLOOR_NAME), "Floor", {0, Heap::FLOOR_Y - FLOOR_SIZE.y / 2}, FLOOR_SIZE);

    SceneObject& walls = screen.AddChild("Walls");
    const float wallX = Screen::DESIGN_SIZE.x / 2 / Camera::CANVAS_UNITS_PER_WORLD_UNIT + 0.5f;
    AddSolid(walls, "LeftWall", {-wallX, 0}, {1, WALL_HEIGHT});
    AddSolid(walls, "RightWall", {wallX, 0}, {1, WALL_HEIGHT});
}

}  // namespace

ObjectPool& AddEggPool(SceneObject& screen) {
    AddFloorAndWalls(screen);
    SceneObject& pool = screen.AddChild("EggPool");
    pool.tag = PhysEggBehaviour::POOL_TAG;
    return pool.Add<ObjectPool>(Template{"Egg", BuildEgg}, PRELOADED_EGGS);
}

Template RoastTemplate() {
    return {"Roast", BuildRoast};
}

}  // namespace henvale
