#pragma once

#include <functional>
#include <vector>

namespace henvale {

/// Calls that a service makes later, as a remote one would.
class CallQueue {
public:
    /// Even with no delay, the call waits for the next Update.
    void Post(std::function<void()> call, double delay = 0) { _calls.push_back({std::move(call), _now + delay}); }
    void Update(double seconds);
    /// The seconds that have passed in all updates.
    double Now() const { return _now; }

private:
    struct Call {
        std::function<void()> run;
        double due;
    };

    std::vector<Call> _calls;
    double _now = 0;
};

}  // namespace henvale
