#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace henvale {

/// An answer that a service awaits from something on screen. Only the first answer counts, and a screen that goes
/// away without giving one is noticed, so the service is never left waiting.
template <class Answer>
class Reply {
public:
    /// The function that gives the answer.
    std::function<void(Answer)> Sender() const {
        return [answer = _answer](Answer given) {
            if (!*answer) *answer = given;
        };
    }

    const std::optional<Answer>& Given() const { return *_answer; }
    /// No answer was given, and no sender is left to give one.
    bool IsAbandoned() const { return !*_answer && _answer.use_count() == 1; }

private:
    std::shared_ptr<std::optional<Answer>> _answer = std::make_shared<std::optional<Answer>>();
};

}  // namespace henvale
