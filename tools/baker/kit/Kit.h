#pragma once

/// Everything that a recipe draws with. Lengths are pixels; angles are degrees, clockwise, 0 pointing right.

#include "kit/Bakery.h"
#include "kit/Chance.h"
#include "kit/Emoji.h"
#include "kit/Lettering.h"
#include "kit/Ornaments.h"
#include "kit/Palette.h"
#include "kit/Plates.h"
#include "kit/Scenery.h"

#include <cmath>
