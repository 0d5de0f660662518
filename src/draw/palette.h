// The colour palette of the idle screen (named colour slots from DATA\COLOR.TXT, each a
// small swatch), the colour chooser on rows 43 and 44, and the colour read-out.
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/studio.h"

namespace cc {

inline const QString kPaletteFile = QStringLiteral("DATA\\COLOR.TXT");
// The idle screen without the palette and the chooser.
inline const QString kPaletteSnapshot = QStringLiteral("TMP\\COLORA.BMP");

// One slot line of a palette file: tag, name, name position, swatch top-left, colour.
struct PaletteSlot {
  QString name;
  float nameX = 0, nameY = 0;
  float x = 0, y = 0;  // the swatch covers (x, y)-(x + 32, y + 16)
  ColourValue colour = 0;
};

// The slots of a palette file in file order: the lines after the header up to the first
// "-3" tag, the end of the file, or 30000 slots. None when the file cannot be read.
std::vector<PaletteSlot> paletteSlots(Studio& studio, const QString& file);

// The shipped palette's slots, or a note where they stand when DATA\COLOR.TXT is missing.
void drawPalette(Studio& studio);

// Saves the canvas as the palette snapshot TMP\COLORA.BMP, then draws the palette.
void showPalette(Studio& studio);

// The palette handler, by the studio's mode: before start-up it shows the palette (the
// press is not looked at); idle, a press on a slot opens its chooser (colour choice), any
// other stays idle; in the colour choice a press on the chooser stores its colour in the
// slot and returns idle, any other stays. A pick for a slot number below 1 (the slot record
// missing or unreadable) stores nothing and says why: line 0 of the palette is its header,
// which a rewrite copies unchanged.
Mode palettePress(Studio& studio, QPointF press);

// Every slot of the file: its name, then its swatch.
void drawPaletteFrom(Studio& studio, const QString& file);
// The slots on the canvas.
void drawPaletteSlots(Canvas& canvas, const std::vector<PaletteSlot>& found);
// The first slot in file order whose swatch contains (x, y), edges included; -1 for none.
void paletteSlotAt(Studio& studio, const QString& file, float x, float y, std::int16_t& slot,
                   QString& name);
// Rewrites the palette file with slot n's colour replaced, through TMP\COLORA_TRA.TXT.
// False, with the palette untouched, when it cannot be read or the copy cannot be written.
bool storePaletteColour(Studio& studio, const QString& file, std::int16_t n, ColourValue colour);
// TMP\COLORA_BAN.TXT, the slot being chosen: its number, 0 when the record is missing or
// holds no slot number.
std::int16_t readChosenSlot(Studio& studio);
void writeChosenSlot(Studio& studio, std::int16_t slot);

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

// The colour read-out of a press on the idle screen; acts only while `mode` is idle.
void showColourUnderPress(Studio& studio, QPointF press, Mode mode);

}  // namespace cc
