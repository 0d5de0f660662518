#include "shell/dispatch.h"

#include "calendar/preview.h"
#include "draw/palette.h"
#include "draw/panel_layout.h"
#include "draw/snapshots.h"
#include "tools/button_text_tool.h"
#include "tools/calendar_placement.h"
#include "tools/paste_tool.h"
#include "tools/text_tool.h"

namespace cc {

void F_MZEN(Studio& studio, float x, float y) {
  std::int16_t ISHI = studio.ICADAN;
  switch (studio.ICADAN) {
    case 10:
      COLORA(studio, x, y, ISHI);
      COLOR_AT_MSG(studio, x, y, ISHI);
      break;
    case 20:
      // The preview and the snapshot follow every press, picked or not.
      COLORA(studio, x, y, ISHI);
      CALE_PREVIEW(studio);
      BAIGAZO_N(studio, 2, QStringLiteral("TMP\\COLORA.BMP"));
      break;
    case 30:
      CALE_PLACE(studio, x, y, ISHI);
      break;
    case 51:
    case 52:
    case 53:
    case 54:
      F_MOJI(studio, x, y, ISHI);
      break;
    case 61:
    case 62:
    case 63:
    case 64:
    case 65:
    case 66:
    case 67:
    case 68:
      F_BUMO(studio, x, y, ISHI);
      break;
    case 80:
    case 82:
    case 83:
    case 84:
    case 85:
      F_BMPPA(studio, x, y, ISHI);
      break;
    default:
      break;  // no handler for this mode (81 among them)
  }
  studio.ICADAN = ISHI;
  if (studio.ICADAN == 10) F_PO(studio, 10);
}

}  // namespace cc
