// Box colours taken from the calm part of the background and made dark enough that every
// text of the calendar reads on them.
#pragma once

#include <QImage>
#include <QRect>

#include "calendar/calendar_draw.h"

namespace cc {

// The light blue Saturdays take when they have a colour of their own, readable on any box
// readableBoxColours makes.
inline constexpr ColourValue kReadableSaturday = colourFromParts(128, 170, 255);

// The colour most of the area's pixels share (counted in 16 steps a component), as their mean.
ColourValue dominantColour(const QImage& picture, const QRect& area);

struct BoxColours {
  ColourValue start, end;
};

// The dominant colour darkened, keeping its hue, until the calendar's text colours and
// kReadableSaturday reach kReadableContrast against it (start) and against a darker shade of
// it (end), so along the whole gradient.
BoxColours readableBoxColours(ColourValue dominant,
                              const TextColours& texts = calendarTextColours());

}  // namespace cc
