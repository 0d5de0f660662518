// The PNG writer moved down to platform/ so the window's saves use it too.
#pragma once

#include "platform/png_encoder.h"
