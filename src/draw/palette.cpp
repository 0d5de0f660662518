#include "draw/palette.h"

#include <cmath>

#include "calendar/bevel_box.h"
#include "draw/menu_grid.h"
#include "files/file_ops.h"

namespace cc {
namespace {

// The note drawn where the shipped palette stands when the palette file is missing or too
// big to be one.
void paletteNote(Studio& studio, const QString& why) {
  FontState& font = studio.canvas.font();
  font.colour = colourOfNumber(4);
  font.size = 10;
  studio.canvas.printText(kPaletteFile + why + QStringLiteral("色パレットを表示できません"), 8,
                          710);
}

}  // namespace

void drawPalette(Studio& studio) {
  const qint64 size = fileLength(studio.dir, kPaletteFile);
  if (size == 0)
    paletteNote(studio, QStringLiteral(" がないため"));
  else if (size > kMaxPaletteBytes)
    paletteNote(studio, QStringLiteral(" が大きすぎるため"));
  else
    drawPaletteFrom(studio, kPaletteFile);
}

void drawPaletteFrom(Studio& studio, const QString& file) {
  drawPaletteSlots(studio.canvas, paletteSlots(studio, file));
}

void drawPaletteSlots(Canvas& canvas, const std::vector<PaletteSlot>& found) {
  for (const PaletteSlot& slot : found) {
    canvas.font().colour = colourOfNumber(0);
    canvas.font().size = 10;
    canvas.printText(slot.name, slot.nameX, slot.nameY);
    bevelGradientBox(canvas, 2, 0, slot.x, slot.y, slot.x + 32, slot.y + 16, slot.colour,
                     slot.colour);
  }
}

void showColourChooser(Studio& studio, const QString& caption) {
  drawColourChooser(studio.canvas, kChooserRow, caption);
}

std::optional<ColourValue> pickChooserColour(Studio& studio, QPointF press) {
  const auto x = static_cast<float>(press.x()), y = static_cast<float>(press.y());
  const int row = static_cast<int>(std::floor(y / 16)) + 1;
  const int column = static_cast<int>(std::floor(x / 16));
  if (row != kChooserRow && !(row == kChooserRow + 1 && column <= 15)) return std::nullopt;
  // The pixel one up and to the left of the press, with whatever is drawn there; on the
  // chooser's top pixel row (or left edge) that would lie outside the chooser (the window
  // colour above it, or nothing), so the first row (column) inside it is read.
  const float top = static_cast<float>((kChooserRow - 1) * 16 + 1);
  const ColourValue colour = studio.canvas.pixel(std::max(x - 1, 1.0f), std::max(y - 1, top));
  if (colour == kNoColour) return std::nullopt;
  return colour;
}

void drawColourChooser(Canvas& canvas, std::int16_t row, const QString& caption) {
  const float below = static_cast<float>(row * 16);
  canvas.fillBox(0, below, Canvas::kWidth, below + 16, colourOfNumber(0));
  stripTextAt(canvas, caption, static_cast<std::int16_t>(row + 1), 35, 15);
  const float top = static_cast<float>((row - 1) * 16);
  for (int r = 1; r <= 4; ++r)
    for (int g = 1; g <= 4; ++g)
      for (int b = 1; b <= 4; ++b) {
        const int m = (r - 1) * 16 + (g - 1) * 4 + b;
        const float left = static_cast<float>((m - 1) * 16);
        canvas.fillBox(left, top, left + 16, top + 16,
                       colourFromParts(chooserLevel(r), chooserLevel(g), chooserLevel(b)));
        canvas.box(left, top, left + 16, top + 16, colourOfNumber(0));
      }
  for (int j = 0; j <= 15; ++j) {
    const float left = static_cast<float>(j * 16);
    canvas.fillBox(left, below, left + 16, below + 16, colourOfNumber(j));
    canvas.box(left, below, left + 16, below + 16, colourOfNumber(0));
  }
}

}  // namespace cc
