#pragma once

namespace henvale {

namespace Time {

inline constexpr float FIXED_STEP = 0.02f;
/// A longer frame counts as this long on the scene's clock.
inline constexpr double LONGEST_FRAME = 1.0 / 3;

/// Seconds since the scene loaded. Stands still in the background.
double Now();
/// The scene seconds that this frame covers.
float Delta();
/// Real seconds since the app started, background included.
double SinceStartup();

}  // namespace Time

/// A lockout on scene time, such as a button's guard against a double press.
class Cooldown {
public:
    bool IsRunning() const { return Time::Now() < _end; }
    void Restart(double seconds) { _end = Time::Now() + seconds; }
    void Stop() { _end = 0; }

    /// Starts the lockout unless it runs already; true when it did.
    bool TryStart(double seconds) {
        if (IsRunning()) return false;
        Restart(seconds);
        return true;
    }

private:
    double _end = 0;
};

}  // namespace henvale
