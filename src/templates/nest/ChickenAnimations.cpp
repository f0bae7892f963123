/*
 * Describes how the hen and her hatching egg move, as two graphs of layered clips. Small functions
 * make the clips by naming parts of the rig and giving them keys, which count from the pose in
 * which the rig was built. The builders at the end sort the clips into layers, and join them by
 * triggers and by values such as "Touched", "StressLevel" and "hatchState" that are set from
 * outside. A later layer works on top of the earlier ones, so a tap, a shiver and a flush can all
 * show at once. A graph is built once, at its first use, and shared from then on.
 */
#include "templates/nest/ChickenAnimations.h"

#include <cmath>

#include "platform/animation/AnimationGraphBuilder.h"

namespace henvale {
namespace {

using enum Ease;

// One breath, in and out. Idling and giddiness loop after 5 breaths of 1.6 seconds, which is 8
// seconds, so their other keys have to fit in that time; the latest is at 7.3.
constexpr float BREATH_SECONDS = 1.6f;
/// Idling repeats after this many breaths.
constexpr int IDLE_BREATHS = 5;
// Both limits serve in both directions: passing one upwards brings the stronger state, and falling
// below it brings the weaker one back.
constexpr float WORRIED_STRESS = 0.35f;
constexpr float PANICKED_STRESS = 0.7f;

/// `count` swings from `from` to `to` and back.
Keys Swings(float from, float to, float period, int count) {
    std::vector<Curve::Key> keys;
    // There is a key every half period, `from` on the even ones and `to` on the odd. Breathing
    // with 1.6 seconds and 5 swings gets 11 keys from 0 to 8 seconds. The last key is an even one,
    // so the track ends where it began and loops without a jump.
    for (int half = 0; half <= 2 * count; ++half) {
        keys.push_back({static_cast<float>(half) * period / 2, half % 2 == 0 ? from : to});
    }
    return Curve(std::move(keys));
}

// Takes the ends of the art names: "happy" and "open" become "hen/eyes_happy" and "hen/beak_open".
Clip Face(const std::string& eyes, const std::string& beak) {
    return Clip().Sprite("Eyes", "hen/eyes_" + eyes).Sprite("Beak", "hen/beak_" + beak);
}

/// Swaps the folded wing for both spread ones while `spread` is 1, and beats them; 0 is level, 1 is down.
Clip& Flap(Clip& clip, const Keys& spread, const Keys& folded, const std::vector<Curve::Key>& beat) {
    // A beat of 0 turns the near wing to -15 degrees and 1 turns it to 55, so 0.7 gives -15 + 70 *
    // 0.7 = 34. The far wing gets the same angle negated, since it spreads to the other side.
    constexpr float UP = -15;
    constexpr float DOWN = 55;
    // Copies of the beat, so that both wings keep its times and easings and only the values
    // change.
    std::vector<Curve::Key> near = beat;
    std::vector<Curve::Key> far = beat;
    for (std::size_t i = 0; i < beat.size(); ++i) {
        near[i].value = UP + (DOWN - UP) * beat[i].value;
        far[i].value = -near[i].value;
    }
    // Returns the caller's own clip. Callers that made it as a local return it by value, which
    // copies it before the local goes away.
    return clip.Active("NearWing", spread)
        .Active("FarWing", spread)
        .Active("Wing", folded)
        .Rotation("NearWing", Curve(near))
        .Rotation("FarWing", Curve(far));
}

/// The wings fly open for a moment.
Clip& Flutter(Clip& clip, float seconds) {
    // A STEP key holds the value before it until its time comes, so the spread wings stay out for
    // exactly `seconds` and the folded one returns at that same moment. The times of the beat are
    // shares of `seconds`: with 0.28, the wings are highest at 0.07.
    return Flap(
        clip, {{0, 1}, {seconds, 0, STEP}}, {{0, 0}, {seconds, 1, STEP}},
        {{0, 0.7f}, {seconds * 0.25f, 0, OUT}, {seconds * 0.5f, 0.6f}, {seconds * 0.7f, 0.15f}, {seconds, 0.9f}});
}

// At rest

Clip Breathing() {
    // She grows narrower as she grows taller, which keeps her bulk about the same. All three
    // tracks have the same length, so they close the loop together.
    return Clip()
        .Loop()
        .ScaleY("Rig", Swings(1, 1.03f, BREATH_SECONDS, IDLE_BREATHS))
        .ScaleX("Rig", Swings(1, 0.99f, BREATH_SECONDS, IDLE_BREATHS))
        .Rotation("Comb", Swings(-3, 4, BREATH_SECONDS, IDLE_BREATHS));
}

// Spread over the 8 seconds are a short blink at 1.3, a look to either side from 2.2, a double
// blink at 4.1, a shake of the tail at 5.2, and a longer rest of the eyes from 6.5 to 7.3 while
// the wing ruffles. The moves start and end at 0, so breathing carries on between them.
Clip Idle() {
    const std::string open = "hen/eyes_open";
    const std::string shut = "hen/eyes_happy";
    return Breathing()
        .Sprites("Eyes", {{0, open},
                          {1.3f, shut},
                          {1.42f, open},
                          {4.1f, shut},
                          {4.2f, open},
                          {4.36f, shut},
                          {4.46f, open},
                          {6.5f, shut},
                          {7.3f, open}})
        // A hen's head moves in jerks.
        .Rotation("Head",
                  {{2.2f, 0}, {2.32f, 8, OUT_BACK}, {3, 8}, {3.12f, -6, OUT_BACK}, {3.8f, -6}, {3.95f, 0, OUT_BACK}})
        .X("Head", {{2.2f, 0}, {2.32f, -3, OUT}, {3, -3}, {3.12f, 4, OUT}, {3.8f, 4}, {3.95f, 0, OUT}})
        .Rotation("Tail", {{5.2f, 0}, {5.3f, 12}, {5.42f, -8}, {5.54f, 10}, {5.66f, -5}, {5.8f, 0}})
        .Rotation("Wing", {{6.5f, 0}, {6.7f, -14}, {6.85f, -4}, {7, -14}, {7.3f, 0}});
}

/// A mutant never quite settles after a tap.
Clip Giddy() {
    const std::string open = "hen/eyes_open";
    const std::string wink = "hen/eyes_wink";
    // The tail swings twice as fast as the head but also twice as often, 10 times 0.8 seconds, so
    // it too ends at 8.
    return Breathing()
        .Sprites("Eyes", {{0, open},
                          {1.1f, wink},
                          {2.2f, open},
                          {3.6f, "hen/eyes_happy"},
                          {3.72f, open},
                          {5.6f, wink},
                          {6.2f, open}})
        .Rotation("Head", Swings(-6, 6, BREATH_SECONDS, IDLE_BREATHS))
        .Rotation("Tail", Swings(-6, 8, BREATH_SECONDS / 2, 2 * IDLE_BREATHS));
}

// Under a finger

/// It starts half-way down, so that the very frame of the touch shows it.
Clip Squash(const std::string& eyes) {
    // The common part of the three taps. The body is at rest again by 0.29, and the clip is held
    // until 0.34, which is when the graph's AtEnd transitions leave it.
    return Face(eyes, "open")
        .ScaleX("Rig", {{0, 1.08f}, {0.07f, 1.15f, OUT}, {0.18f, 0.95f}, {0.29f, 1}})
        .ScaleY("Rig", {{0, 0.9f}, {0.07f, 0.82f, OUT}, {0.18f, 1.07f}, {0.29f, 1}})
        .Rotation("Comb", {{0, 0}, {0.07f, 16}, {0.18f, -14}, {0.29f, 0}})
        .Lasting(0.34f);
}

// The wings are folded again at 0.28, before the clip ends at 0.34; a longer flutter would be cut
// off with the wings still out.
Clip TapFlutter() {
    Clip clip = Squash("squeezed").Y("Head", {{0, -4}, {0.07f, -9}, {0.18f, 5}, {0.29f, 0}});
    return Flutter(clip, 0.28f);
}

Clip TapWink() {
    return Squash("wink")
        .Rotation("Head", {{0, 5}, {0.09f, 15, OUT}, {0.34f, 0}})
        .Rotation("Wing", {{0, -12}, {0.08f, -32}, {0.29f, 0}})
        .Rotation("Tail", {{0, 0}, {0.07f, 18}, {0.18f, -12}, {0.29f, 0}});
}

// The hop waits until 0.07, when the squash is deepest, and is highest at 0.18, when the body is
// stretched most. She seems to push herself off.
Clip TapHop() {
    return Squash("happy")
        .Y("Rig", {{0.07f, 0}, {0.18f, 13, OUT}, {0.29f, 0, IN}})
        .Rotation("Rig", {{0.07f, 0}, {0.18f, -6}, {0.32f, 0}})
        .Rotation("Head", {{0, -4}, {0.1f, -11}, {0.32f, 0}})
        .Rotation("Wing", {{0, 0}, {0.08f, -26}, {0.16f, -4}, {0.23f, -22}, {0.32f, 0}});
}

// The scales begin at 1.08 and 0.9, the same as in the first frame of a tap. All tracks share one
// period, so they stay in step and the loop closes.
Clip Held() {
    constexpr float SQUIRM = 0.36f;
    return Face("squeezed", "open")
        .Loop()
        .ScaleX("Rig", Keys::Swing(1.08f, 1.11f, SQUIRM))
        .ScaleY("Rig", Keys::Swing(0.9f, 0.87f, SQUIRM))
        .Rotation("Head", Keys::Swing(-4, 4, SQUIRM))
        .Rotation("Wing", Keys::Swing(-8, -24, SQUIRM))
        .Rotation("Tail", Keys::Swing(10, -6, SQUIRM));
}

// Sleep

constexpr float NOD_DROP = -10;
// Dozing off ends at this turn and at the drop above, and sleeping begins with them. Sharing them
// keeps the change from one clip to the other free of a jump.
constexpr float NOD_TURN = -11;

/// It has a track for all that idling moves, since it replaces that.
Clip Slumped() {
    // Holds the parts that stay still in sleep. Asleep and DozingOff add the eyes, the scales of
    // the rig, and the height and turn of the head. If idling is ever given another track, the
    // sleeping clips need one for it too, or that part would go on idling.
    return Clip()
        .Sprite("Beak", "hen/beak_closed")
        .X("Head", 0)
        .Rotation("Comb", -10)
        .Rotation("Wing", 4)
        .Rotation("Tail", 10);
}

// Starts from the last pose of DozingOff: scales of 1.03 and 0.95, and the head fully dropped and
// turned.
Clip Asleep() {
    constexpr float SNORE = 2.8f;
    return Slumped()
        .Loop()
        .Sprite("Eyes", "hen/eyes_asleep")
        .ScaleX("Rig", Keys::Swing(1.03f, 1.01f, SNORE))
        .ScaleY("Rig", Keys::Swing(0.95f, 1, SNORE))
        .Y("Head", Keys::Swing(NOD_DROP, NOD_DROP + 2, SNORE))
        .Rotation("Head", Keys::Swing(NOD_TURN, NOD_TURN + 4, SNORE));
}

/// She nods, catches herself, and gives in.
Clip DozingOff() {
    const std::string drowsy = "hen/eyes_drowsy";
    const std::string shut = "hen/eyes_asleep";
    // The head is down at 0.65, jerks almost all the way up by 0.8, and sinks for good by 1.5. The
    // eyes open again at 0.7, during the jerk, and shut at 1.15 while she is still sinking.
    return Slumped()
        .Sprites("Eyes", {{0, drowsy}, {0.45f, shut}, {0.7f, drowsy}, {1.15f, shut}})
        .ScaleX("Rig", {{0, 1}, {1.5f, 1.03f}})
        .ScaleY("Rig", {{0, 1}, {1.5f, 0.95f}})
        .Y("Head", {{0, 0}, {0.65f, NOD_DROP, IN}, {0.8f, -2, OUT}, {1.5f, NOD_DROP}})
        .Rotation("Head", {{0, 0}, {0.65f, NOD_TURN, IN}, {0.8f, 0, OUT}, {1.5f, NOD_TURN}});
}

// Moments, which play on top of whatever else she does

Clip Stirring() {
    // Has no track for the beak, so that stays as the layers below leave it.
    return Clip()
        .Sprite("Eyes", "hen/eyes_drowsy")
        .ScaleY("Rig", {{0, 0.9f}, {0.3f, 1, OUT_BACK}})
        .Rotation("Head", {{0, 0}, {0.07f, 10}, {0.16f, -8}, {0.25f, 5}, {0.36f, 0}});
}

// She lands at 0.34 and gives way to 0.9 of her height at 0.41. The wings fold at 0.42, just after
// the landing.
Clip Waking() {
    Clip clip = Face("panicked", "open")
                    .Y("Rig", {{0, 0}, {0.16f, 22, OUT}, {0.34f, 0, IN}})
                    .ScaleY("Rig", {{0, 1}, {0.14f, 1.12f}, {0.34f, 1}, {0.41f, 0.9f}, {0.55f, 1, OUT_BACK}});
    return Flutter(clip, 0.42f);
}

// The shell parts are inactive in the rig, so the clip has to switch them on as well as off. Each
// fades to nothing by the time it is switched off, the bottom at 0.3 and the top at 0.6, so
// neither vanishes suddenly. The top flies up and to the left, turning as it goes.
Clip Hatching() {
    Clip clip = Face("happy", "open")
                    .Scale("Rig", {{0, 0.45f}, {0.32f, 1, OUT_BACK}})
                    .Y("Rig", {{0, 0}, {0.22f, 24, OUT}, {0.46f, 0, IN}})
                    .Active("ShellTop", {{0, 1}, {0.6f, 0, STEP}})
                    .Y("ShellTop", {{0, 0}, {0.3f, 95, OUT}, {0.6f, 55, IN}})
                    .X("ShellTop", {{0, 0}, {0.6f, -62, LINEAR}})
                    .Rotation("ShellTop", {{0, 0}, {0.6f, 110, LINEAR}})
                    .Alpha("ShellTop", {{0.4f, 1}, {0.6f, 0}})
                    .Active("ShellBottom", {{0, 1}, {0.3f, 0, STEP}})
                    .Alpha("ShellBottom", {{0.12f, 1}, {0.3f, 0}})
                    .Lasting(0.7f);
    return Flutter(clip, 0.55f);
}

Clip Laying() {
    return Clip()
        .Sprite("Eyes", "hen/eyes_happy")
        .Y("Rig", {{0, 0}, {0.1f, 9, OUT}, {0.24f, 0, IN}})
        .ScaleY("Rig", {{0, 0.94f}, {0.1f, 1.05f}, {0.24f, 0.96f}, {0.36f, 1}})
        .Rotation("Tail", {{0, 0}, {0.08f, -22, OUT}, {0.22f, 8}, {0.36f, 0}});
}

// The feet are switched on here because the rig keeps them hidden. They paddle in opposite phase:
// one is at -55 degrees while the other is at -25.
Clip Flying() {
    constexpr float BEAT = 0.18f;
    Clip clip = Face("happy", "open")
                    .Loop()
                    .Y("Rig", Keys::Swing(22, 30, BEAT))
                    .Rotation("Rig", 10)
                    .Active("Feet", 1)
                    .Rotation("LeftFoot", Keys::Swing(-55, -25, BEAT))
                    .Rotation("RightFoot", Keys::Swing(-25, -55, BEAT))
                    .Rotation("Tail", Keys::Swing(-6, 12, BEAT))
                    .Rotation("Comb", Keys::Swing(14, -4, BEAT));
    // Plain 1 and 0 hold for the whole loop, so the wings stay spread. The beat goes down and up
    // once in 0.18 seconds, in step with the other tracks.
    return Flap(clip, 1, 0, {{0, 0}, {BEAT / 2, 1}, {BEAT, 0}});
}

// Stress

/// She shivers, and a drop runs down her brow once a loop.
Clip& Tremble(Clip& clip, float reach, float loopSeconds) {
    // A loop of 0.5 seconds holds 5 shivers. The division is rounded, since a float result just
    // under 5 would otherwise be cut to 4 and leave the shiver shorter than the loop. Loops should
    // be whole multiples of 0.1 seconds.
    constexpr float SHIVER = 0.1f;
    return clip.Loop()
        .X("Rig", Swings(-reach, reach, SHIVER, static_cast<int>(std::lround(loopSeconds / SHIVER))))
        .Active("Sweat", 1)
        .Y("Sweat", {{0, 10}, {loopSeconds, -16, IN}})
        .Alpha("Sweat", {{0, 0}, {loopSeconds * 0.2f, 1}, {loopSeconds * 0.75f, 1}, {loopSeconds, 0}});
}

Clip Worried() {
    Clip clip = Clip().Sprite("Eyes", "hen/eyes_worried");
    return Tremble(clip, 0.8f, 1);
}

Clip Panicked() {
    // Five swings of 0.1 seconds fill the half-second loop that Tremble is given below.
    Clip clip = Face("panicked", "scream").Rotation("Comb", Swings(-9, 9, 0.1f, 5));
    return Tremble(clip, 2.6f, 0.5f);
}

/// She reddens, and swells as she nears the top.
Clip Flush() {
    // The keys' times are stress levels here, not seconds. At a level of 0.5 the redness is (0.5 -
    // 0.15) / 0.7, or half, and the head is just about to swell; the whole body follows from 0.75.
    return Clip()
        .DrivenBy("StressLevel")
        .Alpha("Flush", {{0.15f, 0}, {0.85f, 1, LINEAR}})
        .Scale("Head", {{0.5f, 1}, {1, 1.14f, IN}})
        .Scale("Rig", {{0.75f, 1}, {1, 1.1f, IN}});
}

// The calls to State, From and FromAny go to the layer opened last, so their order matters. From
// the bottom up, the layers hold resting and taps, sleep, passing moments, flight, stress, and the
// flush.
SharedAnimationGraph BuildHenGraph() {
    AnimationGraphBuilder graph;
    graph.State("chick-idle", Idle()).State("held", Held()).State("giddy", Giddy());
    int tapIndex = 0;
    // A tap's number is its place in this list, and "TapIndex" has to carry that number along with
    // the trigger. A tap added here also has to be known to whatever sets "TapIndex".
    for (const Clip& tap : {TapFlutter(), TapWink(), TapHop()}) {
        const std::string name = "tap" + std::to_string(tapIndex);
        graph.State(name, tap);
        graph.FromAny(name).On("Tap").IfEquals("TapIndex", tapIndex++);
        // A touched mutant meets the conditions of all three ways out, so the narrowest comes
        // first and the one without a condition last.
        graph.From(name, "giddy").AtEnd().If("Touched").If("Mutated").Fade(0.1f);
        graph.From(name, "held").AtEnd().If("Touched").Fade(0.1f);
        graph.From(name, "chick-idle").AtEnd();
    }
    graph.From("held", "chick-idle").IfNot("Touched").Fade(0.22f, OUT_BACK);
    graph.From("giddy", "chick-idle").IfNot("Touched").Fade(0.2f);

    // The weight starts at 0, so the sleeping poses stay unseen until something outside the graph
    // raises it. No transition leads out of "asleep", so waking her also means lowering the weight
    // again.
    graph.Layer({.weight = 0}).State("asleep", Asleep()).State("dozing", DozingOff());
    graph.FromAny("dozing").On("Sleep").From("dozing", "asleep").AtEnd();

    graph.Layer({.blend = LayerBlend::ADD}).State("nothing").State("stirring", Stirring());
    // Going to sleep clears whatever moment is playing, so that a wide-eyed clip does not stay on
    // top of the sleeping one.
    graph.FromAny("stirring").On("Stir").FromAny("nothing").On("Sleep");
    // The states bear the names of their triggers, which lets one loop add all three with their
    // way back to "nothing".
    for (const auto& [trigger, clip] : {std::pair{"WakeUp", Waking()}, {"Hatch", Hatching()}, {"Lay", Laying()}}) {
        graph.State(trigger, clip).From(trigger, "nothing").AtEnd();
    }
    // Waking and hatching cut in on any moment, but laying starts only from "nothing", so it never
    // interrupts them.
    graph.FromAny("WakeUp").On("WakeUp").FromAny("Hatch").On("Hatch").From("nothing", "Lay").On("Lay");
    // A tap ends the laying early, because its happy eyes would otherwise hide the face that the
    // tap puts on.
    graph.From("Lay", "nothing").On("Tap");

    // This layer does not add but replaces, since flight has its own pose for the face, the feet
    // and the wings. "seated" has no clip and leaves the layers below as they are.
    graph.Layer({}).State("seated").State("flying", Flying());
    graph.From("seated", "flying").If("Fly").Fade(0.15f).From("flying", "seated").IfNot("Fly").Fade(0.15f, IN);

    graph.Layer({.blend = LayerBlend::ADD}).State("calm").State("worried", Worried()).State("panicked", Panicked());
    // There is no direct way between "calm" and "panicked". A level that leaps from 0 to 0.8
    // passes through "worried" on its way.
    graph.From("calm", "worried").IfAbove("StressLevel", WORRIED_STRESS);
    graph.From("worried", "calm").IfBelow("StressLevel", WORRIED_STRESS);
    graph.From("worried", "panicked").IfAbove("StressLevel", PANICKED_STRESS);
    graph.From("panicked", "worried").IfBelow("StressLevel", PANICKED_STRESS);

    // One state without transitions is enough, as the stress level itself moves through the clip.
    return graph.Layer({.blend = LayerBlend::ADD}).State("flush", Flush()).Build();
}

// The egg

Clip Rocking(float degrees, float rest) {
    // The rocking takes 0.56 seconds and dies down to 0, and `rest` is the pause before the next
    // one. A still egg stirs once in 2.56 seconds, while a bursting one has no pause.
    const Keys rock{{0, 0}, {0.1f, degrees}, {0.26f, -degrees}, {0.42f, degrees / 2}, {0.56f, 0}};
    return Clip().Loop().Rotation("Shell", rock).Lasting(0.56f + rest);
}

SharedAnimationGraph BuildHatchingEggGraph() {
    // These count in "hatchState", not in seconds. The first crack also starts the rocking and the
    // last one the bursting; the second changes only the picture.
    constexpr float FIRST_CRACK = 1.2f;
    constexpr float SECOND_CRACK = 2.6f;
    constexpr float LAST_CRACK = 3.9f;
    // The egg falls for 0.18 seconds, is flattest at 0.25 and has its shape back at 0.45. It then
    // lies still until 0.9 before the graph moves on.
    const Clip dropping = Clip()
                              .Y("Shell", {{0, 46}, {0.18f, 0, IN}})
                              .ScaleX("Shell", {{0, 0.85f}, {0.18f, 0.95f}, {0.25f, 1.15f}, {0.45f, 1, OUT_BACK}})
                              .ScaleY("Shell", {{0, 0.95f}, {0.18f, 1.08f}, {0.25f, 0.84f}, {0.45f, 1, OUT_BACK}})
                              .Lasting(0.9f);
    // Driven by "hatchState": at 1 there is no crack, at 2 the first picture shows, and at 3 the
    // second.
    const Clip cracking = Clip()
                              .DrivenBy("hatchState")
                              .Active("Crack", {{0, 0}, {FIRST_CRACK, 1, STEP}})
                              .Sprites("Crack", {{0, "hen/hatch_crack_1"},
                                                 {SECOND_CRACK, "hen/hatch_crack_2"},
                                                 {LAST_CRACK, "hen/hatch_crack_3"}});
    const Clip knocked = Clip()
                             .Rotation("Shell", {{0, -7}, {0.08f, 9}, {0.17f, -5}, {0.26f, 0}})
                             .ScaleX("Shell", {{0, 1.1f}, {0.26f, 1, OUT_BACK}})
                             .ScaleY("Shell", {{0, 0.88f}, {0.26f, 1, OUT_BACK}});

    AnimationGraphBuilder graph;
    graph.State("still", Rocking(2, 2))
        .State("dropping", dropping)
        .State("rocking", Rocking(6, 0.7f))
        .State("bursting", Rocking(11, 0));
    // A drop ends in "still" whatever the state of hatching. An egg that is already past the first
    // crack goes on from there to "rocking", and past the last one to "bursting".
    graph.FromAny("dropping").On("Drop").From("dropping", "still").AtEnd();
    graph.From("still", "rocking").IfAbove("hatchState", FIRST_CRACK).Fade(0.1f);
    graph.From("rocking", "bursting").IfAbove("hatchState", LAST_CRACK).Fade(0.1f);
    // The cracks have a layer of their own, so they show the right picture during a drop as well.
    graph.Layer({}).State("cracking", cracking);
    // "knocked" needs no way back, because its clip ends at no turn and full scale, which adds
    // nothing to the rocking below.
    graph.Layer({.blend = LayerBlend::ADD}).State("untouched").State("knocked", knocked).FromAny("knocked").On("Tap");
    return graph.Build();
}

}  // namespace

SharedAnimationGraph HenGraph() {
    // A static local is built at the first call, and later calls hand out the same graph, so a new
    // hen costs no new clips.
    static const SharedAnimationGraph graph = BuildHenGraph();
    return graph;
}

SharedAnimationGraph HatchingEggGraph() {
    static const SharedAnimationGraph graph = BuildHatchingEggGraph();
    return graph;
}

}  // namespace henvale
