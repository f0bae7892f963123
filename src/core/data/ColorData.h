/*
 * Holds one colour in a plain struct without behaviour.
 */
#pragma once

#include "platform/math/Color.h"

namespace henvale {

struct ColorData {
    Color color;
};

}  // namespace henvale
