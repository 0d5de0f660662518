// The English weekday labels of the calendar header as block files DATA\YE1.EXZ ..
// DATA\YE4.EXZ, one file per calendar size, rendered from an installed font.
#pragma once

#include <QByteArray>
#include <QPoint>

namespace cc {

// Where the calendar draws all seven blocks of the file for size s (1..4), relative to the
// top-left of the grid of days (gridX, gridY): every block's stored origin lands there.
QPoint weekdayHeaderOrigin(int size);

// The bytes of the weekday file for calendar size 1..4: blocks 1..7 are SUN .. SAT, each
// centred over its column of 20 * size pixels, all sharing the header's top-left as their
// origin. Empty for another size or when the font "IPAPGothic" is not installed. Needs a
// QGuiApplication.
QByteArray makeWeekdayBlockFile(int size);

}  // namespace cc
