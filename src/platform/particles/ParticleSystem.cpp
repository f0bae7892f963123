/*
 * Keeps a window of emission and turns it into particles only when needed. Playing and stopping
 * set the window, CatchUp records the births that have come due since the last call, and Draw asks
 * ParticleAt for the pose of each record at the present time. Play, Stop, Clear and IsAlive treat
 * this system first and then those below it, through the variants that end in Alone. Update runs
 * only to notice the end of an effect that has something to do when done.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/device/Random.h"
#include "platform/graphics/Painter.h"
#include "platform/particles/ParticleFlight.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {
namespace {

using WhenDone = ParticleSettings::WhenDone;

// Goes depth first and passes through objects without a system. The object itself is not visited,
// so callers deal with it separately.
template <class Visit>
void ForEachSystemBelow(const SceneObject& object, const Visit& visit) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (auto* system = object.Child(i).Get<ParticleSystem>()) visit(*system);
        ForEachSystemBelow(object.Child(i), visit);
    }
}

/// Calls `happen(time)` for the events at 0, `interval`, 2 * `interval` and so on that lie from `from` to `to` and are
/// not among the `done` first ones. Those before `from` are skipped for good.
template <class Happen>
void RunSchedule(int& done, double interval, double from, double to, Happen happen) {
    // With an interval of 0.5 and `from` at 1.2, `done` rises to 3 and the next event is at 1.5. A
    // negative `from` leaves it as it is.
    done = std::max(done, static_cast<int>(std::ceil(from / interval)));
    for (; done * interval <= to; ++done) happen(done * interval);
}

}  // namespace

void ParticleSystem::Awake() {
    // Seeds count up from a random start, so that systems with equal settings do not spray alike.
    _nextSeed = Decor::Range(0, std::numeric_limits<int>::max());
    SetUpdating(false);
    if (settings.whenDone != WhenDone::DESTROY) return;
    // So that a part of the effect that is moved elsewhere in the tree still ends.
    ForEachSystemBelow(Object(), [](ParticleSystem& part) { part.settings.whenDone = WhenDone::DESTROY; });
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) PlayAlone();
}

void ParticleSystem::OnDisable() {
    // Has to come before the clearing, whose CatchUp would otherwise still work through the births
    // that are due.
    _playing = false;
    ClearAlone();
    SetUpdating(false);
}

void ParticleSystem::Update() {
    if (IsAlive()) return;
    // Switched off first, so that the end is acted on once for each time the effect plays.
    SetUpdating(false);
    if (settings.whenDone == WhenDone::DESTROY) Object().Destroy();
    if (settings.whenDone == WhenDone::DEACTIVATE) Object().SetActive(false);
}

void ParticleSystem::Play() {
    PlayAlone();
    ForEachSystemBelow(Object(), [](ParticleSystem& system) { system.PlayAlone(); });
}

void ParticleSystem::Stop() {
    StopAlone();
    ForEachSystemBelow(Object(), [](ParticleSystem& system) { system.StopAlone(); });
}

void ParticleSystem::Clear() {
    ClearAlone();
    ForEachSystemBelow(Object(), [](ParticleSystem& system) { system.ClearAlone(); });
}

bool ParticleSystem::IsAlive() const {
    bool alive = IsAliveAlone();
    if (!alive) ForEachSystemBelow(Object(), [&alive](ParticleSystem& system) { alive |= system.IsAliveAlone(); });
    return alive;
}

bool ParticleSystem::IsEmitting() const {
    // The delay counts as emitting too, so playing again during it does not start it over. The end
    // is included because a lone burst has a window of no length.
    return _playing && Time::Now() <= _emissionEnd;
}

void ParticleSystem::Emit(int count) {
    if (!Object().IsActive() || count <= 0) return;
    // Also drops dead particles, which would pile up if a system emitted again and again without
    // being drawn.
    CatchUp();
    Spawn(Time::Now(), count);
    _aliveUntil = Time::Now() + settings.lifetime.max;
    SetUpdating(settings.whenDone != WhenDone::NOTHING);
}

void ParticleSystem::PlayAlone() {
    if (!Object().IsActive()) return;
    if (!IsEmitting()) {
        // Settles the previous emission while its start and counters still stand: its last births
        // are recorded and `_aliveUntil` covers them.
        StopAlone();
        _playing = true;
        _emissionStart = Time::Now() + settings.delay;
        _burstsMade = _steadyBirthsMade = 0;
    }
    // Without a rate there is nothing to emit after the burst, so the window closes as it opens.
    const double length = settings.rate > 0 ? settings.duration : 0;
    _emissionEnd = settings.loop ? std::numeric_limits<double>::infinity() : _emissionStart + length;
    SetUpdating(settings.whenDone != WhenDone::NOTHING);
}

void ParticleSystem::StopAlone() {
    if (!_playing) return;
    // Must run before `_playing` is cleared, or births due since the last drawing would be lost.
    CatchUp();
    _playing = false;
    const double lastBirth = std::min(Time::Now(), _emissionEnd);
    // An emission stopped during its delay has borne nothing and must not prolong the system's
    // life.
    if (lastBirth >= _emissionStart) _aliveUntil = std::max(_aliveUntil, lastBirth + settings.lifetime.max);
}

void ParticleSystem::ClearAlone() {
    // A finished emission would otherwise keep IsAliveAlone true for another longest lifetime,
    // though its particles are gone.
    if (Time::Now() >= _emissionEnd) _playing = false;
    // Counts the births up to now as made, so that those just cleared do not turn up again at the
    // next drawing.
    CatchUp();
    _particles.clear();
    _aliveUntil = 0;
}

bool ParticleSystem::IsAliveAlone() const {
    // An upper bound, as it takes the longest lifetime for every particle. A loop that plays has
    // no end and stays alive.
    return Time::Now() < _aliveUntil || (_playing && Time::Now() < _emissionEnd + settings.lifetime.max);
}

void ParticleSystem::CatchUp() {
    // Nothing born earlier can still live. Particles with a shorter life stay in the list until
    // then, and Draw skips them.
    const double oldestBirth = Time::Now() - settings.lifetime.max;
    std::erase_if(_particles, [oldestBirth](const Particle& particle) { return particle.birth <= oldestBirth; });
    if (!_playing) return;

    const double from = oldestBirth - _emissionStart;
    // Negative during the delay, so that not even the event at 0 takes place.
    const double to = std::min(Time::Now(), _emissionEnd) - _emissionStart;
    if (settings.burst > 0) {
        // A cycle of no length would make the schedule divide by zero.
        constexpr double SHORTEST_CYCLE = 0.01;
        const double cycle = std::max<double>(settings.duration, SHORTEST_CYCLE);
        // Without a loop the limit of 0 leaves just the first burst.
        RunSchedule(_burstsMade, cycle, from, settings.loop ? to : std::min(to, 0.0),
                    [this](double time) { Spawn(_emissionStart + time, settings.burst); });
    }
    if (settings.rate > 0) {
        // At a rate of 10, a first call 0.25 seconds after the start bears three particles, at 0,
        // 0.1 and 0.2. Each keeps its due time as its birth, so the spacing does not depend on the
        // frame rate.
        RunSchedule(_steadyBirthsMade, 1.0 / settings.rate, from, to,
                    [this](double time) { Spawn(_emissionStart + time, 1); });
    }
}

void ParticleSystem::Spawn(double birth, int count) {
    const Vec2 origin = settings.space == Settings::Space::SCREEN ? Object().ScreenPosition() : Vec2{};
    for (int i = 0; i < count; ++i) _particles.push_back({birth, _nextSeed++, origin});
}

void ParticleSystem::Draw(Painter& painter, const DrawItem& item) {
    CatchUp();
    if (_particles.empty()) return;

    _sprites.clear();
    for (const std::string& id : settings.sprites) _sprites.emplace_back(id);
    // Gives index 0 something to refer to when the settings name no sprites.
    if (_sprites.empty()) _sprites.emplace_back();

    const double now = Time::Now();
    const float scale = item.toScreen.yAxis.Length();
    for (const Particle& particle : _particles) {
        const auto pose = ParticleAt(settings, particle.seed, static_cast<float>(now - particle.birth));
        if (!pose) continue;

        Affine emitter = item.toScreen;
        // Only the place is frozen at birth; turn and scale still follow the object.
        if (settings.space == Settings::Space::SCREEN) emitter.origin = particle.origin;
        // Applied on the screen, after the mapping, so that particles fall straight down even from
        // a turned object.
        emitter.origin.y -= pose->fall * scale;

        const Sprite sprite = _sprites[pose->sprite];
        const float longerSide = std::max(sprite.Size().x, sprite.Size().y);
        // Scales the longer side to 1: a picture of 200 by 100 becomes 1 by 0.5. One without a
        // size is drawn square.
        const Vec2 shape = longerSide > 0 ? sprite.Size() / longerSide : Vec2::All(1);
        painter.Quad(sprite, emitter * Affine::From(pose->position, pose->rotation, Vec2::All(1)),
                     Rect::Around({}, shape * pose->size), pose->color * color);
    }
}

}  // namespace henvale
