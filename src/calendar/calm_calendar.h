// The calendar's automatic place: the least busy place of the background for the month's box
// at its present size.
#pragma once

#include <QPointF>

#include "files/calendar_look_record.h"
#include "files/settings_record.h"
#include "platform/calm_place.h"

namespace cc {

// The top-left (calendarX, calendarY) that puts the box of the settings' month
// (calendarBox) on the calmest place of the background's map (the background at the canvas's
// size, as fitted), searched over every place that keeps the box on the canvas; of equally
// calm places the one nearest the recorded place. A flat background keeps the recorded place.
QPointF calmCalendarPlace(const BusyMap& background, const CalendarSettings& s,
                          const CalendarLook& look);

}  // namespace cc
