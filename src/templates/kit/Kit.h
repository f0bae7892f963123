#pragma once

// The whole UI kit, which every screen is built of.

#include "core/data/AudioLibrary.h"
#include "templates/kit/Basics.h"
#include "templates/kit/Buttons.h"
#include "templates/kit/Dialog.h"
#include "templates/kit/Indicators.h"
#include "templates/kit/Lists.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Particles.h"
#include "templates/kit/Theme.h"
#include "ui/Layers.h"
