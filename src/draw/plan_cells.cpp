/*
 * Draws the year's plan as twelve month cells in two rows of six, and maps a press back to its
 * month. Each planned month gets a framed cell with a thumbnail in its own pending area, so a late
 * decode lands only in its cell; unplanned months drop any pending decode.
 */
#include "draw/plan_cells.h"

#include <cmath>

#include "draw/menu_grid.h"
#include "draw/palette.h"
#include "draw/picture_info.h"

namespace cc {
namespace {

constexpr int kCellWidth = 29, kCellHeight = 30;
// The thumbnail's place in a cell, the number's strip under it.
constexpr int kThumbWidth = 25, kThumbHeight = 15;

// Month 7: i = 6, column 0, row 1, at (252, 672).
QRect cellRect(int month) {
  const int i = month - 1;
  return {kPlanCells.left() + (i % 6) * kCellWidth, kPlanCells.top() + (i / 6) * kCellHeight,
          kCellWidth, kCellHeight};
}

}  // namespace

void clearPlanArea(Canvas& canvas) {
  canvas.fillBox(kPlanCaption.left(), kPlanCaption.top(), kPlanCaption.right(),
                 kPlanCaption.bottom(), kWindowColour);
  canvas.fillBox(kPlanCells.left(), kPlanCells.top(), kPlanCells.right(), kPlanCells.bottom(),
                 kWindowColour);
}

std::optional<int> planCellAt(QPointF press) {
  const int x = static_cast<int>(std::floor(press.x())),
            y = static_cast<int>(std::floor(press.y()));
  if (!kPlanCells.contains(x, y)) return std::nullopt;
  // Inverse of cellRect: a press at (282, 650) gives 1 + 0 * 6 + 30 / 29 = month 2; contains keeps
  // the column within 0..5.
  return 1 + (y - kPlanCells.top()) / kCellHeight * 6 + (x - kPlanCells.left()) / kCellWidth;
}

void drawPlanCells(Studio& studio, int year, const std::array<QString, 12>& photos) {
  Canvas& canvas = studio.canvas;
  clearPlanArea(canvas);
  printSizedText(canvas, QStringLiteral("計画 %1").arg(year), kPlanCaption.left(),
                 kPlanCaption.top(), 7, colourOfNumber(1));
  const ColourValue grey = colourFromParts(128, 128, 128);
  for (int month = 1; month <= 12; ++month) {
    const QRect c = cellRect(month);
    const QString& photo = photos[static_cast<std::size_t>(month - 1)];
    const bool planned = !photo.isEmpty();
    // Planned months are framed in dark blue, the others in grey.
    canvas.box(c.left(), c.top(), c.right() - 1, c.bottom() - 1,
               planned ? colourOfNumber(1) : grey);
    const QRect thumb(c.left() + 2, c.top() + 2, kThumbWidth, kThumbHeight);
    const std::size_t area = PendingThumbnails::kPlanArea + static_cast<std::size_t>(month - 1);
    if (planned)
      drawThumbnail(studio, area, photo, thumb);
    else
      studio.thumbnails.areas[area].drop();
    // One-digit numbers start 3 pixels further right than two-digit ones to sit near the cell's
    // middle.
    printSizedText(canvas, QString::number(month), c.left() + (month < 10 ? 11 : 8),
                   c.top() + kThumbHeight + 1, 7, planned ? colourOfNumber(1) : grey);
  }
}

}  // namespace cc
