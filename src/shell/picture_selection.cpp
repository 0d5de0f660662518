#include "shell/picture_selection.h"

#include "draw/picture_info.h"
#include "files/paste_record.h"
#include "files/selector_record.h"
#include "files/settings_record.h"

namespace cc {

void COMMAND5_CLICK(Studio& studio) {
  std::int16_t iv = 1;
  F_BAPA_VAL(studio, 1, iv);
  iv = static_cast<std::int16_t>(3 - iv);
  F_BAPA_VAL(studio, 2, iv);
  F_BAPA(studio, iv);
}

void FILE1_PRESS(Studio& studio, const QString& folder, const QString& file) {
  std::int16_t iv = 1;
  F_BAPA_VAL(studio, 1, iv);
  const QString chosen = folder + QLatin1Char('\\') + file;
  if (iv == 1) {
    // The records are read (and so created when missing) before the selection is looked at.
    CalendarSettings s;
    VALK(studio, 1, s);
    if (file.isEmpty()) return;
    s.BACK_PATH = chosen;
    VALK(studio, 2, s);
    PICTURE_INFO(studio, 1);
  } else if (iv == 2) {
    PasteSettings p;
    VALK_80(studio, 1, p);
    if (file.isEmpty()) return;
    p.SPATH = chosen;
    VALK_80(studio, 2, p);
    PICTURE_INFO(studio, 2);
  }
}

}  // namespace cc
