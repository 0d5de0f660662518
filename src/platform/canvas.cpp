#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cc {

int pixelOf(double v) {
  // Far outside the canvas every value is as good as another; keep the integer sound.
  constexpr double kFar = 1 << 30;
  const double p = std::floor(v + 0.5);
  if (!(p > -kFar)) return -(1 << 30);  // NaN lands here too
  if (p > kFar) return 1 << 30;
  return static_cast<int>(p);
}

Canvas::Canvas() : Canvas(QSize(kWidth, kHeight)) {}

Canvas::Canvas(QSize size) : image_(size, QImage::Format_RGB32) {
  image_.fill(toQRgb(kWindowColour));
  touch(image_.rect());
}

void Canvas::plot(int x, int y, QRgb c) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  scanLine(y)[x] = c;
}

void Canvas::hspan(int x1, int x2, int y, QRgb c) {
  if (y < 0 || y >= height()) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, 0);
  x2 = std::min(x2, width() - 1);
  if (x1 > x2) return;
  std::fill(scanLine(y) + x1, scanLine(y) + x2 + 1, c);
}

void Canvas::vspan(int x, int y1, int y2, QRgb c) {
  if (x < 0 || x >= width()) return;
  if (y1 > y2) std::swap(y1, y2);
  y1 = std::max(y1, 0);
  y2 = std::min(y2, height() - 1);
  for (int y = y1; y <= y2; ++y) scanLine(y)[x] = c;
}

void orderCorners(float& x1, float& y1, float& x2, float& y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
}

