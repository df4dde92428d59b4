#pragma once

// Everything that a screen is built from.

#include "scenes/kit/controls.h"
#include "scenes/kit/dialogs.h"
#include "scenes/kit/pieces.h"
