#include "platform/area_shrink.h"

#include <algorithm>

namespace cc {

// On each axis, source pixel i spans [i * t, (i + 1) * t) and target pixel k spans
// [k * s, (k + 1) * s) in units of 1 / (s * t) of the axis, so every overlap is a whole
// number: a target pixel gathers s units across and sh_ units down, sw_ * sh_ in all. A
// source pixel is never wider than a target pixel, so it falls into one or two of them.
// Rows are gathered down first, byte by byte in 32 bits (a loop the compiler runs on
// vectors), and each target row is gathered across once it is complete; the sums are the
// same whole numbers in any order.
AreaShrinker::AreaShrinker(QSize source, QSize target)
    : sw_(source.width()),
      sh_(source.height()),
      tw_(target.width()),
      th_(target.height()),
      columnTarget_(sw_),
      columnShare_(sw_),
      out_(target, QImage::Format_RGB32) {
  for (int i = 0; i < sw_; ++i) {
    const std::int64_t start = std::int64_t(i) * tw_;
    const std::int64_t k = start / sw_;
    columnTarget_[i] = static_cast<std::int32_t>(k);
    columnShare_[i] =
        static_cast<std::uint32_t>(std::min<std::int64_t>((k + 1) * sw_, start + tw_) - start);
  }
}

namespace {

// One source row's bytes into the gathering row (and, split, into the next). AVX2 where the
// processor has it: eight 32-bit products at once.
__attribute__((target_clones("avx2", "default"))) void gatherDown(const uchar* p,
                                                                  std::uint32_t* current,
                                                                  std::uint32_t* next, int n,
                                                                  std::uint32_t share,
                                                                  std::uint32_t rest) {
  if (rest == 0) {
    for (int j = 0; j < n; ++j) current[j] += share * p[j];
    return;
  }
  for (int j = 0; j < n; ++j) {
    current[j] += share * p[j];
    next[j] += rest * p[j];
  }
}

}  // namespace

void AreaShrinker::addRow(const uchar* p, int bytesPerPixel) {
  if (y_ >= sh_) return;
  if (bytesPerPixel_ == 0) {
    bytesPerPixel_ = bytesPerPixel;
    current_.assign(std::size_t(sw_) * bytesPerPixel, 0);
    next_.assign(current_.size(), 0);
  }
  // This row's share of the gathering target row, the rest to the next.
  const std::int64_t start = std::int64_t(y_) * th_;
  const std::int64_t k = start / sh_;
  while (targetRow_ < k) finishRow();
  const auto share =
      static_cast<std::uint32_t>(std::min<std::int64_t>((k + 1) * sh_, start + th_) - start);
  gatherDown(p, current_.data(), next_.data(), static_cast<int>(current_.size()), share,
             static_cast<std::uint32_t>(th_) - share);
  ++y_;
}

namespace {

// A complete target row gathered across from the source columns' sums and rounded to levels.
// Source columns come in order and a target column gathers one or more of them (it is never
// narrower than a source column), so the sums of the column being gathered and of the next
// stay in registers. Sum is 32 bits wide when the largest possible sum fits.
template <class Sum>
void gatherAcross(const std::uint32_t* a, int bytesPerPixel, int sw, int tw,
                  const std::int32_t* columnTarget, const std::uint32_t* columnShare,
                  std::uint64_t total, QRgb* row) {
  // (v + half) / total rounded down as integers divide, through the reciprocal: the
  // quotient of whole numbers is a whole number or at least 1 / total from one, so a half
  // added keeps (v + half + 1/2) / total at least 1 / (2 * total) from a whole number, far
  // beyond what double's rounding moves it (a division of 64 bits costs tens of cycles,
  // three a pixel).
  const double half = double(total / 2) + 0.5;
  const double inverse = 1.0 / double(total);
  const auto level = [&](Sum v) { return static_cast<QRgb>((double(v) + half) * inverse); };
  const auto put = [&](int x, Sum b, Sum g, Sum r) {
    row[x] = 0xFF000000u | level(r) << 16 | level(g) << 8 | level(b);
  };
  if (!a) {
    for (int x = 0; x < tw; ++x) put(x, 0, 0, 0);
    return;
  }
  const Sum whole = static_cast<Sum>(tw);
  Sum b = 0, g = 0, r = 0, nextB = 0, nextG = 0, nextR = 0;
  int x = 0;
  for (int i = 0; i < sw; ++i, a += bytesPerPixel) {
    if (columnTarget[i] != x) {
      put(x++, b, g, r);
      b = nextB;
      g = nextG;
      r = nextR;
      nextB = nextG = nextR = 0;
    }
    const Sum share = columnShare[i];
    b += share * a[0];
    g += share * a[1];
    r += share * a[2];
    if (share != whole) {
      const Sum rest = whole - share;
      nextB += rest * a[0];
      nextG += rest * a[1];
      nextR += rest * a[2];
    }
  }
  put(x, b, g, r);
}

}  // namespace

void AreaShrinker::finishRow() {
  if (targetRow_ < th_) {
    const std::uint64_t total = std::uint64_t(sw_) * std::uint64_t(sh_);
    QRgb* row = reinterpret_cast<QRgb*>(out_.scanLine(targetRow_));
    const std::uint32_t* a = current_.empty() ? nullptr : current_.data();
    if (255 * total <= 0xFFFFFFFFu)
      gatherAcross<std::uint32_t>(a, bytesPerPixel_, sw_, tw_, columnTarget_.data(),
                                  columnShare_.data(), total, row);
    else
      gatherAcross<std::uint64_t>(a, bytesPerPixel_, sw_, tw_, columnTarget_.data(),
                                  columnShare_.data(), total, row);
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