void Canvas::line(double fx1, double fy1, double fx2, double fy2, ColourValue colour) {
  int x1 = pixelOf(fx1), y1 = pixelOf(fy1), x2 = pixelOf(fx2), y2 = pixelOf(fy2);
  const QRgb c = toQRgb(colour);
  touch(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
              QPoint(std::max(x1, x2), std::max(y1, y2))));
  // Level and upright lines are spans, clipped before they are walked.
  if (y1 == y2 && x1 != x2) {
    hspan(x1, x2 - (x1 < x2 ? 1 : -1), y1, c);
    return;
  }
  if (x1 == x2 && y1 != y2) {
    vspan(x1, y1, y2 - (y1 < y2 ? 1 : -1), c);
    return;
  }
  // Bresenham from the first point, stopping before the last.
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  while (x1 != x2 || y1 != y2) {
    plot(x1, y1, c);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void Canvas::box(double fx1, double fy1, double fx2, double fy2, ColourValue colour) {
  const int x1 = pixelOf(fx1), y1 = pixelOf(fy1), x2 = pixelOf(fx2), y2 = pixelOf(fy2);
  const QRgb c = toQRgb(colour);
  hspan(x1, x2, y1, c);
  hspan(x1, x2, y2, c);
  vspan(x1, y1, y2, c);
  vspan(x2, y1, y2, c);
  touch(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
              QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void Canvas::fillBox(double fx1, double fy1, double fx2, double fy2, ColourValue colour) {
  int x1 = pixelOf(fx1), y1 = pixelOf(fy1), x2 = pixelOf(fx2), y2 = pixelOf(fy2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const QRgb c = toQRgb(colour);
  const int top = std::max(y1, 0), bottom = std::min(y2, height() - 1);
  for (int y = top; y <= bottom; ++y) hspan(x1, x2, y, c);
  touch(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void Canvas::fillBoxSize(double x, double y, double w, double h, ColourValue colour) {
  fillBox(x, y, x + w, y + h, colour);
}

QFont fontFor(const FontState& state) {
  QFont f(state.name);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(state.size * 4.0 / 3.0))));
  f.setBold(state.bold);
  f.setItalic(state.italic);
  f.setUnderline(state.underline);
  f.setStrikeOut(state.strikeout);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

Canvas::PreparedFont& Canvas::prepared() {
  for (auto it = prepared_.rbegin(); it != prepared_.rend(); ++it)
    if (it->state.sameFont(font_)) return *it;
  // A drawing alternates between a few fonts (day numbers, labels), so a few are kept.
  if (prepared_.size() >= 4) prepared_.erase(prepared_.begin());
  const QFont f = fontFor(font_);
  const QFontMetrics fm(f);
  prepared_.push_back(PreparedFont{font_, f, fm.ascent(), fm.height(), {}});
  return prepared_.back();
}

void Canvas::printText(const QString& text, double x, double y) {
  if (text.isEmpty()) return;
  PreparedFont& f = prepared();
  const int left = pixelOf(x), top = pixelOf(y);
  QPainter p(&image_);
  p.setPen(toQColor(font_.colour));
  // Up to 64 pixels Qt draws shaped glyphs exactly as it draws the text, so the glyphs of
  // a text already printed in this font are drawn again without shaping it again (a
  // calendar prints the same day numbers on every press). Bigger text is drawn as paths,
  // which only drawing the text itself gives.
  constexpr int kShapedUpTo = 64;
  if (f.font.pixelSize() <= kShapedUpTo) {
    auto it = f.shaped.find(text);
    if (it == f.shaped.end()) {
      if (f.shaped.size() >= 512) f.shaped.clear();
      QTextLayout layout(text, f.font);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      it = f.shaped.insert(text, layout.glyphRuns());
    }
    for (const QGlyphRun& run : *it) p.drawGlyphRun(QPointF(left, top), run);
  } else {
    p.setFont(f.font);
    p.drawText(QPoint(left, top + f.ascent), text);
  }
  // A generous bound of the changed region rather than a second measure of the text.
  const qint64 reach = (qint64(text.size()) + 1) * 2 * std::max(f.height, 1);
  touch(QRect(left - f.height, top, static_cast<int>(std::min<qint64>(reach, 1 << 20)),
              2 * f.height));
}

void Canvas::printTextAt(const QFont& font, const QString& text, double x, double baseline,
                         ColourValue colour) {
  if (text.isEmpty()) return;
  QPainter p(&image_);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(toQColor(colour));
  p.setFont(font);
  p.drawText(QPointF(x, baseline), text);
  const QFontMetrics fm(font);
  touch(QRect(pixelOf(x) - fm.height(), pixelOf(baseline) - fm.height(),
              fm.horizontalAdvance(text) + 2 * fm.height(), 3 * fm.height()));
}

QSize Canvas::textSize(const QString& text) const {
  const QFontMetrics fm(fontFor(font_));
  return QSize(fm.horizontalAdvance(text), fm.height());
}

ColourValue Canvas::pixel(double fx, double fy) const {
  const int x = pixelOf(fx), y = pixelOf(fy);
  if (x < 0 || y < 0 || x >= width() || y >= height()) return kNoColour;
  return fromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Canvas::paintPicture(const QImage& picture, double fx, double fy, double fw, double fh) {
  if (picture.isNull()) return;
  int x = pixelOf(fx), y = pixelOf(fy), w = pixelOf(fw), h = pixelOf(fh);
  if (w == 0 || h == 0) return;
  const bool mirrorX = w < 0, mirrorY = h < 0;
  // A mirrored picture keeps the given point as its last column (row), so a picture and
  // its mirror image given the far corner cover the same pixels.
  if (mirrorX) {
    w = -w;
    x -= w - 1;
  }
  if (mirrorY) {
    h = -h;
    y -= h - 1;
  }
  const QRect target = QRect(x, y, w, h) & image_.rect();
  if (target.isEmpty()) return;
  // A picture with transparency is laid over what the canvas shows; any other covers it.
  const bool alpha = picture.hasAlphaChannel();
  const QImage::Format format = alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  QImage src = picture.format() == format ? picture : picture.convertToFormat(format);
  // A picture blown up far beyond the canvas is sampled for the visible pixels only, rather
  // than scaled whole first (a large paste at 900 % would need gigabytes).
  if (static_cast<qint64>(w) * h > 4LL * width() * height()) {
    QPainter p(&image_);
    p.setClipRect(target);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(mirrorX ? x + w : x, mirrorY ? y + h : y);
    p.scale((mirrorX ? -1.0 : 1.0) * w / src.width(), (mirrorY ? -1.0 : 1.0) * h / src.height());
    p.drawImage(0, 0, src);
    touch(target);
    return;
  }
  if (src.width() != w || src.height() != h)
    src = src.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (mirrorX || mirrorY) src = src.mirrored(mirrorX, mirrorY);
  if (alpha) {
    QPainter p(&image_);
    p.drawImage(target.topLeft(), src, target.translated(-x, -y));
    touch(target);
    return;
  }
  const int sx = target.left() - x;
  for (int row = target.top(); row <= target.bottom(); ++row) {
    const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(row - y)) + sx;
    std::copy(from, from + target.width(), scanLine(row) + target.left());
  }
  touch(target);
}

void Canvas::setPicture(const QImage& picture) {
  image_.fill(toQRgb(kWindowColour));
  touch(image_.rect());
  if (picture.isNull()) return;
  const QImage src = picture.format() == QImage::Format_RGB32
                         ? picture
                         : picture.convertToFormat(QImage::Format_RGB32);
  const int w = std::min(src.width(), width()), h = std::min(src.height(), height());
  for (int row = 0; row < h; ++row) {
    const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(row));
    std::copy(from, from + w, scanLine(row));
  }
}

void Canvas::touch(const QRect& r) {
  dirty_ |= r;
  ++changes_;
}

QRect Canvas::closeDirtyPart() {
  const QRect part = dirty_ & image_.rect();
  closedParts_ += part;
  dirty_ = QRect();
  return part;
}

void Canvas::restoreFrom(const QImage& picture, const QRegion& region) {
  for (const QRect& r : region) {
    const QRect part = r & image_.rect();
    if (part.isEmpty()) continue;
    for (int row = part.top(); row <= part.bottom(); ++row) {
      const QRgb* from = reinterpret_cast<const QRgb*>(picture.constScanLine(row)) + part.left();
      std::copy(from, from + part.width(), scanLine(row) + part.left());
    }
    touch(part);
    closeDirtyPart();
  }
}

QRegion Canvas::takeDirty() {
  const QRegion r = closedParts_ + (dirty_ & image_.rect());
  closedParts_ = QRegion();
  dirty_ = QRect();
  return r;
}

}  // namespace cc
