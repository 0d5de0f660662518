#include "calendar/weekday_blocks.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "calendar/block_file.h"

namespace cc {
namespace {

const QString kFamily = QStringLiteral("IPAPGothic");
const char* const kLabels[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

// Lettering per size, chosen so the widest label keeps a gap to its neighbours and the
// strokes stay clean without anti-aliasing.
struct Lettering {
  int pixelSize;
  bool bold;
  int stretch;        // percent of the normal width
  int letterSpacing;  // extra pixels after every letter
};
constexpr Lettering kLettering[4] = {
    {9, false, 85, 0},
    {16, true, 85, 1},
    {25, true, 85, 1},
    {33, true, 85, 2},
};

// A glyph drawn without anti-aliasing into a scratch picture: black ink on white.
struct Ink {
  QImage image;
  int baseline = 0;
  QRect bounds;
};

Ink renderLabel(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  Ink ink;
  ink.baseline = metrics.ascent() + 2;
  ink.image = QImage(metrics.horizontalAdvance(text) + 2 * font.pixelSize(), metrics.height() + 4,
                     QImage::Format_RGB32);
  ink.image.fill(Qt::white);
  QPainter painter(&ink.image);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(font.pixelSize(), ink.baseline, text);
  painter.end();
  for (int y = 0; y < ink.image.height(); ++y)
    for (int x = 0; x < ink.image.width(); ++x)
      if (qGray(ink.image.pixel(x, y)) < 128) ink.bounds |= QRect(x, y, 1, 1);
  return ink;
}

// The lettering's font at k times its size and spacing.
QFont letteringFont(const Lettering& l, float k) {
  QFont font(kFamily);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(l.pixelSize * k))));
  font.setBold(l.bold);
  font.setStretch(l.stretch);
  font.setLetterSpacing(QFont::AbsoluteSpacing, l.letterSpacing * k);
  return font;
}

}  // namespace

QPoint weekdayHeaderOrigin(int size) {
  switch (size) {
    case 1:
      return {-10, -20};
    case 2:
      return {0, -35};
    case 3:
      return {0, -40};
    case 4:
      return {0, -60};
  }
  return {};
}

QByteArray makeWeekdayBlockFile(int size) {
  if (size < 1 || size > 4) return {};
  const Lettering& l = kLettering[size - 1];
  QFont font = letteringFont(l, 1.0f);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::NoAntialias);
  if (QFontInfo(font).family() != kFamily) return {};

  // The header picture spans from the origin to the right end of column 7 and down to the
  // first row of days; the labels' baseline sits 5 * size pixels above that row.
  const QPoint origin = weekdayHeaderOrigin(size);
  const int columnWidth = 20 * size;
  const int width = -origin.x() + 7 * columnWidth;
  const int height = -origin.y();
  const int baselineRow = height - 5 * size + 1;

  std::vector<BlockPicture> blocks;
  for (int i = 0; i < 7; ++i) {
    const Ink ink = renderLabel(font, QString::fromLatin1(kLabels[i]));
    const int columnLeft = -origin.x() + i * columnWidth;
    const int dx = columnLeft + (columnWidth - ink.bounds.width()) / 2 - ink.bounds.left();
    const int dy = baselineRow - ink.baseline;
    BlockPicture block;
    block.maxX = static_cast<std::int16_t>(width - 1);
    block.maxY = static_cast<std::int16_t>(height - 1);
    for (int y = ink.bounds.top(); y <= ink.bounds.bottom(); ++y)
      for (int x = ink.bounds.left(); x <= ink.bounds.right(); ++x)
        if (qGray(ink.image.pixel(x, y)) < 128)
          block.points.emplace_back(static_cast<std::int16_t>(x + dx),
                                    static_cast<std::int16_t>(y + dy));
    blocks.push_back(std::move(block));
  }
  const QByteArray header =
      QByteArrayLiteral("calcanvas weekday labels SUN-SAT, size ") + QByteArray::number(size);
  return makeBlockFile(header, blocks);
}

bool drawWeekdayLabels(Canvas& canvas, int size, float k, float gridX, float gridY,
                       const std::array<ColourValue, 7>& colours, int weekStart) {
  if (size < 1 || size > 4) return false;
  QFont font = letteringFont(kLettering[size - 1], k);
  font.setStyleStrategy(QFont::PreferAntialias);
  if (QFontInfo(font).family() != kFamily) return false;
  const QFontMetricsF metrics(font);
  const double columnWidth = 20.0 * size * k;
  const double baseline = gridY - (5.0 * size - 1.0) * k;
  for (int i = 0; i < 7; ++i) {
    const QString label = QString::fromLatin1(kLabels[i]);
    // Centred by its ink, as the file's labels are.
    const QRectF ink = metrics.tightBoundingRect(label);
    const int column = (i - weekStart % 7 + 7) % 7;
    const double left = gridX + column * columnWidth + (columnWidth - ink.width()) / 2 - ink.left();
    canvas.printTextAt(font, label, left, baseline, colours[static_cast<std::size_t>(i)]);
  }
  return true;
}

}  // namespace cc
