// The palette file DATA\COLOR.TXT (a header line, then one named colour slot a line, ended
// by a "-3" line) and the record of the slot being chosen, TMP\COLORA_BAN.TXT.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/colour.h"
#include "platform/studio.h"

namespace cc {

inline const QString kPaletteFile = QStringLiteral("DATA\\COLOR.TXT");
inline const QString kChosenSlotRecord = QStringLiteral("TMP\\COLORA_BAN.TXT");
// A palette of the most slots takes under a megabyte; a bigger file is not a palette and is
// not read (nor rewritten) at all.
inline constexpr qint64 kMaxPaletteBytes = 1 << 20;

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

// The first slot in file order whose swatch contains (x, y), edges included; -1 for none.
void paletteSlotAt(Studio& studio, const QString& file, float x, float y, std::int16_t& slot,
                   QString& name);
// Rewrites the palette file with slot n's colour replaced, through TMP\COLORA_TRA.TXT.
// False, with the palette untouched, when it cannot be read or the copy cannot be written.
bool storePaletteColour(Studio& studio, const QString& file, std::int16_t n, ColourValue colour);

// The slot being chosen: its number, 0 when the record is missing or holds no slot number.
std::int16_t readChosenSlot(Studio& studio);
void writeChosenSlot(Studio& studio, std::int16_t slot);

}  // namespace cc
