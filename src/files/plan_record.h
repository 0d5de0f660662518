// The plan of the year: TMP\YEAR_PLAN.TXT keeps, for each year and month saved with a
// calendar, the composition of that save, so the month can be revised in the window and
// drawn again by calcanvas-render --plan. Each entry is two lines: the numbers (year, month,
// the settings record's fields but the background, the calendar conventions, the photo's fit
// and focus) and then the background path alone on its line, in UTF-8. Entries stand in
// order of year and month, one for each. Without the record there is no plan.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

#include "files/calendar_look_record.h"
#include "files/settings_record.h"
#include "platform/photo_fit.h"
#include "platform/studio.h"

namespace cc {

inline const QString kYearPlanFile = QStringLiteral("TMP\\YEAR_PLAN.TXT");

// One month's composition: the settings (their year, month, background and place
// included), the conventions and the fit.
struct PlanEntry {
  CalendarSettings settings;
  CalendarLook look;
  PhotoFit fit;
};

// What is wrong with a plan record, and on which line (counted from 1).
struct PlanProblem {
  enum class Kind {
    None,
    Unreadable,    // the file is there but cannot be read (or is too big for a record)
    CutShort,      // an entry's numbers or its path line are missing
    Garbled,       // a numbers line holds something that is not a number, or too many
    YearOutside,   // `value` is the year
    MonthOutside,  // `value` is the month
    ValueOutside,  // another field outside what the settings can take
    EmptyPath,
  };
  Kind kind = Kind::None;
  int line = 0;
  qint64 value = 0;
  explicit operator bool() const { return kind != Kind::None; }
};

struct YearPlan {
  std::map<int, PlanEntry> entries;  // keyed by year * 100 + month
  PlanProblem problem;               // a plan with a problem holds no entries

  const PlanEntry* find(int year, int month) const;
  bool empty() const { return entries.empty(); }
};

// The record's bytes read: a later entry of the same month replaces an earlier one. The
// first problem found ends the reading with no entries.
YearPlan parseYearPlan(const QByteArray& bytes);
QByteArray yearPlanBytes(const YearPlan& plan);
// The record of the working folder: an empty plan when it is missing or empty.
YearPlan readYearPlan(Studio& studio);

enum class PlanWrite {
  Written,
  PathHasLineBreak,  // the background's path holds a line break: nothing written
  RecordDamaged,     // the record has a problem: left as it is, for the user to see
  Unwritable,        // told at the end of the event, as any record that cannot be written
};
// The entry of its settings' year and month put into the record (replacing the month's
// earlier one), written to a sibling and renamed over the record.
PlanWrite recordPlanEntry(Studio& studio, const PlanEntry& entry);

}  // namespace cc
