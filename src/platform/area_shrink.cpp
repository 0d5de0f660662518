#include "platform/area_shrink.h"

#include <algorithm>

namespace cc {

// On each axis, source pixel i spans [i * t, (i + 1) * t) and target pixel k spans
// [k * s, (k + 1) * s) in units of 1 / (s * t) of the axis, so every overlap is a whole
// number: a target pixel gathers s units across and sh_ units down, sw_ * sh_ in all. A
// source pixel is never wider than a target pixel, so it falls into one or two of them.
AreaShrinker::AreaShrinker(QSize source, QSize target)
    : sw_(source.width()),
      sh_(source.height()),
      tw_(target.width()),
      th_(target.height()),
      columnTarget_(sw_),
      columnShare_(sw_),
      rowSums_(3 * (tw_ + 1)),
      current_(3 * tw_),
      next_(3 * tw_),
      out_(target, QImage::Format_RGB32) {
  for (int i = 0; i < sw_; ++i) {
    const std::int64_t start = std::int64_t(i) * tw_;
    const std::int64_t k = start / sw_;
    columnTarget_[i] = static_cast<std::int32_t>(k);
    columnShare_[i] =
        static_cast<std::uint32_t>(std::min<std::int64_t>((k + 1) * sw_, start + tw_) - start);
  }
}

void AreaShrinker::addRow(const uchar* p, int bytesPerPixel) {
  if (y_ >= sh_) return;
  std::fill(rowSums_.begin(), rowSums_.end(), 0);
  const std::uint32_t whole = static_cast<std::uint32_t>(tw_);
  for (int i = 0; i < sw_; ++i, p += bytesPerPixel) {
    std::uint32_t* sum = &rowSums_[3 * columnTarget_[i]];
    const std::uint32_t share = columnShare_[i];
    sum[0] += share * p[0];
    sum[1] += share * p[1];
    sum[2] += share * p[2];
    if (share != whole) {
      const std::uint32_t rest = whole - share;
      sum[3] += rest * p[0];
      sum[4] += rest * p[1];
      sum[5] += rest * p[2];
    }
  }
  // The same split down: this row's share of the gathering target row, the rest to the next.
  const std::int64_t start = std::int64_t(y_) * th_;
  const std::int64_t k = start / sh_;
  while (targetRow_ < k) finishRow();
  const std::uint64_t share = std::min<std::int64_t>((k + 1) * sh_, start + th_) - start;
  const std::uint64_t rest = std::uint64_t(th_) - share;
  for (int c = 0; c < 3 * tw_; ++c) {
    current_[c] += share * rowSums_[c];
    if (rest) next_[c] += rest * rowSums_[c];
  }
  ++y_;
}

void AreaShrinker::finishRow() {
  if (targetRow_ < th_) {
    const std::uint64_t total = std::uint64_t(sw_) * std::uint64_t(sh_);
    const std::uint64_t half = total / 2;
    const double inverse = 1.0 / double(total);
    QRgb* row = reinterpret_cast<QRgb*>(out_.scanLine(targetRow_));
    for (int x = 0; x < tw_; ++x) {
      const std::uint64_t* c = &current_[3 * x];
      // (v + half) / total rounded down as integers divide, through the reciprocal: the
      // quotient of whole numbers is a whole number or at least 1 / total from one, so a
      // half added keeps (v + half + 1/2) / total at least 1 / (2 * total) from a whole
      // number, far beyond what double's rounding moves it (a division of 64 bits costs
      // tens of cycles, three a pixel).
      const auto level = [&](std::uint64_t v) {
        return static_cast<QRgb>((double(v + half) + 0.5) * inverse);
      };
      row[x] = 0xFF000000u | level(c[2]) << 16 | level(c[1]) << 8 | level(c[0]);
    }
  }
  current_.swap(next_);
  std::fill(next_.begin(), next_.end(), 0);
  ++targetRow_;
}

QImage AreaShrinker::result() {
  while (targetRow_ < th_) finishRow();
  return out_;
}

}  // namespace cc
