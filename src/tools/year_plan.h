// The plan of the year as the window meets it: each calendar save records its month's
// composition (TMP\YEAR_PLAN.TXT), and the idle screen shows the plan of the chosen year.
#pragma once

#include "files/plan_record.h"
#include "files/settings_record.h"
#include "platform/studio.h"

namespace cc {

// The saved month's composition (the settings as saved, the conventions and the fit the
// records hold) put into the plan; a path or a plan record that cannot take it is told, and
// the plan stays as it was.
void recordSavedMonth(Studio& studio, const CalendarSettings& saved);

// The month cells of the settings' year on the idle screen. Without a plan, or without a
// year set, nothing is drawn; a plan record that cannot be read is named where the cells
// would stand.
void showYearPlan(Studio& studio);

// What a plan record's problem is, in the window's words, naming the record and the line.
QString planProblemText(const PlanProblem& problem);

}  // namespace cc
