// The small calendar preview at the lower right of the idle screen.
#pragma once

#include "platform/studio.h"

namespace cc {

// Clears the box (695, 380)-(1024, 768) and shows the stored month there (showMonth, so
// what preparing it finds is told); with the year or the month not set (0) the box stays
// empty, without a word.
void showPreview(Studio& studio);

}  // namespace cc
