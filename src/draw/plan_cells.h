// The plan of the year on the idle screen: twelve small month cells under the copyright
// line, each planned month with a thumbnail of its photo.
#pragma once

#include <QPointF>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

#include "platform/studio.h"

namespace cc {

// Where the cells stand: two rows of six, January top left, between the copyright line,
// the output size, the paste picture's area and the palette.
inline constexpr QRect kPlanCells(252, 642, 6 * 29, 2 * 30);
// The caption naming the year, right of the copyright line (whose label reaches x 368).
inline constexpr QRect kPlanCaption(372, 624, 54, 16);

// The cells and the caption's place cleared to the window's colour.
void clearPlanArea(Canvas& canvas);

// The month (1..12) of the cell pressed; none for a press beside the cells.
std::optional<int> planCellAt(QPointF press);

// The cells of the year: a month whose photo is given is planned (framed, with its
// thumbnail decoded off the event thread), the others show their number only. The caption
// over them names the year.
void drawPlanCells(Studio& studio, int year, const std::array<QString, 12>& photos);

}  // namespace cc
