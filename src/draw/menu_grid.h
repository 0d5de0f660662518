// The 16-pixel menu grid painted on the canvas: filled boxes, menu cells, menu strips, the
// status line and multi-line captions. Cell (row r, column c) spans ((c-1)*16, (r-1)*16)
// to 16 pixels further, both corners included; strip r is the full-width band of row r.
// A colour-number argument of -1 leaves the layer it colours undrawn.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/canvas.h"

namespace cc {

// Filled box between two corners, both included, in a colour value.
void fillBoxInColour(Canvas& canvas, float x1, float y1, float x2, float y2, ColourValue colour);
// The same in the colour of a colour number.
void fillBoxByNumber(Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t colour);

// Cell text: size 12, top-left at (x, y), in the current face. Nothing for an empty text.
void cellText(Canvas& canvas, const QString& text, float x, float y, std::int16_t colour);
// The corner cell (row 1, column 1); nothing at all for an empty text.
void drawCornerCell(Canvas& canvas, const QString& text, std::int16_t textColour,
                    std::int16_t fillColour);
// A menu cell; the fill is painted even for an empty text, the text over it.
void drawMenuCell(Canvas& canvas, const QString& text, std::int16_t row, std::int16_t column,
                  std::int16_t textColour, std::int16_t fillColour);

// Strip text: size 13, top-left at (x, y), in the current face. Nothing for an empty text.
void stripText(Canvas& canvas, const QString& text, float x, float y, std::int16_t colour);
// stripText at the 8-pixel column k of a row: ((k-1)*8, (row-1)*16).
void stripTextAt(Canvas& canvas, const QString& text, std::int16_t row, std::int16_t k,
                 std::int16_t colour);
// A whole-width strip with the text at its left end. Nothing for an empty text; a single
// blank gives a plain coloured strip.
void drawMenuStrip(Canvas& canvas, const QString& text, std::int16_t row, std::int16_t textColour,
                   std::int16_t backColour);
// White text on a dark-blue row 44.
void drawStatusLine(Canvas& canvas, const QString& text);

// Text in the standard face at a size in points and a colour value.
void printSizedText(Canvas& canvas, const QString& text, float x, float y, std::int16_t size,
                    ColourValue colour);
// A caption of lines separated by "%", size 10, dark blue, 15 pixels apart; an empty
// piece ends it.
void printCaptionLines(Canvas& canvas, const QString& text, float x, float y);

}  // namespace cc
