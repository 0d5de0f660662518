#include "draw/composition.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "calendar/calendar_draw.h"
#include "platform/area_shrink.h"
#include "platform/outcome.h"
#include "platform/pictures.h"

namespace cc {
namespace {

constexpr QSize kCanvasSize(Canvas::kWidth, Canvas::kHeight);

// The long side of the reduced copy that whole's margins are blurred at.
constexpr int kMarginSide = 64;
// Each of the blur's three box passes averages 2 * radius + 1 pixels of that copy.
constexpr int kMarginBlurRadius = 2;
// The margins keep this share of their light (in 256ths).
constexpr int kMarginLight = 205;

QImage rgb32(const QImage& image) {
  const QImage flat = overWhite(image);
  return flat.format() == QImage::Format_RGB32 ? flat : flat.convertToFormat(QImage::Format_RGB32);
}

// The picture at that size from the cache (the reduced decoding of big photos), on white.
LoadedPicture scaledFlat(Pictures& pictures, const QString& hostPath, QSize size) {
  LoadedPicture picture = pictures.scaled(hostPath, size);
  if (picture.ok()) picture.image = rgb32(picture.image);
  return picture;
}

// The picture's size from its header, or from the whole picture when the header tells none.
Result<QSize> pictureSizeOf(Pictures& pictures, const QString& hostPath) {
  if (const QSize natural = Pictures::naturalSize(hostPath); !natural.isEmpty())
    return {natural, {}};
  const LoadedPicture whole = pictures.load(hostPath);
  if (!whole.ok()) return {{}, {whole.error}};
  return {whole.image.size(), {}};
}

LoadedPicture filled(Pictures& pictures, const QString& hostPath, QSize natural, QSize output,
                     const PhotoFit& fit) {
  const double k = std::max(double(output.width()) / natural.width(),
                            double(output.height()) / natural.height());
  if (k <= 1) {
    // The picture shrunk (from its reduced decoding) to the scale that covers the output:
    // one side the output's, the other at least the output's; then the window cut out.
    const QSize covering(
        std::max(output.width(), static_cast<int>(std::lround(natural.width() * k))),
        std::max(output.height(), static_cast<int>(std::lround(natural.height() * k))));
    const LoadedPicture scaled = scaledFlat(pictures, hostPath, covering);
    if (!scaled.ok()) return scaled;
    const QRectF window =
        fillWindow(QSizeF(scaled.image.size()), QSizeF(output), fit.focusX, fit.focusY);
    const int x = std::clamp(static_cast<int>(std::lround(window.x())), 0,
                             scaled.image.width() - output.width());
    const int y = std::clamp(static_cast<int>(std::lround(window.y())), 0,
                             scaled.image.height() - output.height());
    return {scaled.image.copy(x, y, output.width(), output.height()), QString()};
  }
  // A picture that grows: the window is sampled straight onto the output, never the whole
  // picture enlarged first (a needle of a picture on a wide output would grow without end).
  const LoadedPicture whole = pictures.load(hostPath);
  if (!whole.ok()) return whole;
  const QImage source = rgb32(whole.image);
  const QRectF window = fillWindow(QSizeF(source.size()), QSizeF(output), fit.focusX, fit.focusY);
  QImage out(output, QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(output.width() / window.width(), output.height() / window.height());
  p.translate(-window.topLeft());
  p.drawImage(0, 0, source);
  p.end();
  return {out, QString()};
}

// Three box passes of the radius across and down, each pixel of the edge standing for the
// pixels beyond it; the light kept is kMarginLight.
void blurAndDarken(QImage& image) {
  const int w = image.width(), h = image.height(), r = kMarginBlurRadius;
  std::vector<int> line(3 * std::max(w, h));
  const auto pass = [&](int count, int step, QRgb* first) {
    for (int i = 0; i < count; ++i) {
      const QRgb c = first[i * step];
      line[3 * i] = qRed(c), line[3 * i + 1] = qGreen(c), line[3 * i + 2] = qBlue(c);
    }
    for (int i = 0; i < count; ++i) {
      int sum[3] = {0, 0, 0};
      for (int j = i - r; j <= i + r; ++j) {
        const int at = 3 * std::clamp(j, 0, count - 1);
        sum[0] += line[at], sum[1] += line[at + 1], sum[2] += line[at + 2];
      }
      const int n = 2 * r + 1;
      first[i * step] = qRgb(sum[0] / n, sum[1] / n, sum[2] / n);
    }
  };
  for (int round = 0; round < 3; ++round) {
    for (int y = 0; y < h; ++y) pass(w, 1, reinterpret_cast<QRgb*>(image.scanLine(y)));
    for (int x = 0; x < w; ++x)
      pass(h, static_cast<int>(image.bytesPerLine() / 4),
           reinterpret_cast<QRgb*>(image.bits()) + x);
  }
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x)
      row[x] = qRgb(qRed(row[x]) * kMarginLight / 256, qGreen(row[x]) * kMarginLight / 256,
                    qBlue(row[x]) * kMarginLight / 256);
  }
}

LoadedPicture wholeInside(Pictures& pictures, const QString& hostPath, QSize natural,
                          QSize output) {
  const QRect place = wholePlace(natural, output);
  const LoadedPicture inner = scaledFlat(pictures, hostPath, place.size());
  if (!inner.ok()) return inner;
  // The margins: the part of the inner picture that would cover the output, made small,
  // blurred and darkened there, and enlarged to the output.
  const QRect cover =
      fillWindow(QSizeF(inner.image.size()), QSizeF(output), kFocusCentre, kFocusCentre)
          .toAlignedRect() &
      inner.image.rect();
  const double reduce = double(std::max(output.width(), output.height())) / kMarginSide;
  const QSize small(std::max(1, static_cast<int>(std::lround(output.width() / reduce))),
                    std::max(1, static_cast<int>(std::lround(output.height() / reduce))));
  QImage margins =
      rgb32(inner.image.copy(cover).scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  blurAndDarken(margins);
  QImage out = rgb32(margins.scaled(output, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  for (int row = 0; row < place.height(); ++row) {
    const QRgb* from = reinterpret_cast<const QRgb*>(inner.image.constScanLine(row));
    std::copy(from, from + place.width(),
              reinterpret_cast<QRgb*>(out.scanLine(place.top() + row)) + place.left());
  }
  return {out, QString()};
}

}  // namespace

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

LoadedPicture fittedBackground(Pictures& pictures, const QString& hostPath, QSize output,
                               const PhotoFit& fit) {
  if (fit.mode == FitMode::Stretch) {
    LoadedPicture whole = pictures.load(hostPath);
    if (whole.ok()) whole.image = backgroundForOutput(whole.image, output);
    return whole;
  }
  const bool fill = fit.mode == FitMode::Fill;
  // Whole does not look at the focus, so moving it keeps what whole has made.
  const QString variant = QStringLiteral("fit %1 %2 %3 %4x%5")
                              .arg(static_cast<int>(fit.mode))
                              .arg(fill ? fit.focusX : 0)
                              .arg(fill ? fit.focusY : 0)
                              .arg(output.width())
                              .arg(output.height());
  return pictures.made(hostPath, variant, [&]() -> LoadedPicture {
    const Result<QSize> natural = pictureSizeOf(pictures, hostPath);
    if (!natural.ok()) return {QImage(), natural.outcome.message};
    if (sameShape(natural.value, output)) return scaledFlat(pictures, hostPath, output);
    return fill ? filled(pictures, hostPath, natural.value, output, fit)
                : wholeInside(pictures, hostPath, natural.value, output);
  });
}

LoadedPicture canvasBackground(Pictures& pictures, const QString& hostPath, const PhotoFit& fit) {
  if (fit.mode == FitMode::Stretch) return pictures.scaled(hostPath, kCanvasSize);
  return fittedBackground(pictures, hostPath, kCanvasSize, fit);
}

void drawCalendarComposition(Canvas& canvas, const QImage& background, const CalendarSettings& s,
                             const MonthExtras& extras, const OutputScale& scale) {
  canvas.paintPicture(background, 0, 0, canvas.width(), canvas.height());
  drawCalendar(canvas, s, s.calendarX, s.calendarY, extras, scale);
}

}  // namespace cc
