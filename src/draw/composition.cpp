#include "draw/composition.h"

#include "calendar/calendar_draw.h"
#include "platform/area_shrink.h"
#include "platform/pictures.h"

namespace cc {

QImage backgroundForOutput(const QImage& picture, QSize output) {
  if (picture.isNull() || output.isEmpty()) return {};
  // A picture with transparency lies on white, as it does on the canvas.
  const QImage flat = overWhite(picture);
  const QImage src =
      flat.format() == QImage::Format_RGB32 ? flat : flat.convertToFormat(QImage::Format_RGB32);
  if (output == QSize(Canvas::kWidth, Canvas::kHeight)) {
    // The placement's own paint, so the canvas size keeps every byte.
    Canvas canvas;
    canvas.paintPicture(src, 0, 0, Canvas::kWidth, Canvas::kHeight);
    return canvas.image();
  }
  if (src.size() == output) return src;
  if (output.width() <= src.width() && output.height() <= src.height()) {
    AreaShrinker shrinker(src.size(), output);
    for (int y = 0; y < src.height(); ++y) shrinker.addRow(src.constScanLine(y), 4);
    return shrinker.result();
  }
  return src.scaled(output, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void drawCalendarComposition(Canvas& canvas, const QImage& background, const CalendarSettings& s,
                             const MonthExtras& extras, const OutputScale& scale) {
  canvas.paintPicture(background, 0, 0, canvas.width(), canvas.height());
  drawCalendar(canvas, s, s.calendarX, s.calendarY, extras, scale);
}

}  // namespace cc
