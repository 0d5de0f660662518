#include "draw/palette.h"

#include <QFile>
#include <QList>
#include <cmath>
#include <limits>

#include "calendar/bevel_box.h"
#include "draw/menu_grid.h"
#include "draw/preview.h"
#include "draw/snapshots.h"
#include "files/file_ops.h"
#include "files/record_io.h"
#include "files/settings_record.h"
#include "files/text_split.h"
#include "platform/regular_file.h"
#include "platform/safe_file.h"

namespace cc {
namespace {

const QString kSlotRecord = QStringLiteral("TMP\\COLORA_BAN.TXT");
const QString kWorkCopy = QStringLiteral("TMP\\COLORA_TRA.TXT");
const QString kEndTag = QStringLiteral("-3");
constexpr int kMaxSlots = 30000;
constexpr std::int16_t kChooserRow = 43;

// A palette of the most slots takes under a megabyte; a bigger file is not a palette and is
// not read (nor rewritten) at all.
constexpr qint64 kMaxPaletteBytes = 1 << 20;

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

void showPalette(Studio& studio) {
  saveSnapshot(studio, kPaletteSnapshot);
  drawPalette(studio);
}

namespace {

// A press on the idle screen: a palette slot opens its chooser.
Mode pickSlot(Studio& studio, QPointF press) {
  std::int16_t slot = -1;
  QString name;
  paletteSlotAt(studio, kPaletteFile, static_cast<float>(press.x()), static_cast<float>(press.y()),
                slot, name);
  if (slot == -1) return Mode::Idle;
  writeChosenSlot(studio, slot);
  showColourChooser(studio, name);
  return Mode::ColourChoice;
}

// A press on the chooser: its colour goes to the chosen slot (and the settings for slots 1
// and 2), then the palette is drawn again over the preview.
Mode pickColour(Studio& studio, QPointF press) {
  CalendarSettings settings = readSettings(studio);
  const std::optional<ColourValue> colour = pickChooserColour(studio, press);
  if (!colour) return Mode::ColourChoice;
  const std::int16_t slot = readChosenSlot(studio);
  if (slot < 1) {
    // Without the slot record the pick has no slot to go to; line 0 is the header.
    studio.dialogs.message(QStringLiteral("どの色を変えるのか分からないため、色を保存しません"
                                          "でした（%1 が読めません）。")
                               .arg(kSlotRecord));
  } else if (storePaletteColour(studio, kPaletteFile, slot, *colour)) {
    if (slot == 1 || slot == 2) {
      (slot == 1 ? settings.startColour : settings.endColour) = *colour;
      writeSettings(studio, settings);
    }
  } else {
    studio.dialogs.message(kPaletteFile + QStringLiteral(" に色を保存できませんでした。"));
  }
  restoreAndDeleteSnapshot(studio, kPaletteSnapshot);
  drawPreview(studio);
  saveSnapshot(studio, kPaletteSnapshot);
  drawPaletteFrom(studio, kPaletteFile);
  return Mode::Idle;
}

}  // namespace

Mode palettePress(Studio& studio, QPointF press) {
  switch (studio.mode) {
    case Mode::Start:
      showPalette(studio);
      return Mode::Idle;
    case Mode::Idle:
      return pickSlot(studio, press);
    case Mode::ColourChoice:
      return pickColour(studio, press);
    default:
      return studio.mode;
  }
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
  if (reader.open(studio, kSlotRecord) && reader.readInteger(slot) && slot >= 1 &&
      slot <= kMaxSlots)
    return slot;
  return 0;
}

void writeChosenSlot(Studio& studio, std::int16_t slot) {
  RecordWriter().number(slot).line().commit(studio, kSlotRecord);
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

void showColourUnderPress(Studio& studio, QPointF press, Mode mode) {
  if (mode != Mode::Idle) return;
  const auto x = static_cast<float>(press.x()), y = static_cast<float>(press.y());
  if (650 <= x && x <= 683 && 298 <= y && y <= 349) return;
  const ColourValue colour = studio.canvas.pixel(x, y);
  studio.dialogs.message(QStringLiteral("X=") + singleDigits(x) + QStringLiteral("  ,  Y=") +
                         singleDigits(y) + QStringLiteral("\n\n色値=") + QString::number(colour));
}

}  // namespace cc
