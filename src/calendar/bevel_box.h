// The bevelled gradient box: a two-colour gradient inside a raised frame, and the pieces
// it is made of. The calendar, the button-text tool and the palette swatches draw it.
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/outcome.h"

namespace cc {

// Gradient on the rectangle shrunk by the frame width on every side, then the raised frame on
// the outer rectangle; nothing at all for a frame width of 0 or less.
void bevelGradientBox(Canvas& canvas, std::int16_t frameWidth, std::int16_t fillDirection, float x1,
                      float y1, float x2, float y2, ColourValue startColour, ColourValue endColour);

// Gradient fill from the start to the end colour: fillDirection 0 left to right in columns,
// 1 top to bottom in rows. No start colour (-1) draws nothing; equal colours are one filled
// box. Another direction draws nothing: the flow checks it first with checkFillDirection.
void gradientBox(Canvas& canvas, std::int16_t fillDirection, float x1, float y1, float x2, float y2,
                 ColourValue startColour, ColourValue endColour);

// A direction other than 0 or 1 between two colours that make a gradient is a fault that
// ends the program, told as "Sub NIJIBOX <n>". A box of one colour or without a start colour
// takes any direction.
Outcome checkFillDirection(std::int16_t fillDirection, ColourValue startColour,
                           ColourValue endColour);

// Which colour the top-right pixel of each ring of a raised frame gets: the calendar, the
// button and the thumbnails paint the dark edges last (dark corner); the pasted picture's
// frame paints its light outline first and leaves that pixel light.
enum class FrameCorner { Dark, Light };

// The raised frame, frameWidth pixels wide, on the rounded, ordered corners: light left and top,
// dark right and bottom, then the black lines of frameLines. The interior is left untouched.
void raisedFrame(Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t frameWidth,
                 FrameCorner topRight = FrameCorner::Dark);

// Black outer outline, black outline inset by the frame width, and the four corner mitres.
void frameLines(Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t frameWidth);

}  // namespace cc
