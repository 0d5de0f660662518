#include "shell/tool_start.h"

#include <cstdint>

#include "draw/panel_layout.h"
#include "shell/activities.h"
#include "tools/calendar_placement.h"

namespace cc {
namespace {

// A tool: the title, the copyright line and the notice button leave for good; the tool's
// first step runs with 10; the mode becomes the tool's first, whatever that step left.
void startTool(Studio& studio, Mode first) {
  const Activity* activity = activityOf(first);
  switch (activity->start) {
    case Start::FirstStep: {
      retireTitle(studio);
      std::int16_t stepMode = kModeIdle;
      activity->handler(studio, 0, 0, stepMode);
      studio.mode = activity->first;
      break;
    }
    case Start::CalendarButton:
      startPlacing(studio);
      break;
    case Start::None:
      break;
  }
}

}  // namespace

void startTextTool(Studio& studio) {
  startTool(studio, kModeTextFont);
}

void startButtonTool(Studio& studio) {
  startTool(studio, kModeButtonFont);
}

void startPasteTool(Studio& studio) {
  startTool(studio, kModePasteMenu);
}

}  // namespace cc
