#include "calendar/bevel_box.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace cc {
namespace {

// Gradient colour at the position t between start s and end f. Single precision decides
// where halves round, so it is kept; a zero span keeps the start colour instead of
// dividing by 0.
struct Ramp {
  int r1, g1, b1, r2, g2, b2;
  float s, f, span;

  QRgb at(float t) const {
    if (span == 0.0f)
      return toQRgb(clampComponent(r1) + 256 * clampComponent(g1) + 65536 * clampComponent(b1));
    const float a = f - t, b = t - s;
    const auto part = [&](int k1, int k2) {
      return clampComponent(static_cast<int>(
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

// Where a walk that starts at s in steps of 1 begins to matter. A start far before the canvas
// moves forward by whole steps to just before it: the steps in between paint nothing, and
// from far enough away a float step of 1 would not even move (a box placed at -1e30).
float firstOnCanvas(float s) {
  if (!(s < -1024.0f)) return s;
  return static_cast<float>(double(s) + std::floor(-2.0 - double(s)));
}

// Left to right: one colour per column, built once as a row, then copied into every
// scanline the columns cover.
void columns(Canvas& canvas, const Ramp& ramp, float y1, float y2) {
  const int width = canvas.width();
  const Span rows = lineSpan(y1, y2, canvas.height());
  std::vector<QRgb> row(static_cast<std::size_t>(width));
  std::vector<char> used(static_cast<std::size_t>(width), 0);
  int left = width, right = -1;
  // The position steps by 1 in single precision from the start; each column lands where
  // that position rounds to.
  for (float x = firstOnCanvas(ramp.s); x <= ramp.f; x += 1.0f) {
    const int px = pixelOf(x);
    if (px >= width) break;
    if (px < 0) continue;
    row[px] = ramp.at(x);
    used[px] = true;
    left = std::min(left, px);
    right = std::max(right, px);
  }
  if (right < 0 || rows.first > rows.last) return;
  // Columns come out consecutive; one skipped by float rounding is left as it was.
  std::vector<std::pair<int, int>> runs;
  for (int x = left; x <= right; ++x) {
    if (!used[x]) continue;
    if (runs.empty() || runs.back().second != x) runs.push_back({x, x});
    runs.back().second = x + 1;
  }
  for (int y = rows.first; y <= rows.last; ++y) {
    QRgb* line = canvas.scanLine(y);
    for (auto [from, to] : runs) std::copy(row.begin() + from, row.begin() + to, line + from);
  }
  canvas.markDirty(QRect(QPoint(left, rows.first), QPoint(right, rows.last)));
}

// Top to bottom: one colour per row, filled straight into its scanline.
void rows(Canvas& canvas, const Ramp& ramp, float x1, float x2) {
  const int height = canvas.height();
  const Span cols = lineSpan(x1, x2, canvas.width());
  if (cols.first > cols.last) return;
  int top = height, bottom = -1;
  for (float y = firstOnCanvas(ramp.s); y <= ramp.f; y += 1.0f) {
    const int py = pixelOf(y);
    if (py >= height) break;
    if (py < 0) continue;
    QRgb* line = canvas.scanLine(py);
    std::fill(line + cols.first, line + cols.last + 1, ramp.at(y));
    top = std::min(top, py);
    bottom = std::max(bottom, py);
  }
  if (bottom >= 0) canvas.markDirty(QRect(QPoint(cols.first, top), QPoint(cols.last, bottom)));
}

// A solid rectangle, both corners included, corners in either order.
struct Run {
  int x1, y1, x2, y2;
  QRgb c;
};
Run run(int x1, int y1, int x2, int y2, ColourValue colour) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), toQRgb(colour)};
}

// Paints the runs in list order, clipped. Going scanline by scanline keeps every pixel's
// order of writes, so the result equals drawing the runs one after another, while the
// frame's long vertical edges no longer cost a page of memory per pixel.
void paintRuns(Canvas& canvas, const std::vector<Run>& runs) {
  if (runs.empty()) return;
  QRect bounds;
  for (const Run& r : runs) bounds |= QRect(QPoint(r.x1, r.y1), QPoint(r.x2, r.y2));
  bounds &= QRect(0, 0, canvas.width(), canvas.height());
  if (bounds.isEmpty()) return;
  for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
    QRgb* line = canvas.scanLine(y);
    for (const Run& r : runs) {
      if (y < r.y1 || y > r.y2) continue;
      const int x1 = std::max(r.x1, 0), x2 = std::min(r.x2, canvas.width() - 1);
      if (x1 <= x2) std::fill(line + x1, line + x2 + 1, r.c);
    }
  }
  canvas.markDirty(bounds);
}

// The four sides of a box outline through both corners.
void outline(std::vector<Run>& runs, int x1, int y1, int x2, int y2, ColourValue colour) {
  runs.push_back(run(x1, y1, x2, y1, colour));
  runs.push_back(run(x1, y2, x2, y2, colour));
  runs.push_back(run(x1, y1, x1, y2, colour));
  runs.push_back(run(x2, y1, x2, y2, colour));
}

}  // namespace

void bevelGradientBox(Canvas& canvas, std::int16_t frameWidth, std::int16_t fillDirection, float x1,
                      float y1, float x2, float y2, ColourValue startColour,
                      ColourValue endColour) {
  if (frameWidth <= 0) return;
  gradientBox(canvas, fillDirection, x1 + frameWidth, y1 + frameWidth, x2 - frameWidth,
              y2 - frameWidth, startColour, endColour);
  raisedFrame(canvas, x1, y1, x2, y2, frameWidth);
}

void gradientBox(Canvas& canvas, std::int16_t fillDirection, float x1, float y1, float x2, float y2,
                 ColourValue startColour, ColourValue endColour) {
  if (startColour == kNoColour) return;
  Ramp ramp{};
  splitColour(startColour, ramp.r1, ramp.g1, ramp.b1);
  splitColour(endColour, ramp.r2, ramp.g2, ramp.b2);
  if (startColour == endColour) {
    canvas.fillBox(x1, y1, x2, y2, startColour);
    return;
  }
  if (fillDirection == 0) {
    ramp.s = x1;
    ramp.f = x2;
    ramp.span = x2 - x1;
    columns(canvas, ramp, y1, y2);
  } else if (fillDirection == 1) {
    ramp.s = y1;
    ramp.f = y2;
    ramp.span = y2 - y1;
    rows(canvas, ramp, x1, x2);
  }
}

Outcome checkFillDirection(std::int16_t fillDirection, ColourValue startColour,
                           ColourValue endColour) {
  if (startColour == kNoColour || startColour == endColour || fillDirection == 0 ||
      fillDirection == 1)
    return {};
  return {QStringLiteral("Sub NIJIBOX ") + QString::number(fillDirection)};
}

void raisedFrame(Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t frameWidth,
                 FrameCorner topRight) {
  orderCorners(x1, y1, x2, y2);
  const int l = pixelOf(x1), t = pixelOf(y1), r = pixelOf(x2), b = pixelOf(y2);
  const ColourValue light = colourOfNumber(15), dark = colourOfNumber(8);
  std::vector<Run> rings;
  rings.reserve(6 * std::max(0, int(frameWidth)));
  for (int i = 1; i <= frameWidth; ++i) {
    if (topRight == FrameCorner::Dark) {
      // Each edge is a one-pixel box with both ends. Dark edges last, so each ring's
      // top-right and bottom-left pixels are dark.
      rings.push_back(run(l + i, t + i, l + i, b - i, light));
      rings.push_back(run(l + i, t + i, r - i, t + i, light));
      rings.push_back(run(r - i, t + i, r - i, b - i, dark));
      rings.push_back(run(l + i, b - i, r - i, b - i, dark));
    } else {
      // A light outline of the ring, then the dark bottom and right as lines, each without
      // its last pixel: the top-right pixel stays light.
      outline(rings, l + i, t + i, r - i, b - i, light);
      if (const Span s = lineSpan(l + i, r - i, canvas.width()); s.first <= s.last)
        rings.push_back(run(s.first, b - i, s.last, b - i, dark));
      if (const Span s = lineSpan(b - i, t + i, canvas.height()); s.first <= s.last)
        rings.push_back(run(r - i, s.first, r - i, s.last, dark));
    }
  }
  paintRuns(canvas, rings);
  frameLines(canvas, l, t, r, b, frameWidth);
}
void frameLines(Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t frameWidth) {
  const ColourValue black = colourOfNumber(0);
  std::vector<Run> lines;
  outline(lines, pixelOf(x1), pixelOf(y1), pixelOf(x2), pixelOf(y2), black);
  outline(lines, pixelOf(x1 + frameWidth), pixelOf(y1 + frameWidth), pixelOf(x2 - frameWidth),
          pixelOf(y2 - frameWidth), black);
  paintRuns(canvas, lines);
  canvas.line(x1, y1, x1 + frameWidth, y1 + frameWidth, black);
  canvas.line(x2, y1, x2 - frameWidth, y1 + frameWidth, black);
  canvas.line(x2, y2, x2 - frameWidth, y2 - frameWidth, black);
  canvas.line(x1, y2, x1 + frameWidth, y2 - frameWidth, black);
}

}  // namespace cc
