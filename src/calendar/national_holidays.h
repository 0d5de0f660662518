// Japan's national holidays of a year, worked out from the holiday act of 1948 as amended
// in force on each date, the special acts for single days, and the equinox days computed
// astronomically. No files, no canvas.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "files/year_range.h"

namespace cc {

inline constexpr int kNationalHolidaysFirstYear = 1948;
inline constexpr int kNationalHolidaysLastYear = kLastYear;
// The last year of the government's published list; later years apply today's law to the
// computed equinoxes and are a projection.
inline constexpr int kNationalHolidaysLastPublishedYear = 2027;

struct NationalHoliday {
  int month = 0;
  int day = 0;
  QString name;  // as the published list names it; "休日" for substitute and sandwiched days
  friend bool operator==(const NationalHoliday&, const NationalHoliday&) = default;
};

// The national holidays and the other days off the act makes (substitute holidays and days
// between two holidays) of the year, in date order. Empty outside 1948..2200; 1948 starts
// with the act's coming into force on 20 July.
std::vector<NationalHoliday> nationalHolidays(int year);

// The holiday set file of Japan's national holidays: a heading, twelve empty month lines
// and one dated line "YYYY/M,d,d,..." for every month of 1948..2200 with holidays. UTF-8,
// CR LF line ends.
QByteArray makeNationalHolidaySet();

}  // namespace cc
