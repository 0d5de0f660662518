#include "shell/dispatch.h"

#include "draw/panel_layout.h"
#include "shell/activities.h"

namespace cc {

void dispatchPress(Studio& studio, QPointF press) {
  if (const Activity* a = activityOf(studio.mode)) studio.mode = a->handler(studio, press);
  if (studio.mode == Mode::Idle) showIdleScreen(studio);
}

}  // namespace cc
