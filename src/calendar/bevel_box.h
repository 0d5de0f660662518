// The bevelled gradient box: a two-colour gradient inside a raised frame, and the pieces
// it is made of. The calendar, the button-text tool and the palette swatches draw it.
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/studio.h"

namespace cc {

// Gradient on the rectangle shrunk by IW on every side, then the raised frame on the outer
// rectangle; nothing at all when IW <= 0.
void BEVEL_NIJIBOX(Studio& studio, std::int16_t IW, std::int16_t JSHI, float x1, float y1, float x2,
                   float y2, ColourValue LS, ColourValue LF);

// Gradient fill from LS to LF: JSHI 0 left to right in columns, 1 top to bottom in rows.
// LS = -1 draws nothing; LS = LF is one filled box; another direction is fatal.
void NIJIBOX(Studio& studio, std::int16_t JSHI, float x1, float y1, float x2, float y2,
             ColourValue LS, ColourValue LF);

// Raised frame IW pixels wide on the rounded, ordered corners: light left and top, dark
// right and bottom, then the black lines of FRAME_LINES. The interior is left untouched.
void BEVEL_FRAME(Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t IW);

// Black outer outline, black outline inset by IW, and the four corner mitres.
void FRAME_LINES(Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t IW);

// Red, green and blue of a colour value; all three are -1 for -1 (no colour).
void RGB_PARTS(ColourValue c, int& r, int& g, int& b);

// A colour component limited to 0..255.
constexpr int CLAMP_255(int v) {
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// Puts the corners in order: x1 <= x2, then y1 <= y2.
void RECT_ORDER(float& x1, float& y1, float& x2, float& y2);

}  // namespace cc
