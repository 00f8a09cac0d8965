#pragma once
// Everything a screen uses: forms, controls, the grid, pictures, message
// boxes, timers and the rest of the run.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/picture.h"
#include "platform/forms/runtime.h"
