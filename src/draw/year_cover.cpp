/*
 * Lays out and draws a year cover on the canvas. coverGrid picks four columns by three rows when
 * the trim is at least as wide as it is tall, and three by four otherwise. coverLayout shrinks the
 * trim by a margin to get the backing, then by a pad, puts the title band on top and splits the
 * rest into twelve cells. drawYearCover paints the page and the backing, centres the year in the
 * title band, then scales each month's box into its cell and draws it through prepareMonth and
 * drawCalendar.
 */
#include "draw/year_cover.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "calendar/calendar_draw.h"
#include "calendar/labels.h"
#include "calendar/month_data.h"

namespace cc {

CoverGrid coverGrid(QSize trim) {
  // A square trim counts as wide, so it gets four columns by three rows.
  return trim.width() >= trim.height() ? CoverGrid{4, 3} : CoverGrid{3, 4};
}

CoverLayout coverLayout(QRect trim) {
  CoverLayout layout;
  const int shortSide = std::min(trim.width(), trim.height());
  // The margin is 6% of the shorter side and at least 1 pixel: a 1000 x 700 trim gives
  // lround(42.0) = 42, and the pad below is half of that, 21.
  const int margin = std::max(1, static_cast<int>(std::lround(shortSide * 0.06)));
  layout.backing = trim.adjusted(margin, margin, -margin, -margin);
  const int pad = std::max(1, margin / 2);
  const QRect inside = layout.backing.adjusted(pad, pad, -pad, -pad);
  // The title band is 12% of the short side (84 pixels for 700), and the cells share what is left
  // below it.
  const int titleHeight = static_cast<int>(std::lround(shortSide * 0.12));
  layout.title = QRect(inside.left(), inside.top(), inside.width(), titleHeight);
  const QRect area = inside.adjusted(0, titleHeight, 0, 0);
  const CoverGrid grid = coverGrid(trim.size());
  for (int i = 0; i < 12; ++i) {
    const int c = i % grid.columns, r = i / grid.columns;
    // The edges come from integer products divided by the count, so neighbouring cells meet
    // without gaps and the last cell ends exactly at the area's edge. The rect is built from
    // inclusive corners, hence the -1.
    const int left = area.left() + area.width() * c / grid.columns;
    const int right = area.left() + area.width() * (c + 1) / grid.columns;
    const int top = area.top() + area.height() * r / grid.rows;
    const int bottom = area.top() + area.height() * (r + 1) / grid.rows;
    layout.cells[i] = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
  }
  return layout;
}

namespace {

// The year as the months write it: Western digits, or the era of its January.
QString yearTitle(int year, const CalendarLook& look) {
  // Only style 1 asks for an era label; an empty label, from style 0 or from eraYearLabel, falls
  // back to the plain number.
  const QString era = look.yearStyle == 1 ? eraYearLabel(year, 1) : QString();
  return era.isEmpty() ? QString::number(year) : era;
}

}  // namespace

void drawYearCover(Canvas& canvas, const QImage& background, QRect trim, const WorkDir& dir,
                   const CalendarSettings& settings, const CalendarLook& look, int year) {
  const CoverLayout layout = coverLayout(trim);
  // Without a background the page is a white image of the canvas's size; with one, the page takes
  // the background's size.
  QImage page = background.isNull() ? QImage(canvas.size(), QImage::Format_RGB32)
                                    : background.convertToFormat(QImage::Format_RGB32);
  if (background.isNull()) page.fill(Qt::white);
  {
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The backing is white at alpha 210, so the background shows faintly through it; its corner
    // radius is 3% of its height.
    p.setBrush(QColor(255, 255, 255, 210));
    const double radius = layout.backing.height() * 0.03;
    p.drawRoundedRect(QRectF(layout.backing), radius, radius);
  }
  canvas.setPicture(page);

  FontState title;
  title.bold = true;
  title.size = layout.title.height() * 0.6 * 0.75;  // points at 96 dpi: pixels * 3 / 4
  const QFont font = fontFor(title);
  const QString text = yearTitle(year, look);
  const QFontMetrics metrics(font);
  // The text is centred by half its advance, and the baseline is placed so the
  // ascent-minus-descent block sits midway in the band.
  canvas.printTextAt(
      font, text, layout.title.center().x() - metrics.horizontalAdvance(text) / 2.0,
      layout.title.top() + (layout.title.height() + metrics.ascent() - metrics.descent()) / 2.0, 0);

  // A month's box at its own size, six weeks tall: the largest any month takes.
  const double cell = 20.0 * settings.sizeStep, row = 18.0 * settings.sizeStep;
  const double boxWidth = 7.25 * cell + 2 * settings.frameWidth;
  const double boxHeight = 8.5 * row + 2 * settings.frameWidth;
  // A zero or negative box size would make the scales meaningless, so no month is drawn.
  if (boxWidth <= 0 || boxHeight <= 0) return;
  for (int m = 1; m <= 12; ++m) {
    const QRect& c = layout.cells[m - 1];
    // Each cell gets a uniform scale that fits the box, times 0.92. For example, a 250 x 200 cell
    // and a 150 x 160 box give 0.92 * min(1.67, 1.25) = 1.15.
    const double k = 0.92 * std::min(c.width() / boxWidth, c.height() / boxHeight);
    // Written as !(k > 0) so that a NaN scale is skipped too.
    if (!(k > 0)) continue;
    CalendarSettings s = settings;
    s.year = static_cast<std::int16_t>(year);
    s.month = static_cast<std::int16_t>(m);
    const PreparedMonth prepared = prepareMonth(dir, s, look);
    // A month whose preparation reports a stop is left out, and the other months still draw.
    if (!prepared.stopBefore.ok()) continue;
    OutputScale scale{k, k, k, c.left() + (c.width() - boxWidth * k) / 2.0,
                      c.top() + (c.height() - boxHeight * k) / 2.0};
    drawCalendar(canvas, s, 0, 0, prepared.extras, scale);
  }
}

}  // namespace cc
