// The colour palette of the idle screen (the slots of DATA\COLOR.TXT, each a name and a
// small swatch) and the colour chooser on rows 43 and 44.
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "files/palette_file.h"
#include "platform/studio.h"

namespace cc {

// The row of the colour chooser's colours; its colour numbers stand on the row below.
inline constexpr std::int16_t kChooserRow = 43;

// The shipped palette's slots, or a note where they stand when DATA\COLOR.TXT is missing or
// too big to be a palette.
void drawPalette(Studio& studio);
// Every slot of the file: its name, then its swatch.
void drawPaletteFrom(Studio& studio, const QString& file);
// The slots on the canvas.
void drawPaletteSlots(Canvas& canvas, const std::vector<PaletteSlot>& found);

// The colour chooser with its caption on rows 43 and 44.
void showColourChooser(Studio& studio, const QString& caption);
// The colour of the chooser under a press; none when the press missed the chooser (or lies
// off the canvas).
std::optional<ColourValue> pickChooserColour(Studio& studio, QPointF press);
// The 64 mixed colours on the row, the 16 colour numbers and the caption on the row below.
void drawColourChooser(Canvas& canvas, std::int16_t row, const QString& caption);
// Level n (1..4) of a colour component: 64 * n - 1.
constexpr int chooserLevel(int n) {
  return 64 * n - 1;
}

}  // namespace cc
