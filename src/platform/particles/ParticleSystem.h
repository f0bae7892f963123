#pragma once

#include <cstdint>

#include "platform/graphics/Sprite.h"
#include "platform/particles/ParticleSettings.h"
#include "platform/scene/Graphic.h"

namespace henvale {

/// Sprays pictures from its object; one to an object. A particle's whole flight follows from its birth time and its
/// seed, so a system that is not drawn does no work. Deactivating the object stops and clears it.
class ParticleSystem final : public Graphic {
public:
    using Settings = ParticleSettings;

    explicit ParticleSystem(Settings particleSettings) : settings(std::move(particleSettings)) {}

    Settings settings;

    // These four include the systems below this object.

    /// Starts emitting, unless it emits already or is inactive.
    void Play();
    /// Stops emitting. The particles live out their time.
    void Stop();
    /// Removes the particles. Emission goes on.
    void Clear();
    /// Whether it emits, or a particle may still be alive. Drawing has no bearing on it.
    bool IsAlive() const;

    bool IsEmitting() const;
    /// Adds particles at once.
    void Emit(int count);
    /// Tints the particles, also those already in flight.
    void SetStartColor(Color startColor) { color = startColor; }

    void Draw(Painter& painter, const DrawItem& item) override;

private:
    struct Particle {
        double birth;
        std::uint32_t seed;
        Vec2 origin;  ///< Where the object was on the screen.
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PlayAlone();
    void StopAlone();
    void ClearAlone();
    bool IsAliveAlone() const;
    void CatchUp();
    void Spawn(double birth, int count);

    std::vector<Particle> _particles;
    std::vector<Sprite> _sprites;
    double _emissionStart = 0;
    double _emissionEnd = 0;
    double _aliveUntil = 0;  ///< For the particles of `Emit` and of earlier emissions.
    int _burstsMade = 0;
    int _steadyBirthsMade = 0;
    std::uint32_t _nextSeed = 0;
    bool _playing = false;
};

}  // namespace henvale
