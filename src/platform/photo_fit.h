// How a background picture fits an output of another shape: stretched over it (its shape
// lost), filled (scaled until it covers the output, what is left over cut away around a
// focus point) or whole (scaled until it fits inside, the rest of the output filled by the
// same picture enlarged and blurred). The geometry only; the pictures are made in draw/.
#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <cstdint>

namespace cc {

enum class FitMode : std::int16_t { Stretch = 0, Fill = 1, Whole = 2 };

// The focus is in thousandths of the picture's width and height.
inline constexpr int kFocusMost = 1000;
inline constexpr int kFocusCentre = 500;

struct PhotoFit {
  FitMode mode = FitMode::Stretch;
  int focusX = kFocusCentre;
  int focusY = kFocusCentre;

  bool operator==(const PhotoFit&) const = default;
};

// Whether the picture has the output's shape exactly (width over height), so that every
// fit is the stretch. False for an empty size.
bool sameShape(QSize picture, QSize output);

// The part of the picture that fill shows on the output, in the picture's pixels: the
// largest rectangle of the output's shape inside the picture, centred on the focus (taken
// into 0..1000) and moved back inside the picture where it would leave it. The whole
// picture for an empty size.
QRectF fillWindow(QSizeF picture, QSizeF output, int focusX, int focusY);

// Where whole puts the picture on the output, in the output's pixels: as large as fits,
// centred, each side whole pixels and at least 1.
QRect wholePlace(QSize picture, QSize output);

}  // namespace cc
