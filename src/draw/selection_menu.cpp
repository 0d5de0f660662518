#include "draw/selection_menu.h"

#include <algorithm>
#include <cmath>

#include "draw/menu_grid.h"
#include "draw/snapshots.h"
#include "files/file_ops.h"
#include "files/record_io.h"
#include "files/text_split.h"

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

MenuEdges menuEdges(const QString& entries, std::int16_t charWidth, std::int16_t gap) {
  MenuEdges edges{};
  QString rest = entries;
  float sum = 0;
  int n = 0;
  while (n < kMaxMenuEntries) {
    QString entry;
    splitCsv(rest, entry);
    if (entry.isEmpty()) break;
    sum += static_cast<float>((characters(entry) + gap) * charWidth);
    edges[++n] = toInt16(sum);
  }
  edges[0] = static_cast<std::int16_t>(n);
  return edges;
}

void showSelectionMenu(Studio& studio, const QString& entries, const QString& prompt,
                       const QString& title, std::int16_t charWidth, std::int16_t gap) {
  saveSnapshot(studio, kMenuSnapshot);
  MenuEdges edges{};
  if (!entries.isEmpty()) {
    edges = menuEdges(entries, charWidth, gap);
    QString rest = entries;
    for (int i = 1; i <= edges[0]; ++i) {
      QString entry;
      splitCsv(rest, entry);
      if (i == 1) fillBoxByNumber(studio.canvas, 0, kEntryTop, Canvas::kWidth, kEntryTop + 16, 4);
      cellText(studio.canvas, entry, i == 1 ? 0 : edges[i - 1], kEntryTop, 14);
    }
  }
  drawMenuStrip(studio.canvas, prompt, kMenuRow + 1, 15, 2);
  drawMenuStrip(studio.canvas, title, kMenuRow + 2, 15, 0);
  writeMenuRecord(studio, {kMenuSnapshot, kMenuRow, entries, edges});
}

Outcome pickMenuEntry(Studio& studio, float x, float y, std::int16_t& pickIndex,
                      QString& pickText) {
  pickIndex = -1;
  pickText.clear();
  MenuRecord menu = readMenuRecord(studio);
  // The record names its snapshot, which is always the menu snapshot; only that file is
  // ever restored and deleted, so a record changed by hand cannot remove another file.
  if (static_cast<int>(std::floor(y / 16)) + 1 != menu.row) return {};
  for (int i = 1; i <= menu.edges[0]; ++i) {
    QString entry;
    splitCsv(menu.entries, entry);
    if (x < menu.edges[i]) {
      pickIndex = static_cast<std::int16_t>(i);
      pickText = entry;
      return restoreAndDeleteSnapshot(studio, kMenuSnapshot);
    }
  }
  return {};
}

MenuRecord readMenuRecord(Studio& studio) {
  MenuRecord menu;
  RecordReader r;
  if (!r.openPresent(studio, kMenuRecord)) return menu;
  r.readLine(menu.snapshot);
  r.update(menu.row);
  r.readLine(menu.entries);
  std::int16_t n = 0;
  r.update(n);
  // Only as many edges as the record really holds count as entries.
  int read = 0;
  while (read < std::clamp<int>(n, 0, kMaxMenuEntries) && r.readInteger(menu.edges[read + 1]))
    ++read;
  menu.edges[0] = static_cast<std::int16_t>(read);
  return menu;
}

void writeMenuRecord(Studio& studio, const MenuRecord& menu) {
  RecordWriter w;
  w.line(menu.snapshot).number(menu.row).line().line(menu.entries).number(menu.edges[0]).line();
  for (int i = 1; i <= std::clamp<int>(menu.edges[0], 0, kMaxMenuEntries); ++i)
    w.number(menu.edges[i]);
  w.line();
  w.commit(studio, kMenuRecord);
}

void deleteMenuSnapshot(Studio& studio) {
  // The record's line 1 always names the menu snapshot; as in a pick, nothing else is
  // deleted whatever the line says.
  deleteWorkFile(studio.dir, kMenuSnapshot);
}

QString numberList(std::int16_t from, std::int16_t to, std::int16_t increment) {
  QString list;
  if (increment > 0)
    for (int v = from; v <= to; v += increment) list += QString::number(v) + QLatin1Char(',');
  else if (increment < 0)
    for (int v = from; v >= to; v += increment) list += QString::number(v) + QLatin1Char(',');
  cutLastChar(list);
  return list;
}

}  // namespace cc
