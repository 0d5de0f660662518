#include "shell/picture_selection.h"

#include "draw/picture_info.h"
#include "files/paste_record.h"
#include "files/selector_record.h"
#include "files/settings_record.h"
#include "platform/operations.h"

namespace cc {

void COMMAND5_CLICK(Studio& studio) {
  std::int16_t iv = 1;
  F_BAPA_VAL(studio, kRead, iv);
  iv = static_cast<std::int16_t>(3 - iv);
  F_BAPA_VAL(studio, kWrite, iv);
  F_BAPA(studio, iv);
}

void FILE1_PRESS(Studio& studio, const QString& folder, const QString& file) {
  std::int16_t iv = 1;
  F_BAPA_VAL(studio, kRead, iv);
  const QString chosen = folder + QLatin1Char('\\') + file;
  if (iv == 1) {
    // The records are read (and so created when missing) before the selection is looked at.
    CalendarSettings s = readSettings(studio);
    if (file.isEmpty()) return;
    s.BACK_PATH = chosen;
    writeSettings(studio, s);
    PICTURE_INFO(studio, kBackgroundPicture);
  } else if (iv == 2) {
    PasteSettings p;
    VALK_80(studio, kRead, p);
    if (file.isEmpty()) return;
    p.SPATH = chosen;
    VALK_80(studio, kWrite, p);
    PICTURE_INFO(studio, kPastePicture);
  }
}

}  // namespace cc
