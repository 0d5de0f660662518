// A scratch working directory with a one-colour background chosen for the calendar and a
// complete calendar setting, as the panel would leave them.
#pragma once

#include <QImage>

#include "files/settings_record.h"
#include "platform/bmp_file.h"
#include "support/scratch_dir.h"

namespace cc::test {

struct PlacementScene : Scratch {
  static constexpr ColourValue kBackground = colourFromParts(30, 160, 90);
  static inline const QString kBackgroundName = QStringLiteral("BMP\\BACK.BMP");

  // May 2024 stored at (x, y), over a small picture that is stretched.
  explicit PlacementScene(float x = 300, float y = 200) {
    copyShippedData();
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(toQRgb(kBackground));
    writeBmp24(picture, host(kBackgroundName));
    CalendarSettings s = readSettings(*studio);
    s.backgroundPath = kBackgroundName;  // also written into the background picture record
    s.year = 2024;
    s.month = 5;
    s.calendarX = x;
    s.calendarY = y;
    writeSettings(*studio, s);
  }

  CalendarSettings settings() { return readSettings(*studio); }
};

}  // namespace cc::test
