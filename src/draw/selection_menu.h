// One-line selection menus drawn across the bottom of the canvas: the entries on row 43,
// a prompt on row 44 and a title on row 45. A press on an entry picks it and puts the
// canvas back as it was before the menu; any other press picks nothing. The menu lives in
// the canvas pixels, the snapshot TMP\SELA_DSP.BMP and the record TMP\SELA_VAL.TXT.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "platform/outcome.h"
#include "platform/studio.h"

namespace cc {

inline const QString kMenuSnapshot = QStringLiteral("TMP\\SELA_DSP.BMP");
inline const QString kMenuRecord = QStringLiteral("TMP\\SELA_VAL.TXT");
inline constexpr std::int16_t kMenuRow = 43;
inline constexpr int kMaxMenuEntries = 100;

// Element 0: the entry count N; elements 1..N: the right edge E(i) of entry i, so entry i
// owns E(i-1) <= x < E(i), with E(0) = 0.
using MenuEdges = std::array<std::int16_t, kMaxMenuEntries + 1>;

// The edges of a list laid out charWidth pixels per character (a full-width character counts
// one) with gap character widths after each entry. The list ends at its first empty
// entry or after 100 entries.
MenuEdges menuEdges(const QString& entries, std::int16_t charWidth, std::int16_t gap);

// Saves the canvas as the menu snapshot, draws the entries (none for an empty list), the
// prompt and the title, and writes the menu record.
void showSelectionMenu(Studio& studio, const QString& entries, const QString& prompt,
                       const QString& title, std::int16_t charWidth, std::int16_t gap);

// The entry under a press: its 1-based index and text, with the canvas restored from the
// menu snapshot and the snapshot deleted; -1 and "" when the press hits no entry (or no
// menu was ever shown), with nothing changed. The outcome is the restore's (the flows tell
// it as a notice).
Outcome pickMenuEntry(Studio& studio, float x, float y, std::int16_t& pickIndex, QString& pickText);

// The menu record: the snapshot it names, the row of the entries, the entries and their
// edges.
struct MenuRecord {
  QString snapshot;
  std::int16_t row = 0;
  QString entries;
  MenuEdges edges{};
};
// A missing record reads as no menu: no snapshot, row 0, no entries; only as many edges as
// the record holds count as entries.
MenuRecord readMenuRecord(Studio& studio);
void writeMenuRecord(Studio& studio, const MenuRecord& menu);

// Deletes the menu snapshot named in the menu record.
void deleteMenuSnapshot(Studio& studio);

// "from,from+increment,..." up to `to` (down to it for a negative step); "" for an empty
// range or a zero step.
QString numberList(std::int16_t from, std::int16_t to, std::int16_t increment);

}  // namespace cc
