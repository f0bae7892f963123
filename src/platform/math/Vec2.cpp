/*
 * Computes the Euclidean length, the one vector operation that is not constexpr.
 */
#include "platform/math/Vec2.h"

#include <cmath>

namespace henvale {

float Vec2::Length() const {
    return std::sqrt(x * x + y * y);
}

}  // namespace henvale
