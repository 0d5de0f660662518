#include "shell/tool_start.h"

#include "shell/activities.h"
#include "tools/calendar_placement.h"
#include "tools/panel_layout.h"

namespace cc {
namespace {

// A tool: the title, the copyright line and the notice button leave for good; the tool's
// first step runs; the mode becomes the tool's first, whether the tool could start or not.
void startTool(Studio& studio, Mode first) {
  const Activity* activity = activityOf(first);
  switch (activity->start) {
    case Start::FirstStep:
      retireTitle(studio);
      activity->firstStep(studio);
      studio.mode = activity->first;
      break;
    case Start::CalendarButton:
      startPlacing(studio);
      break;
    case Start::None:
      break;
  }
}

}  // namespace

void startTextTool(Studio& studio) {
  startTool(studio, Mode::TextFont);
}

void startButtonTool(Studio& studio) {
  startTool(studio, Mode::ButtonFont);
}

void startPasteTool(Studio& studio) {
  startTool(studio, Mode::PasteMenu);
}

}  // namespace cc
