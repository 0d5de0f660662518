#include "shell/dispatch.h"

#include "draw/panel_layout.h"
#include "platform/operations.h"
#include "shell/activities.h"

namespace cc {

void F_MZEN(Studio& studio, float x, float y) {
  std::int16_t ISHI = studio.ICADAN;
  if (const Activity* a = activityOf(studio.ICADAN)) a->handler(studio, x, y, ISHI);
  studio.ICADAN = ISHI;
  if (studio.ICADAN == kModeIdle) F_PO(studio, kShowPanel);
}

}  // namespace cc
