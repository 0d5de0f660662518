// Contrast between two colours as the usual measure of readable text has it: the relative
// luminance of sRGB colours and the ratio (L1 + 0.05) / (L2 + 0.05), from 1:1 to 21:1.
#pragma once

#include "platform/colour.h"

namespace cc {

// Body text reads well from this ratio on; large text and marks from the lower one.
inline constexpr double kReadableContrast = 4.5;
inline constexpr double kLeastContrast = 3.0;

// 0 (black) .. 1 (white).
double relativeLuminance(ColourValue c);

// The lighter colour's luminance plus 0.05 over the darker one's; the same either way round.
double contrastRatio(ColourValue a, ColourValue b);

}  // namespace cc
