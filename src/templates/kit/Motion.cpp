/*
 * Turns a few numbers into looping or one-shot clips, played by an animator that is added to the
 * object. Expiry and bouncing use components of their own.
 */
#include "templates/kit/Motion.h"

#include <cmath>

#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/math/Math.h"

namespace henvale::kit {

namespace {

constexpr float POP_SECONDS = 0.28f;

}  // namespace

class Lifespan final : public Component {
public:
    explicit Lifespan(float seconds) : _seconds(seconds) {}

private:
    void Start() override {
        After(_seconds, [this] { Object().Destroy(); });
    }

    float _seconds;
};

void Animate(SceneObject& object, const Clip& clip) {
    object.Add<Animator>(ClipGraph(clip), Animator::Posing::COSMETIC);
}

void PopIn(SceneObject& object, float delay) {
    // A delay of 0.5 keeps the object at nothing for half a second and has it full-sized at 0.78;
    // the easing overshoots 1 on the way.
    Animate(object, Clip().Scale(Clip::SELF, {{delay, 0}, {delay + POP_SECONDS, 1, Ease::OUT_BACK}}));
}

void Bob(SceneObject& object, float height, float period) {
    Animate(object, Clip().Loop().Y(Clip::SELF, Keys::Swing(-height / 2, height / 2, period)));
}

void Wiggle(SceneObject& object, float period) {
    // The shake is over after 0.54 seconds and `Lasting` pads the loop, so the default period of
    // 2.4 leaves 1.86 of rest.
    const Keys shake{{0, 0}, {0.08f, 9}, {0.2f, -9}, {0.32f, 6}, {0.44f, -3}, {0.54f, 0}};
    Animate(object, Clip().Loop().Lasting(period).Rotation(Clip::SELF, shake));
}

void Throb(SceneObject& object, float amount, float period) {
    Animate(object, Clip().Loop().Scale(Clip::SELF, Keys::Swing(1, 1 + amount, period)));
}

void Spin(SceneObject& object, float degreesPerSecond) {
    // The speed sets the length of the loop and its sign the direction: -90 takes 4 seconds to
    // reach -360. Zero gives no finite length, so it must not be passed.
    const Keys turn{{0, 0},
                    {FULL_TURN / std::abs(degreesPerSecond), std::copysign(FULL_TURN, degreesPerSecond), Ease::LINEAR}};
    Animate(object, Clip().Loop().Rotation(Clip::SELF, turn));
}

void Expire(SceneObject& object, float seconds) {
    object.Add<Lifespan>(seconds);
}

TransformBounce& Bounce(SceneObject& object, float peak, float seconds) {
    auto& bounce = object.Add<TransformBounce>();
    bounce.bounceCurve = {{0, 1}, {0.3f, peak, Ease::OUT}, {1, 1, Ease::OUT_BACK}};
    bounce.duration = seconds;
    return bounce;
}

}  // namespace henvale::kit
