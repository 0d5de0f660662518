/*
 * Stores the rows of the year, month and frame-width lists as three numbers, one per line. The
 * record is rebuilt as three zeros when it is missing or holds too few numbers.
 */
#include "files/list_rows.h"

#include "files/file_ops.h"
#include "files/record_io.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\F_LIST.TXT");

std::size_t indexOf(PanelList list) {
  // PanelList numbers start at 1, so Year maps to index 0 and FrameWidth to index 2.
  return static_cast<std::size_t>(list) - 1;
}
}  // namespace

void resetListRows(Studio& studio) {
  writeListRows(studio, {0, 0, 0});
}

std::int16_t readListRow(Studio& studio, PanelList list) {
  if (!recordPresent(studio, kFile)) {
    resetListRows(studio);
    return 0;
  }
  // The list's row is its number's value in the file: the values before it are read past.
  RecordReader r;
  std::int16_t row = 0;
  bool ok = r.open(studio, kFile);
  // Reads integers up to and including the list's own: for Month (index 1) it reads two values and
  // keeps the second. A failed read stops the loop.
  for (std::size_t n = 0; ok && n <= indexOf(list); ++n) ok = r.readInteger(row);
  if (ok) return row;
  // After the record is removed, the recursive call finds it missing, writes three zeros and
  // returns 0, so the recursion goes only one level deep.
  deleteWorkFile(studio.dir, kFile);
  return readListRow(studio, PanelList::Year);
}

ListRows readListRows(Studio& studio) {
  ListRows rows{};
  for (PanelList list : kPanelLists) rows[indexOf(list)] = readListRow(studio, list);
  return rows;
}

void writeListRow(Studio& studio, PanelList list, std::int16_t row) {
  // Reading all three first keeps the other two rows; the read itself may have reset the record to
  // zeros.
  ListRows rows = readListRows(studio);
  rows[indexOf(list)] = row;
  writeListRows(studio, rows);
}

void writeListRows(Studio& studio, const ListRows& rows) {
  RecordWriter w;
  for (std::int16_t row : rows) w.number(row).line();
  w.commit(studio, kFile);
}

}  // namespace cc
