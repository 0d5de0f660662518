#include "shell/dispatch.h"

#include "draw/palette.h"
#include "shell/panel_layout.h"

namespace cc {

void F_MZEN(Studio& studio, float x, float y) {
  std::int16_t ISHI = studio.ICADAN;
  switch (studio.ICADAN) {
    case 10:
      COLORA(studio, x, y, ISHI);
      break;
    default:
      break;  // no handler for this mode
  }
  studio.ICADAN = ISHI;
  if (studio.ICADAN == 10) F_PO(studio, 10);
}

}  // namespace cc
