// The house video: an egg lorry races through the countryside, and the logo drops in.

#include "core/data/AudioLibrary.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/services/HouseVideo.h"
#include "services/ads/HouseVideoPlayer.h"
#include "templates/ads/AdTemplates.h"
#include "templates/kit/Kit.h"

namespace henvale {

using namespace kit;

namespace {

/// Above flying coins and flashes.
constexpr int SORTING_ORDER = 1000;
// The last keys count back from this. The journey ends at END - 0.3, which must come after
// DEPARTURE, so the film has to last more than 4 seconds.
constexpr float END = HouseVideo::DURATION;
constexpr float ARRIVAL = 1.3f;
constexpr float DEPARTURE = 3.7f;
// Times the logo, confetti, slogan and passenger together. It must stay later than ARRIVAL + 0.1,
// the passenger's key before it.
constexpr float LOGO_LANDS = 2.1f;

void AddSky(SceneObject& film) {
    SceneObject& sun = film.AddChild("Sun").Place({-230, 440});
    Spin(Picture(sun, {.art = "brand/sun_rays"}).Object(), -40);
    Throb(Picture(sun, {.art = "brand/sun"}).Object());
    Picture(film, {.name = "NearCloud", .art = "brand/cloud_0", .at = {250, 330}});
    Picture(film, {.name = "FarCloud", .art = "brand/cloud_1", .at = {20, 500}});
}

void AddLorry(SceneObject& film) {
    SceneObject& lorry = film.AddChild("Lorry").Place({0, -238});
    // Only the body bobs. The wheels hang from the lorry itself, so they stay on the road while
    // the crates and the truck rock above them.
    SceneObject& body = lorry.AddChild("Body");
    Picture(body, {.art = "brand/egg_crate", .at = {-156, 24}});
    Picture(body, {.art = "brand/egg_crate", .at = {-54, 24}});
    // Its x is midway between the crates below: (-156 - 54) / 2 = -105. The passenger is its
    // child, so the crate's hop adds to the passenger's own.
    SceneObject& top = Picture(body, {.name = "TopCrate", .art = "brand/egg_crate", .at = {-105, 78}}).Object();
    Picture(top, {.name = "Passenger", .art = "hen/portrait_white", .at = {0, 84}});
    Picture(body, {.art = "brand/truck"});
    Bob(body, 7, 0.3f);
    for (const float axle : {-120.0f, 116.0f}) {
        Picture(lorry, {.name = axle < 0 ? "RearWheel" : "FrontWheel", .art = "brand/wheel", .at = {axle, -98}});
    }
}

SharedAnimationGraph FilmGraph() {
    // Arrives, creeps, then speeds off. The lorry's keys are -620, 0 at 1.3 s, 640 / 16 = 40 at
    // 3.7 s, and 640. The wheels' 800 and -830 keep to about 1.3 degrees for each unit driven, so
    // change distances and turns together, or the wheels seem to slide.
    const auto journey = [](float start, float end) {
        return Keys{{0, start}, {ARRIVAL, 0, Ease::OUT}, {DEPARTURE, end / 16}, {END - 0.3f, end, Ease::IN}};
    };
    // Grows from nothing to full size in 0.35 s. The logo starts at 2.1 - 0.35 = 1.75, so it is
    // full size just as the confetti turns on.
    const auto popAt = [](float time) { return Keys{{time, 0}, {time + 0.35f, 1, Ease::OUT_BACK}}; };
    static const auto graph =
        ClipGraph(Clip()
                      .X("NearCloud", {{0, 0}, {END, -200, Ease::LINEAR}})
                      .X("FarCloud", {{0, 0}, {END, -90, Ease::LINEAR}})
                      .X("Lorry", journey(-620, 640))
                      .Rotation("RearWheel", journey(800, -830))
                      .Rotation("FrontWheel", journey(800, -830))
                      .Y("TopCrate", {{ARRIVAL - 0.4f, 0}, {ARRIVAL, 46, Ease::OUT}, {ARRIVAL + 0.3f, 0, Ease::IN}})
                      .Y("Passenger", {{ARRIVAL - 0.4f, 0}, {ARRIVAL + 0.1f, 90, Ease::OUT}, {LOGO_LANDS, 0, Ease::IN}})
                      .Rotation("Passenger", {{ARRIVAL - 0.4f, 0}, {LOGO_LANDS, -360}})
                      .Scale("Logo", popAt(LOGO_LANDS - 0.35f))
                      .Active("Confetti", {{0, 0}, {LOGO_LANDS, 1, Ease::STEP}})
                      .Scale("Slogan", popAt(LOGO_LANDS + 0.4f))
                      .Scale("Maker", popAt(END - 0.85f)));
    return graph;
}

void AddFilm(SceneObject& root) {
    SceneObject& film = root.AddChild("Film");
    Picture(film, {.art = "backgrounds/countryside"});
    AddSky(film);
    Picture(film, {.name = "Maker", .art = "brand/maker_mark", .at = {0, -250}});
    AddLorry(film);
    Picture(film, {.name = "Logo", .art = "brand/logo", .size = {540, 306}, .at = {0, 270}});
    // Off until the film's step key turns it on at LOGO_LANDS.
    Emitter(film, "Confetti", Particles::Confetti(), {0, 330}).Object().SetActive(false);
    Ribbon(film, {.name = "Slogan", .text = "Fresh every day!", .tone = Tone::RED, .at = {0, 70}});
    film.Add<Animator>(FilmGraph());
}

void BuildHouseVideo(SceneObject& root) {
    root.Stretch().SetSortingLayer(Layers::TOP);
    root.SetSortingOrder(SORTING_ORDER);
    root.Add<TouchArea>();
    AddFilm(root);

    auto& player = root.Add<HouseVideoPlayer>();
    player.music = Music("houseVideo");
    constexpr Vec2 DIAL_SIZE{88, 88};
    SceneObject& dial = root.AddChild("Countdown").Pin(Anchor::TOP_RIGHT, {-20, -20}, DIAL_SIZE);
    // Three stacked discs make a ring: ink 88 wide, gold 79.2, then ink 59.84, which leaves a gold
    // band about 9.7 thick. Only the gold disc has a fill direction. Keep the order, as each disc
    // covers the middle of the one before.
    Picture(dial, {.art = "ui/circle", .color = INK, .size = DIAL_SIZE});
    player.countdownDial = Picture(dial, {.art = "ui/circle", .color = Palette::GOLD, .size = DIAL_SIZE * 0.9f});
    player.countdownDial->fill = Fill::ANTICLOCKWISE;
    Picture(dial, {.art = "ui/circle", .color = INK, .size = DIAL_SIZE * 0.68f});
    player.countdownLabel = Label(dial, {.name = "CountdownLabel", .style = Type::BUTTON, .size = DIAL_SIZE});

    player.skipButton = kit::Button(root, {.name = "SkipButton",
                                           .label = "Skip",
                                           .secondLine = "No reward",
                                           .tone = Tone::TEAL,
                                           .size = {200, 104},
                                           .at = {-120, 72},
                                           .anchor = Anchor::BOTTOM_RIGHT,
                                           .onClick = Bind(player, &HouseVideoPlayer::OnSkipPressed)})
                            .object;
    player.skipButton->SetActive(false);
}

}  // namespace

void InstallHouseVideo() {
    // Runs for each showing and builds a new player. `finish` is set only after BuildHouseVideo
    // has returned, so the builder can't rely on it.
    HouseVideo::SetPresenter([](std::function<void(AdResult)> finish) {
        Instantiate({"HouseVideo", BuildHouseVideo}).Get<HouseVideoPlayer>()->finish = std::move(finish);
    });
}

}  // namespace henvale
