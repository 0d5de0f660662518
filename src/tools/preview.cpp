#include "tools/preview.h"

#include "files/settings_record.h"
#include "tools/month_view.h"

namespace cc {

void showPreview(Studio& studio) {
  if (studio.startingUp) return;
  const CalendarSettings s = readSettings(studio);
  studio.canvas.fillBox(695, 380, 1024, 768, kWindowColour);
  if (!yearAndMonthSet(s)) return;
  // A calendar larger than the box runs past the canvas edge and is cut there.
  showMonth(studio, s, 695, 380);
}

}  // namespace cc
