// Finding the calendar's calmest place: the edges of the background's lightness, their
// summed-area table and the search over every place of a size-2 calendar's box, from a
// 1024x768 background and from a 24-megapixel JPEG's canvas-sized copy held in the picture
// cache; and the press of おまかせ配置 whole (placing started, the calendar at the calmest
// place, the record written), beside the calendar button's own start.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench_support.h"
#include "calendar/calm_calendar.h"
#include "draw/composition.h"
#include "files/settings_record.h"
#include "platform/bmp_file.h"
#include "platform/calm_place.h"
#include "platform/studio.h"
#include "tools/calendar_placement.h"

namespace {

// Gradients with fine detail and a few calm patches, as a photo has.
QImage photoLike(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const bool calm = (x * 4 / width + y * 3 / height) % 3 == 0;
      row[x] = calm ? qRgb(x * 255 / width, 120, 200)
                    : qRgb(x * 255 / width, y * 255 / height, ((x >> 2) ^ (y >> 2)) & 255);
    }
  }
  return image;
}

struct Scene {
  // A 1024x768 BMP, or (photo) a 6000x4000 JPEG.
  explicit Scene(bool photo) : studio(dialogs, panel, cc::WorkDir(dir.path())) {
    for (const char* f : {"TMP", "DATA", "BMP"}) QDir(dir.path()).mkpath(f);
    name = photo ? QStringLiteral("PHOTO.JPG") : QStringLiteral("BACK.BMP");
    if (photo)
      photoLike(6000, 4000).save(host(), "JPEG", 90);
    else
      cc::writeBmp24(photoLike(1024, 768), host());
    cc::CalendarSettings s = cc::readSettings(studio);
    s.backgroundPath = QStringLiteral("BMP\\") + name;
    s.year = 2027;
    s.month = 5;
    cc::writeSettings(studio, s);
  }
  QString host() const { return dir.filePath("BMP/" + name); }

  QString name;
  QTemporaryDir dir;
  cc::ScriptedDialogs dialogs;
  bench::NullPanel panel;
  cc::Studio studio;
};

Scene& scene(const benchmark::State& state) {
  if (state.range(0) == 1024) {
    static Scene canvas(false);
    return canvas;
  }
  static Scene photo(true);
  return photo;
}

// From the cached canvas-sized background to the place, as the button finds it.
void BM_CalmPlace(benchmark::State& state) {
  Scene& s = scene(state);
  const cc::CalendarSettings settings = cc::readSettings(s.studio);
  cc::canvasBackground(s.studio.pictures, s.host(), {});  // decoded once, as placing has
  for (auto _ : state) {
    const cc::LoadedPicture shown = cc::canvasBackground(s.studio.pictures, s.host(), {});
    const cc::BusyMap map(cc::overWhite(shown.image));
    benchmark::DoNotOptimize(cc::calmCalendarPlace(map, settings, {}));
  }
}
BENCHMARK(BM_CalmPlace)->Arg(1024)->Arg(24)->Unit(benchmark::kMillisecond);

// The two presses: the calendar button's start, and おまかせ配置's.
void BM_PlacingStart(benchmark::State& state) {
  Scene& s = scene(state);
  for (auto _ : state) cc::startPlacing(s.studio);
  if (s.studio.mode != cc::Mode::Placing || !s.dialogs.shown().empty())
    state.SkipWithError("placing did not start");
}
BENCHMARK(BM_PlacingStart)->Arg(1024)->Arg(24)->Unit(benchmark::kMillisecond);

void BM_CalmPlacingStart(benchmark::State& state) {
  Scene& s = scene(state);
  for (auto _ : state) cc::startCalmPlacing(s.studio);
  if (s.studio.mode != cc::Mode::Placing || !s.dialogs.shown().empty())
    state.SkipWithError("placing did not start");
}
BENCHMARK(BM_CalmPlacingStart)->Arg(1024)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace
