/*
 * Each handler reads one record (settings, calendar look, marks or output size), changes the field
 * its control stands for, writes the record back and redraws the preview. Check boxes are routed
 * by number: the highest go to the marks, the middle ones to the conventions, and the rest to
 * holiday flags. Option values come from the states of a group's buttons, within the bounds given
 * by optionRange.
 */
#include "shell/panel_handlers.h"

#include <cmath>

#include "files/calendar_look_record.h"
#include "files/calendar_marks_record.h"
#include "files/list_rows.h"
#include "files/output_record.h"
#include "files/settings_record.h"
#include "files/text_split.h"
#include "tools/preview.h"
#include "tools/year_plan.h"

namespace cc {

std::pair<int, int> optionRange(int group) {
  switch (group) {
    case 1:
      return {0, 1};
    case 2:
      return {1, 4};
    case 3:
      return {1, 4};
    case 4:
      return {1, 2};
    default:
      return {0, 4};
  }
}

void onCheckClick(Studio& studio, int n) {
  // The marks' numbers lie above the conventions', so the higher bound has to be tested first.
  if (n > kHolidayChecks + kConventionChecks) {
    onMarksClick(studio, n);
    return;
  }
  if (n > kHolidayChecks) {
    onConventionClick(studio, n);
    return;
  }
  CalendarSettings s = readSettings(studio);
  // The index is the check's own number, and slot 0 is left to the holiday set of option group 5.
  s.holidayFlags[n] = static_cast<std::int16_t>(studio.panel.check(n));
  writeSettings(studio, s);
  showPreview(studio);
}

void onConventionClick(Studio& studio, int n) {
  CalendarLook look = readCalendarLook(studio);
  const bool on = studio.panel.check(n) != 0;
  if (n == kHolidayChecks + 1) {
    look.weekStart = on ? 1 : 0;
  } else if (n == kHolidayChecks + 2) {
    // A colour of the record's own stays; the check gives the blue.
    if (!on)
      look.saturdayColour = kNoColour;
    else if (look.saturdayColour == kNoColour)
      look.saturdayColour = kSaturdayBlue;
  } else {
    // Any convention number other than the first two lands here and sets yearStyle.
    look.yearStyle = on ? 1 : 0;
  }
  writeCalendarLook(studio, look);
  showPreview(studio);
}

void onMarksClick(Studio& studio, int n) {
  CalendarMarks marks = readCalendarMarks(studio);
  const std::int16_t on = studio.panel.check(n) != 0 ? 1 : 0;
  if (n == kHolidayChecks + kConventionChecks + 1)
    marks.weekNumbers = on;
  else
    marks.events = on;
  writeCalendarMarks(studio, marks);
  showPreview(studio);
}

void onOptionClick(Studio& studio, int group) {
  CalendarSettings s = readSettings(studio);
  // The value comes from the states of the group's buttons, not from the clicked one.
  const auto [first, last] = optionRange(group);
  // on ends as the highest k whose button is set, or 0 when none is; for example, group 2 with
  // button 3 set gives 3.
  std::int16_t on = 0;
  for (int k = first; k <= last; ++k)
    if (studio.panel.option(group, k)) on = static_cast<std::int16_t>(k);
  switch (group) {
    case 1:
      // Group 1 ignores on: button 0 set gives 0, and anything else gives 1.
      s.fillDirection = studio.panel.option(1, 0) ? 0 : 1;
      break;
    case 2:
      s.sizeStep = on;
      break;
    case 3:
      s.monthStyle = on;
      break;
    case 4:
      s.weekdayStyle = on;
      break;
    case 5:
      s.holidayFlags[0] = on;
      break;
    default:
      return;
  }
  writeSettings(studio, s);
  showPreview(studio);
}

void onListClick(Studio& studio, int list) {
  if (list < 1 || list > 3) return;  // the panel has these three lists only
  const auto which = static_cast<PanelList>(list);
  CalendarSettings s = readSettings(studio);
  const auto row = static_cast<std::int16_t>(studio.panel.selectedRow(list));
  // The stored value is the leading number of the row's text, rounded to the nearest integer and
  // narrowed to 16 bits.
  const auto value =
      static_cast<std::int16_t>(std::lround(leadingNumber(studio.panel.rowText(list, row))));
  switch (which) {
    case PanelList::Year:
      s.year = value;
      break;
    case PanelList::Month:
      s.month = value;
      break;
    case PanelList::FrameWidth:
      s.frameWidth = value;
      break;
  }
  writeSettings(studio, s);
  writeListRow(studio, which, row);
  showPreview(studio);
  // The plan's cells follow the year chosen.
  if (which == PanelList::Year && !studio.startingUp) showYearPlan(studio);
}

void onOutputSizeChoice(Studio& studio) {
  // The entries are the ones the idle screen showed: the same screen and stored size.
  const std::vector<OutputChoice> choices =
      outputChoices(studio.panel.screenSize(), readOutputSize(studio));
  const int index = studio.panel.shownSize();
  // An index of -1 or one past the end of the rebuilt choices stores nothing.
  if (index < 0 || index >= static_cast<int>(choices.size())) return;
  writeOutputSize(studio, choices[static_cast<std::size_t>(index)].size);
}

}  // namespace cc
