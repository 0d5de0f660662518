#include "shell/panel_handlers.h"

#include <cmath>

#include "calendar/preview.h"
#include "files/calendar_look_record.h"
#include "files/list_rows.h"
#include "files/output_record.h"
#include "files/settings_record.h"
#include "files/text_split.h"
#include "platform/operations.h"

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

void CHECK_CLICK(Studio& studio, int n) {
  if (n > kHolidayChecks) {
    LOOK_CLICK(studio, n);
    return;
  }
  CalendarSettings s = readSettings(studio);
  s.HOLIDAY_FLAGS[n] = static_cast<std::int16_t>(studio.panel.check(n));
  writeSettings(studio, s);
  CALE_PREVIEW(studio);
}

void LOOK_CLICK(Studio& studio, int n) {
  CalendarLook look = readCalendarLook(studio);
  const bool on = studio.panel.check(n) != 0;
  if (n == kHolidayChecks + 1) {
    look.WEEK_START = on ? 1 : 0;
  } else if (n == kHolidayChecks + 2) {
    // A colour of the record's own stays; the check gives the blue.
    if (!on)
      look.SAT_COLOUR = kNoColour;
    else if (look.SAT_COLOUR == kNoColour)
      look.SAT_COLOUR = kSaturdayBlue;
  } else {
    look.YEAR_STYLE = on ? 1 : 0;
  }
  CALE_EX_VAL(studio, kWrite, look);
  CALE_PREVIEW(studio);
}

void OPTION_CLICK(Studio& studio, int group) {
  CalendarSettings s = readSettings(studio);
  // The value comes from the states of the group's buttons, not from the clicked one.
  const auto [first, last] = optionRange(group);
  std::int16_t on = 0;
  for (int k = first; k <= last; ++k)
    if (studio.panel.option(group, k)) on = static_cast<std::int16_t>(k);
  switch (group) {
    case 1:
      s.FILL_DIR = studio.panel.option(1, 0) ? 0 : 1;
      break;
    case 2:
      s.CAL_SIZE = on;
      break;
    case 3:
      s.MONTH_STYLE = on;
      break;
    case 4:
      s.WEEKDAY_STYLE = on;
      break;
    case 5:
      s.HOLIDAY_FLAGS[0] = on;
      break;
    default:
      return;
  }
  writeSettings(studio, s);
  CALE_PREVIEW(studio);
}

void LIST_CLICK(Studio& studio, int list) {
  CalendarSettings s = readSettings(studio);
  std::int16_t row = static_cast<std::int16_t>(studio.panel.selectedRow(list));
  const auto value =
      static_cast<std::int16_t>(std::lround(LEADING_NUMBER(studio.panel.rowText(list, row))));
  if (list == 1)
    s.CAL_YEAR = value;
  else if (list == 2)
    s.CAL_MONTH = value;
  else
    s.FRAME_WIDTH = value;
  writeSettings(studio, s);
  F_LIST(studio, kWrite, static_cast<std::int16_t>(list), row);
  CALE_PREVIEW(studio);
}

void SIZE_CLICK(Studio& studio) {
  // The entries are the ones the idle screen showed: the same screen and stored size.
  const std::vector<OutputChoice> choices =
      outputChoices(studio.panel.screenSize(), readOutputSize(studio));
  const int index = studio.panel.shownSize();
  if (index < 0 || index >= static_cast<int>(choices.size())) return;
  QSize size = choices[static_cast<std::size_t>(index)].size;
  OUTPUT_VAL(studio, kWrite, size);
}

}  // namespace cc
