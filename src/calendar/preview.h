// The small calendar preview at the lower right of the idle screen.
#pragma once

#include "platform/studio.h"

namespace cc {

void CALE_PREVIEW(Studio& studio);

}  // namespace cc
