#include "calendar/bevel_box.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

#include "files/messages.h"

namespace cc {
namespace {

// Gradient colour at the position t between start s and end f, in single precision as the
// stored pictures were made; a zero span keeps the start colour instead of dividing by 0.
struct Ramp {
  int r1, g1, b1, r2, g2, b2;
  float s, f, span;

  QRgb at(float t) const {
    if (span == 0.0f) return toQRgb(CLAMP_255(r1) + 256 * CLAMP_255(g1) + 65536 * CLAMP_255(b1));
    const float a = f - t, b = t - s;
    const auto part = [&](int k1, int k2) {
      return CLAMP_255(static_cast<int>(
          std::floor((static_cast<float>(k1) * a + static_cast<float>(k2) * b) / span + 0.5f)));
    };
    return toQRgb(part(r1, r2) + 256 * part(g1, g2) + 65536 * part(b1, b2));
  }
};

// The pixels a straight line from p1 towards p2 paints along its axis (p2 itself is not
// painted), clipped to 0..limit-1; empty when first > last.
struct Span {
  int first, last;
};
Span lineSpan(float p1, float p2, int limit) {
  const int a = pixelOf(p1), b = pixelOf(p2);
  Span s = a <= b ? Span{a, b - 1} : Span{b + 1, a};
  s.first = std::max(s.first, 0);
  s.last = std::min(s.last, limit - 1);
  return s;
}

// Left to right: one colour per column, built once as a row, then copied into every
// scanline the columns cover.
void columns(Canvas& canvas, const Ramp& ramp, float y1, float y2) {
  const Span rows = lineSpan(y1, y2, Canvas::kHeight);
  std::array<QRgb, Canvas::kWidth> row;
  std::array<bool, Canvas::kWidth> used{};
  int left = Canvas::kWidth, right = -1;
  // The position steps by 1 in single precision from the start, as the columns were laid.
  for (float x = ramp.s; x <= ramp.f; x += 1.0f) {
    const int px = pixelOf(x);
    if (px >= Canvas::kWidth) break;
    if (px < 0) continue;
    row[px] = ramp.at(x);
    used[px] = true;
    left = std::min(left, px);
    right = std::max(right, px);
  }
  if (right < 0 || rows.first > rows.last) return;
  for (int y = rows.first; y <= rows.last; ++y) {
    QRgb* line = canvas.scanLine(y);
    // Columns come out consecutive; a skipped one (float rounding) is left as it was.
    for (int x = left; x <= right;) {
      int end = x;
      while (end <= right && used[end]) ++end;
      std::copy(row.begin() + x, row.begin() + end, line + x);
      x = end + 1;
    }
  }
  canvas.markDirty(QRect(QPoint(left, rows.first), QPoint(right, rows.last)));
}

// Top to bottom: one colour per row, filled straight into its scanline.
void rows(Canvas& canvas, const Ramp& ramp, float x1, float x2) {
  const Span cols = lineSpan(x1, x2, Canvas::kWidth);
  if (cols.first > cols.last) return;
  int top = Canvas::kHeight, bottom = -1;
  for (float y = ramp.s; y <= ramp.f; y += 1.0f) {
    const int py = pixelOf(y);
    if (py >= Canvas::kHeight) break;
    if (py < 0) continue;
    QRgb* line = canvas.scanLine(py);
    std::fill(line + cols.first, line + cols.last + 1, ramp.at(y));
    top = std::min(top, py);
    bottom = std::max(bottom, py);
  }
  if (bottom >= 0) canvas.markDirty(QRect(QPoint(cols.first, top), QPoint(cols.last, bottom)));
}

}  // namespace

void BEVEL_NIJIBOX(Studio& studio, std::int16_t IW, std::int16_t JSHI, float x1, float y1, float x2,
                   float y2, ColourValue LS, ColourValue LF) {
  if (IW <= 0) return;
  NIJIBOX(studio, JSHI, x1 + IW, y1 + IW, x2 - IW, y2 - IW, LS, LF);
  BEVEL_FRAME(studio.canvas, x1, y1, x2, y2, IW);
}

void NIJIBOX(Studio& studio, std::int16_t JSHI, float x1, float y1, float x2, float y2,
             ColourValue LS, ColourValue LF) {
  if (LS == kNoColour) return;
  Ramp ramp{};
  RGB_PARTS(LS, ramp.r1, ramp.g1, ramp.b1);
  RGB_PARTS(LF, ramp.r2, ramp.g2, ramp.b2);
  if (LS == LF) {
    studio.canvas.fillBox(x1, y1, x2, y2, LS);
    return;
  }
  if (JSHI == 0) {
    ramp.s = x1;
    ramp.f = x2;
    ramp.span = x2 - x1;
    columns(studio.canvas, ramp, y1, y2);
  } else if (JSHI == 1) {
    ramp.s = y1;
    ramp.f = y2;
    ramp.span = y2 - y1;
    rows(studio.canvas, ramp, x1, x2);
  } else {
    MSG_FATAL(studio.dialogs, QStringLiteral("Sub NIJIBOX ") + QString::number(JSHI));
  }
}

void BEVEL_FRAME(Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t IW) {
  RECT_ORDER(x1, y1, x2, y2);
  const int l = pixelOf(x1), t = pixelOf(y1), r = pixelOf(x2), b = pixelOf(y2);
  const ColourValue light = QB_COLOR(15), dark = QB_COLOR(8);
  // Dark edges last, so each ring's top-right and bottom-left pixels are dark.
  for (int i = 1; i <= IW; ++i) {
    canvas.box(l + i, t + i, l + i, b - i, light);
    canvas.box(l + i, t + i, r - i, t + i, light);
    canvas.box(r - i, t + i, r - i, b - i, dark);
    canvas.box(l + i, b - i, r - i, b - i, dark);
  }
  FRAME_LINES(canvas, l, t, r, b, IW);
}

void FRAME_LINES(Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t IW) {
  const ColourValue black = QB_COLOR(0);
  canvas.box(x1, y1, x2, y2, black);
  canvas.box(x1 + IW, y1 + IW, x2 - IW, y2 - IW, black);
  canvas.line(x1, y1, x1 + IW, y1 + IW, black);
  canvas.line(x2, y1, x2 - IW, y1 + IW, black);
  canvas.line(x2, y2, x2 - IW, y2 - IW, black);
  canvas.line(x1, y2, x1 + IW, y2 - IW, black);
}

void RGB_PARTS(ColourValue c, int& r, int& g, int& b) {
  if (c == kNoColour) {
    r = g = b = -1;
    return;
  }
  r = c % 256;
  b = static_cast<int>(std::floor(c / 65536.0));
  g = static_cast<int>(std::floor((c - 65536.0 * b) / 256.0));
}

void RECT_ORDER(float& x1, float& y1, float& x2, float& y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
}

}  // namespace cc
