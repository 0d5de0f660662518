// The calendar composition at any output size: the background fitted to the output (by
// default stretched over it) from the picture's full resolution, and the month placed and
// sized by the output scale. calcanvas-render draws its months with it; at 1024x768 it is
// the canvas the placement saves.
#pragma once

#include <QImage>
#include <QSize>

#include "calendar/calendar_draw.h"
#include "files/settings_record.h"
#include "platform/canvas.h"
#include "platform/output_scale.h"
#include "platform/photo_fit.h"
#include "platform/pictures.h"

namespace cc {

// The picture stretched over an output of the given size (laid on white where it has
// transparency): area-averaged when it shrinks on both axes, smooth otherwise. At 1024x768 exactly
// what the placement paints on the canvas. Made once and handed to every month drawn at that size.
QImage backgroundForOutput(const QImage& picture, QSize output);

// The background of an output of the given size from the picture file, fitted:
// - stretch: backgroundForOutput of the whole picture;
// - fill: the picture scaled until it covers the output, cut to the window around the focus
//   (fillWindow), from the picture decoded at the reduced size that still covers the window
//   at the output's resolution;
// - whole: the picture scaled until it fits (wholePlace), centred on the same picture
//   enlarged to cover the output, blurred (at a reduced size, then enlarged) and darkened.
// A picture of the output's shape is the same for fill, whole and, from the cache's reduced
// decoding, the canvas's stretch. Fill and whole are kept in the cache. A picture with
// transparency lies on white. The message names the file when it cannot be read.
LoadedPicture fittedBackground(Pictures& pictures, const QString& hostPath, QSize output,
                               const PhotoFit& fit);

// The canvas's background: for stretch the cache's canvas-sized copy, as the window has
// always painted it; for fill and whole fittedBackground at 1024x768.
LoadedPicture canvasBackground(Pictures& pictures, const QString& hostPath, const PhotoFit& fit);

// The background (from backgroundForOutput at the canvas's size) on the whole canvas, then
// the month of the settings at the recorded place (calendarX, calendarY) through the scale,
// with the data prepareMonth read for it.
void drawCalendarComposition(Canvas& canvas, const QImage& background, const CalendarSettings& s,
                             const MonthExtras& extras, const OutputScale& scale);

}  // namespace cc
