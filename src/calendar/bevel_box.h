// The bevelled gradient box: a two-colour gradient inside a raised frame, and the pieces
// it is made of. The calendar, the button-text tool and the palette swatches draw it.
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/dialogs.h"

namespace cc {

// Gradient on the rectangle shrunk by IW on every side, then the raised frame on the outer
// rectangle; nothing at all when IW <= 0.
void bevelGradientBox(Canvas& canvas, std::int16_t frameWidth, std::int16_t fillDirection, float x1,
                      float y1, float x2, float y2, ColourValue startColour, ColourValue endColour);

// Gradient fill from LS to LF: fillDirection 0 left to right in columns, 1 top to bottom in rows.
// LS = -1 draws nothing; LS = LF is one filled box. Another direction draws nothing: the
// caller checks it first with requireFillDirection.
void gradientBox(Canvas& canvas, std::int16_t fillDirection, float x1, float y1, float x2, float y2,
                 ColourValue startColour, ColourValue endColour);

// A direction other than 0 or 1 between two colours that make a gradient is the caller's
// fault: the stop message "Sub gradientBox <n>", then the program ends. A box of one colour or
// without a start colour takes any direction.
void requireFillDirection(Dialogs& dialogs, std::int16_t fillDirection, ColourValue startColour,
                          ColourValue endColour);

// Which colour the top-right pixel of each ring of a raised frame gets: the calendar, the
// button and the thumbnails paint the dark edges last (dark corner); the pasted picture's
// frame paints its light outline first and leaves that pixel light.
enum class FrameCorner { Dark, Light };

// The raised frame IW pixels wide on the rounded, ordered corners: light left and top, dark
// right and bottom, then the black lines of frameLines. The interior is left untouched.
void raisedFrame(Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t frameWidth,
                 FrameCorner topRight = FrameCorner::Dark);

// Black outer outline, black outline inset by IW, and the four corner mitres.
void frameLines(Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t frameWidth);

}  // namespace cc
