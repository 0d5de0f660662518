#include "draw/selection_menu.h"

#include <algorithm>
#include <cmath>

#include "draw/menu_grid.h"
#include "draw/snapshots.h"
#include "files/file_ops.h"
#include "files/record_io.h"
#include "files/text_split.h"
#include "platform/operations.h"

namespace cc {
namespace {

constexpr float kEntryTop = (kMenuRow - 1) * 16;

// Characters, not UTF-16 units: a full-width character counts one, and so does one
// outside the basic plane.
int characters(const QString& text) {
  return static_cast<int>(text.toUcs4().size());
}

std::int16_t toInt16(float v) {
  return static_cast<std::int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
}

}  // namespace

MenuEdges menuEdges(const QString& SLIST, std::int16_t IWID, std::int16_t IGAP) {
  MenuEdges edges{};
  QString rest = SLIST;
  float sum = 0;
  int n = 0;
  while (n < kMaxMenuEntries) {
    QString entry;
    SPLIT_CSV(rest, entry);
    if (entry.isEmpty()) break;
    sum += static_cast<float>((characters(entry) + IGAP) * IWID);
    edges[++n] = toInt16(sum);
  }
  edges[0] = static_cast<std::int16_t>(n);
  return edges;
}

void SELA_MENU(Studio& studio, const QString& SLIST, const QString& SMSG, const QString& STITLE,
               std::int16_t IWID, std::int16_t IGAP) {
  BAIGAZO_N(studio, kSave, kMenuSnapshot);
  MenuEdges edges{};
  if (!SLIST.isEmpty()) {
    edges = menuEdges(SLIST, IWID, IGAP);
    QString rest = SLIST;
    for (int i = 1; i <= edges[0]; ++i) {
      QString entry;
      SPLIT_CSV(rest, entry);
      if (i == 1) BOX_FILL(studio.canvas, 0, kEntryTop, Canvas::kWidth, kEntryTop + 16, 4);
      CELL_TEXT(studio.canvas, entry, i == 1 ? 0 : edges[i - 1], kEntryTop, 14);
    }
  }
  MENU_STRIP(studio.canvas, SMSG, kMenuRow + 1, 15, 2);
  MENU_STRIP(studio.canvas, STITLE, kMenuRow + 2, 15, 0);
  QString path = kMenuSnapshot, list = SLIST;
  std::int16_t row = kMenuRow;
  SELA_VAL(studio, kWrite, path, row, list, edges);
}

void SELA_PICK(Studio& studio, float X, float Y, std::int16_t& IPICK, QString& SPICK) {
  IPICK = -1;
  SPICK.clear();
  QString path, list;
  std::int16_t row = 0;
  MenuEdges edges{};
  SELA_VAL(studio, kRead, path, row, list, edges);
  // The record names its snapshot, which is always the menu snapshot; only that file is
  // ever restored and deleted, so a record changed by hand cannot remove another file.
  if (static_cast<int>(std::floor(Y / 16)) + 1 != row) return;
  for (int i = 1; i <= edges[0]; ++i) {
    QString entry;
    SPLIT_CSV(list, entry);
    if (X < edges[i]) {
      IPICK = static_cast<std::int16_t>(i);
      SPICK = entry;
      BAIGAZO_N(studio, kRestoreAndDelete, kMenuSnapshot);
      return;
    }
  }
}

void SELA_VAL(Studio& studio, std::int16_t IB, QString& SPATH, std::int16_t& IROW, QString& SLIST,
              MenuEdges& IEDGE) {
  if (IB == kRead) {
    SPATH.clear();
    IROW = 0;
    SLIST.clear();
    IEDGE.fill(0);
    RecordReader r;
    if (!recordPresent(studio, kMenuRecord) || !r.open(studio, kMenuRecord)) return;
    r.readLine(SPATH);
    r.update(IROW);
    r.readLine(SLIST);
    std::int16_t n = 0;
    r.update(n);
    // Only as many edges as the record really holds count as entries.
    int read = 0;
    while (read < std::clamp<int>(n, 0, kMaxMenuEntries) && r.readInt16(IEDGE[read + 1])) ++read;
    IEDGE[0] = static_cast<std::int16_t>(read);
  } else if (IB == kWrite) {
    RecordWriter w;
    w.line(SPATH).number(IROW).line().line(SLIST).number(IEDGE[0]).line();
    for (int i = 1; i <= std::clamp<int>(IEDGE[0], 0, kMaxMenuEntries); ++i) w.number(IEDGE[i]);
    w.line();
    w.commit(studio, kMenuRecord);
  }
}

void SELA_DSP_DEL(Studio& studio) {
  // The record's line 1 always names the menu snapshot; as in a pick, nothing else is
  // deleted whatever the line says.
  FILE_DELETE(studio.dir, kMenuSnapshot);
}

QString NUM_LIST(std::int16_t IFROM, std::int16_t ITO, std::int16_t ISTEP) {
  QString list;
  if (ISTEP > 0)
    for (int v = IFROM; v <= ITO; v += ISTEP) list += QString::number(v) + QLatin1Char(',');
  else if (ISTEP < 0)
    for (int v = IFROM; v >= ITO; v += ISTEP) list += QString::number(v) + QLatin1Char(',');
  CUT_LAST_CHAR(list);
  return list;
}

}  // namespace cc
