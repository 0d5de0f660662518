// The calendar composition at any output size: the background stretched over the output
// from the picture's full resolution, and the month placed and sized by the output scale.
// calcanvas-render draws its months with it; at 1024x768 it is the canvas the placement saves.
#pragma once

#include <QImage>
#include <QSize>

#include "calendar/calendar_draw.h"
#include "files/settings_record.h"
#include "platform/canvas.h"
#include "platform/output_scale.h"

namespace cc {

// The picture stretched over an output of the given size (laid on white where it has
// transparency): area-averaged when it shrinks on both axes, smooth otherwise. At 1024x768 exactly
// what the placement paints on the canvas. Made once and handed to every month drawn at that size.
QImage backgroundForOutput(const QImage& picture, QSize output);

// The background (from backgroundForOutput at the canvas's size) on the whole canvas, then
// the month of the settings at the recorded place (calendarX, calendarY) through the scale,
// with the data prepareMonth read for it.
void drawCalendarComposition(Canvas& canvas, const QImage& background, const CalendarSettings& s,
                             const MonthExtras& extras, const OutputScale& scale);

}  // namespace cc
