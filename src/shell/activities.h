// The activities and their modes in one table: for each, the modes its presses are handled
// in (first to last), the handler those presses go to, and how the activity starts. The
// dispatcher and the panel's start buttons both read it, so a new step of a tool is a
// constant in platform/modes.h and a row in the tool's own step table, and a new activity
// is one row here.
#pragma once

#include "platform/modes.h"
#include "platform/studio.h"
#include "tools/tool_steps.h"

namespace cc {

// How an activity starts: from the idle screen (none), from its panel button with the
// tool's first step, or by the calendar button.
enum class Start { None, FirstStep, CalendarButton };

struct Activity {
  Mode first;
  Mode last;
  PressStep handler;
  Start start;
  void (*firstStep)(Studio& studio) = nullptr;  // a tool's, for Start::FirstStep
};

// The activity whose modes hold `mode`; nullptr for a mode without a handler.
const Activity* activityOf(Mode mode);

}  // namespace cc
