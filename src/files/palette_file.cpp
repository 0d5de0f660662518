#include "files/palette_file.h"

#include <QFile>
#include <QList>
#include <cmath>
#include <limits>

#include "files/file_ops.h"
#include "files/record_io.h"
#include "files/text_split.h"
#include "platform/regular_file.h"
#include "platform/safe_file.h"

namespace cc {
namespace {

const QString kWorkCopy = QStringLiteral("TMP\\COLORA_TRA.TXT");
const QString kEndTag = QStringLiteral("-3");
constexpr int kMaxSlots = 30000;

// The lines of a file without their line ends. False when unreadable or too big.
bool readLines(const QString& hostPath, QList<QByteArray>& lines) {
  QFile file(hostPath);
  if (!openRegular(file) || file.size() > kMaxPaletteBytes) return false;
  lines = splitLines(file.readAll());
  return true;
}

float takeNumber(QString& line) {
  QString field;
  splitCsv(line, field);
  return static_cast<float>(leadingNumber(field));
}

ColourValue takeColour(QString& line) {
  QString field;
  splitCsv(line, field);
  const double v = std::nearbyint(leadingNumber(field));
  // A value past the 32-bit range is not a colour; keep it in range rather than overflow.
  if (v < std::numeric_limits<ColourValue>::min()) return std::numeric_limits<ColourValue>::min();
  if (v > std::numeric_limits<ColourValue>::max()) return std::numeric_limits<ColourValue>::max();
  return static_cast<ColourValue>(v);
}

}  // namespace

std::vector<PaletteSlot> paletteSlots(Studio& studio, const QString& file) {
  std::vector<PaletteSlot> found;
  QList<QByteArray> lines;
  if (!readLines(studio.dir.host(file), lines)) return found;
  // Line 0 is the header; a file that ends before its "-3" line ends the list there.
  for (qsizetype i = 1; i < lines.size() && i <= kMaxSlots; ++i) {
    QString line = QString::fromUtf8(lines[i]);
    QString tag;
    splitCsv(line, tag);
    if (tag == kEndTag) break;
    PaletteSlot slot;
    splitCsv(line, slot.name);
    slot.nameX = takeNumber(line);
    slot.nameY = takeNumber(line);
    slot.x = takeNumber(line);
    slot.y = takeNumber(line);
    slot.colour = takeColour(line);
    found.push_back(slot);
  }
  return found;
}

void paletteSlotAt(Studio& studio, const QString& file, float x, float y, std::int16_t& slot,
                   QString& name) {
  slot = -1;
  const std::vector<PaletteSlot> found = paletteSlots(studio, file);
  for (std::size_t i = 0; i < found.size(); ++i) {
    const PaletteSlot& s = found[i];
    if (s.x <= x && x <= s.x + 32 && s.y <= y && y <= s.y + 16) {
      slot = static_cast<std::int16_t>(i + 1);
      name = s.name;
      return;
    }
  }
}

bool storePaletteColour(Studio& studio, const QString& file, std::int16_t n, ColourValue colour) {
  QList<QByteArray> lines;
  if (!readLines(studio.dir.host(file), lines) || lines.isEmpty()) return false;
  QByteArray copy;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i == n) {
      // The first six fields, each with its comma, then the new colour.
      QString rest = QString::fromUtf8(lines[i]);
      QString kept;
      for (int f = 0; f < 6; ++f) {
        QString field;
        splitCsv(rest, field);
        kept += field + QLatin1Char(',');
      }
      copy += kept.toUtf8() + QByteArray::number(colour);
    } else {
      copy += lines[i];
    }
    copy += "\r\n";
  }
  // The palette is replaced only from a complete copy: copyWorkFile writes a sibling and
  // renames it over the palette.
  if (!replaceFile(studio.dir.host(kWorkCopy), copy, true)) return false;
  return copyWorkFile(studio.dir, kWorkCopy, file);
}

std::int16_t readChosenSlot(Studio& studio) {
  RecordReader reader;
  std::int16_t slot = 0;
  if (reader.open(studio, kChosenSlotRecord) && reader.readInteger(slot) && slot >= 1 &&
      slot <= kMaxSlots)
    return slot;
  return 0;
}

void writeChosenSlot(Studio& studio, std::int16_t slot) {
  RecordWriter().number(slot).line().commit(studio, kChosenSlotRecord);
}

}  // namespace cc
