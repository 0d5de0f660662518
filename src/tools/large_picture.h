// A saved composition drawn again at the output size: the background and the one element
// over it, from the records, by the rule every output size follows (positions times sx and
// sy, lengths and fonts times s).
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "files/numbered_save.h"
#include "platform/canvas.h"
#include "platform/output_scale.h"
#include "platform/paths.h"
#include "platform/photo_fit.h"
#include "platform/studio.h"

namespace cc {

struct Composition {
  QString background;  // the background picture as recorded (BMP\A.BMP, a full path, ...)
  // Draws the element on an output through the scale. It runs off the event thread, holds
  // every setting and every piece of data read on the event thread by value, and reads
  // nothing but what only the output's size decides (a picture at the size it is painted
  // at), with a picture cache of its own; it tells nobody anything.
  std::function<void(Canvas& canvas, const OutputScale& scale)> element;
};

// The composition on a picture of `size`: the background (its large picture when it is one
// of our saves that has one at this size, see sharpBackground) fitted to the output from its
// full resolution (fittedBackground), then the element. Null when the background cannot be
// read.
QImage drawComposition(const WorkDir& dir, const Composition& composition, QSize size,
                       const PhotoFit& fit);

// The large picture a save of the composition writes at the output size of
// TMP\OUTPUT_VAL.TXT (none at 1024x768), its background fitted as TMP\FIT_VAL.TXT says.
LargePicture largePictureOf(Studio& studio, const Composition& composition);

}  // namespace cc
