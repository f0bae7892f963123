#include "app/Game.h"

#include "core/data/DesignerTables.h"
#include "platform/graphics/ArtCatalogue.h"
#include "platform/graphics/Font.h"
#include "progression/tutorial/TutorialTable.h"
#include "templates/effects/EffectTemplates.h"
#include "templates/missions/MissionTemplates.h"
#include "templates/nest/NestTemplates.h"
#include "templates/play/EggTemplates.h"
#include "templates/scenes/GameScene.h"
#include "templates/scenes/LoaderScene.h"
#include "ui/Layers.h"

namespace henvale {

namespace {

constexpr const char* GAME_SCENE = "Game";

/// Those that the designer tables name.
std::vector<Template> NamedTemplates() {
    std::vector<Template> templates = CurrencyParticleTemplates();
    templates.push_back(ChickenTemplate());
    templates.push_back(RoastTemplate());
    for (Template& overlay : MissionOverlayTemplates()) templates.push_back(std::move(overlay));
    return templates;
}

/// All but the app's icon and the loader's backdrop, which no later screen shows.
std::vector<std::string_view> PicturesOfTheGameScene() {
    std::vector<std::string_view> ids = ArtCatalogue::Get().Ids();
    std::erase_if(ids,
                  [](std::string_view id) { return id.starts_with("brand/app_icon") || id == "backgrounds/loader"; });
    return ids;
}

}  // namespace

AppDefinition DefineGame() {
    // Read now, so that a faulty asset stops the start and not a hook. The tables name pictures, so those come first.
    ArtCatalogue::Get().Require();
    ArtCatalogue::Get().SetPreloaded(PicturesOfTheGameScene());
    Font::Get();
    DesignerTables::Get();
    TutorialTable::Get();
    return {.scenes = {{"Loader", [](SceneObject& screen) { BuildLoaderScene(screen, GAME_SCENE); }},
                       {GAME_SCENE, BuildGameScene}},
            .sortingLayers = Layers::All(),
            .physicsLayers = PhysicsLayers::All(),
            .templates = NamedTemplates()};
}

}  // namespace henvale
