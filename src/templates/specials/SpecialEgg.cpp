/*
 * Turns the given object into a special egg, with its behaviour, marker and button on the root and
 * the visible parts under an animated entrance child. The root is switched off first, so the
 * half-built egg is not active during assembly. A press reaches the behaviour, while the button's
 * tap callback plays the opening sound.
 */
#include "templates/specials/SpecialTemplates.h"

#include "core/data/AudioLibrary.h"
#include "farm/specials/SpecialEggBehaviour.h"
#include "templates/kit/Kit.h"
#include "ui/audio/AudioController.h"
#include "ui/hud/NotificationsMarkerBehaviour.h"

namespace henvale {

SpecialEggBehaviour& BuildSpecialEgg(SceneObject& root) {
    root.SetActive(false);
    root.tag = SpecialEggBehaviour::TAG;
    auto& egg = root.Add<SpecialEggBehaviour>();
    egg.blueEgg = Sprite("produce/special_egg_blue");
    egg.redEgg = Sprite("produce/special_egg_red");
    egg.yellowEgg = Sprite("produce/special_egg_yellow");
    root.Add<NotificationsMarkerBehaviour>().appearSound = Sound("specialEggAppear");

    SceneObject& entrance = root.AddChild("Entrance");
    kit::PopIn(entrance);
    egg.buttonImage = kit::Picture(entrance, {.name = "Glow", .art = "ui/glow", .size = {170, 170}});
    kit::Rays(egg.buttonImage->Object(), 220, kit::Palette::WHITE);

    egg.eggImage = kit::Picture(entrance, {.name = "Egg", .size = {92, 108}});
    SceneObject& shell = egg.eggImage->Object();
    kit::Wiggle(shell, 1.5f);
    kit::Emitter(shell, "Twinkles", kit::Particles::Twinkles({120, 130}, 5));

    // Only the egg catches touches, so that a hidden one cannot be opened.
    egg.eggImage->touchable = true;
    egg.eggImage->touchInsets = Insets::All(-8);
    auto& button = root.Add<Button>();
    button.onClick = Bind(egg, &SpecialEggBehaviour::OnEggPressed);
    // The sound is looked up once, while building, and the callback carries the result with it.
    button.onTapped = [sound = Sound("specialEggOpen")] { PlaySound(sound); };
    return egg;
}

}  // namespace henvale
