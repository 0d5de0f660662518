// The studio without a window moved down to platform/ so the window's saves draw their
// large pictures with one too.
#pragma once

#include "platform/headless_studio.h"
