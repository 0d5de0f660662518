#include "shell/dispatch.h"

#include "draw/panel_layout.h"
#include "shell/activities.h"

namespace cc {

void dispatchPress(Studio& studio, float x, float y) {
  std::int16_t stepMode = studio.mode;
  if (const Activity* a = activityOf(studio.mode)) a->handler(studio, x, y, stepMode);
  studio.mode = stepMode;
  if (studio.mode == kModeIdle) showIdleScreen(studio);
}

}  // namespace cc
