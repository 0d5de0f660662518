// A scratch working directory with a one-colour background chosen for the calendar and a
// complete calendar setting, as the panel would leave them.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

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

// The calm rectangles of calmCornersPicture: flat, each big enough for a calendar of size 2.
inline const QRect kCalmTopLeft{0, 0, 420, 380};
inline const QRect kCalmBottomRight{604, 388, 420, 380};

// A canvas-sized picture of coloured noise (the same every time) but for one flat
// rectangle in each of two corners.
inline QImage calmCornersPicture() {
  QImage picture(1024, 768, QImage::Format_RGB32);
  std::uint32_t seed = 12345;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      const auto v = static_cast<int>(seed >> 24);
      picture.setPixel(x, y, qRgb(v, 255 - v, (v * 7) & 0xFF));
    }
  for (const QRect& calm : {kCalmTopLeft, kCalmBottomRight})
    for (int y = calm.top(); y <= calm.bottom(); ++y)
      for (int x = calm.left(); x <= calm.right(); ++x) picture.setPixel(x, y, qRgb(200, 220, 240));
  return picture;
}

}  // namespace cc::test
