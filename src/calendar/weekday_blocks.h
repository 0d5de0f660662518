// The English weekday labels of the calendar header as block files DATA\YE1.EXZ ..
// DATA\YE4.EXZ, one file per calendar size, rendered from an installed font.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <array>

#include "platform/canvas.h"
#include "platform/colour.h"

namespace cc {

// Where the calendar draws all seven blocks of the file for size s (1..4), relative to the
// top-left of the grid of days (gridX, gridY): every block's stored origin lands there.
QPoint weekdayHeaderOrigin(int size);

// The bytes of the weekday file for calendar size 1..4: blocks 1..7 are SUN .. SAT, each
// centred over its column of 20 * size pixels, all sharing the header's top-left as their
// origin. Empty for another size or when the font "IPAPGothic" is not installed. Needs a
// QGuiApplication.
QByteArray makeWeekdayBlockFile(int size);

// The English weekday labels of calendar size 1..4 drawn k times as large as the glyph file
// holds them: from the same font and lettering the file was made from, at k times its pixel
// size and spacing, anti-aliased like every other text. Label i (0 SUN, in colours[i]) is
// centred over the column of its weekday, 20 * size * k pixels wide, for weeks that start
// on weekStart (0 Sunday), its baseline (5 * size - 1) * k above gridY, where the file's
// labels stand at k = 1. False, with nothing drawn, when the font is not installed or the
// size has no file.
bool drawWeekdayLabels(Canvas& canvas, int size, float k, float gridX, float gridY,
                       const std::array<ColourValue, 7>& colours, int weekStart = 0);

}  // namespace cc
