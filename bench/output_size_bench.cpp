// Drawing at output sizes: the background stretched once from a large picture to the
// output, one month composed at 1920x1080 and 3840x2160, and a 4K year as PNG and an A4
// year as PDF in-process. Whole-process figures against Qt alone and ImageMagick are
// bench/output_compare.sh.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>

#include "bench_support.h"
#include "calendar/calendar_draw.h"
#include "calendar/month_data.h"
#include "draw/composition.h"
#include "files/calendar_look_record.h"
#include "files/numbered_save.h"
#include "files/output_record.h"
#include "files/settings_record.h"
#include "platform/bmp_file.h"
#include "render/month_pictures.h"
#include "render/render_run.h"
#include "tools/large_picture.h"
#include "tools/saving.h"

namespace {

QImage photoLike(QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < size.width(); ++x) row[x] = qRgb(x * 7 % 256, y * 5 % 256, (x ^ y) % 256);
  }
  return picture;
}

// A 4000x3000 picture to 1920x1080 / 3840x2160 (area-averaged) and 1024x768 (the canvas).
void BM_BackgroundForOutput(benchmark::State& state) {
  const QImage picture = photoLike(QSize(4000, 3000));
  const QSize output(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(cc::backgroundForOutput(picture, output));
}
BENCHMARK(BM_BackgroundForOutput)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

// One month's composition from a background already at the output's size.
void BM_ComposeMonthAtSize(benchmark::State& state) {
  QTemporaryDir dir;
  for (const char* f : {"TMP", "DATA", "BMP"}) QDir(dir.path()).mkpath(f);
  const QDir data(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/DATA"));
  for (const QString& name : data.entryList(QDir::Files))
    QFile::copy(data.filePath(name), dir.filePath(QStringLiteral("DATA/") + name));
  cc::ScriptedDialogs dialogs;
  bench::NullPanel panel;
  cc::Studio studio(dialogs, panel, cc::WorkDir(dir.path()));
  const QSize output(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  cc::RenderScene scene{studio.dir,
                        {},
                        {},
                        cc::backgroundForOutput(photoLike(output), output),
                        cc::OutputScale::forOutput(output),
                        0,
                        {},
                        {},
                        {}};
  scene.settings.weekdayStyle = 2;
  int month = 1;
  for (auto _ : state) {
    cc::drawMonthPicture(studio, scene, 2027, month);
    month = month % 12 + 1;
  }
}
BENCHMARK(BM_ComposeMonthAtSize)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

class QuietConsole : public cc::RenderConsole {
 public:
  void out(const QString&) override {}
  void error(const QString&) override {}
};

// Twelve months as `calcanvas-render --size 3840x2160 --format png` (0) or
// `--size a4 --format pdf` (1) after start-up, every core working.
void BM_RenderLargeYear(benchmark::State& state) {
  QTemporaryDir dir;
  for (const char* f : {"TMP", "DATA", "BMP"}) QDir(dir.path()).mkpath(f);
  const QDir data(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/DATA"));
  for (const QString& name : data.entryList(QDir::Files))
    QFile::copy(data.filePath(name), dir.filePath(QStringLiteral("DATA/") + name));
  cc::writeBmp24(photoLike(QSize(1024, 768)), dir.filePath(QStringLiteral("BMP/A.BMP")));
  cc::RenderOptions options;
  options.dir = dir.path();
  options.year = 2027;
  options.firstMonth = 1;
  options.lastMonth = 12;
  options.out = dir.filePath(QStringLiteral("out"));
  options.quiet = true;
  if (state.range(0) == 0) {
    options.format = cc::PictureFormat::Png;
    options.size = cc::SizeKind::Pixels;
    options.pixels = QSize(3840, 2160);
  } else {
    options.format = cc::PictureFormat::Pdf;
    options.size = cc::SizeKind::A4;
    options.pixels = cc::paperPixels(cc::SizeKind::A4, 300);
  }
  QuietConsole console;
  for (auto _ : state)
    if (cc::runRender(options, console, QThread::idealThreadCount()) != cc::kExitOk)
      state.SkipWithError("the run failed");
}
BENCHMARK(BM_RenderLargeYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One save of the window at an output size, in place: the numbered BMP of the canvas and the
// calendar composition drawn again at W x H, encoded and written beside it; over a 1024x768
// background (0) or a 4000x3000 one (1). What the window runs off its event thread.
void BM_LargeSave(benchmark::State& state) {
  QTemporaryDir dir;
  bench::copyTree(QStringLiteral(CALCANVAS_SOURCE_DIR "/data"), dir.path());
  QDir(dir.path()).mkpath(QStringLiteral("TMP"));
  const QSize picture = state.range(2) == 0 ? QSize(1024, 768) : QSize(4000, 3000);
  cc::writeBmp24(photoLike(picture), dir.filePath(QStringLiteral("BMP/BACK.BMP")));
  cc::ScriptedDialogs dialogs;
  bench::NullPanel panel;
  cc::Studio studio(dialogs, panel, cc::WorkDir(dir.path()));
  cc::CalendarSettings s = cc::readSettings(studio);
  s.backgroundPath = QStringLiteral("BMP\\BACK.BMP");
  s.year = 2027;
  s.month = 5;
  cc::writeSettings(studio, s);
  QSize output(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  cc::writeOutputSize(studio, output);
  const cc::MonthExtras extras =
      cc::prepareMonth(studio.dir, s, cc::readCalendarLook(studio)).extras;
  const cc::Composition composition{
      s.backgroundPath, [s, extras](cc::Canvas& canvas, const cc::OutputScale& scale) {
        cc::drawCalendar(canvas, s, s.calendarX, s.calendarY, extras, scale);
      }};
  for (auto _ : state) {
    if (!cc::saveNumberedPicture(studio, cc::largePictureOf(studio, composition)))
      state.SkipWithError("the save failed");
    state.PauseTiming();
    QDir bmp(dir.filePath(QStringLiteral("BMP")));
    for (const QString& name : bmp.entryList({QStringLiteral("Z*")}, QDir::Files)) bmp.remove(name);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LargeSave)
    ->Args({1920, 1080, 0})
    ->Args({3840, 2160, 0})
    ->Args({3840, 2160, 1})
    ->Args({3508, 2480, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A working folder whose background is a 24-megapixel photo (6000 x 4000 JPEG, 3:2), made once.
struct PhotoFolder {
  PhotoFolder() {
    for (const char* f : {"TMP", "DATA", "BMP"}) QDir(dir.path()).mkpath(f);
    const QDir data(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/DATA"));
    for (const QString& name : data.entryList(QDir::Files))
      QFile::copy(data.filePath(name), dir.filePath(QStringLiteral("DATA/") + name));
    bench::grainyPhoto(QSize(6000, 4000))
        .save(dir.filePath(QStringLiteral("BMP/PHOTO.JPG")), "JPEG", 90);
    cc::ScriptedDialogs dialogs;
    bench::NullPanel panel;
    cc::Studio studio(dialogs, panel, cc::WorkDir(dir.path()));
    cc::CalendarSettings s = cc::readSettings(studio);
    s.backgroundPath = QStringLiteral("BMP\\PHOTO.JPG");
    cc::writeSettings(studio, s);
  }
  QString photo() const { return dir.filePath(QStringLiteral("BMP/PHOTO.JPG")); }
  QTemporaryDir dir;
};

PhotoFolder& photoFolder() {
  static PhotoFolder folder;
  return folder;
}

cc::PhotoFit fitOf(const benchmark::State& state) {
  return {static_cast<cc::FitMode>(state.range(0))};
}

// The background of a 3840x2160 output from the 24-megapixel photo, stretched (0: decoded
// whole, area-averaged), filled (1: decoded at the reduced size that covers the output, cut)
// or whole (2: decoded at the size that fits, margins blurred at a reduced size); a fresh
// cache each time, as a run has.
void BM_FittedBackground(benchmark::State& state) {
  const PhotoFolder& folder = photoFolder();
  for (auto _ : state) {
    cc::Pictures pictures;
    benchmark::DoNotOptimize(
        cc::fittedBackground(pictures, folder.photo(), QSize(3840, 2160), fitOf(state)));
  }
}
BENCHMARK(BM_FittedBackground)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Twelve months as `calcanvas-render --size 3840x2160 --format png --fit stretch|fill|whole`
// from the 24-megapixel photo, every core working.
void BM_RenderPhotoYear(benchmark::State& state) {
  const PhotoFolder& folder = photoFolder();
  cc::RenderOptions options;
  options.dir = folder.dir.path();
  options.year = 2027;
  options.firstMonth = 1;
  options.lastMonth = 12;
  options.out = folder.dir.filePath(QStringLiteral("out"));
  options.quiet = true;
  options.format = cc::PictureFormat::Png;
  options.size = cc::SizeKind::Pixels;
  options.pixels = QSize(3840, 2160);
  options.fit = fitOf(state).mode;
  QuietConsole console;
  for (auto _ : state)
    if (cc::runRender(options, console, QThread::idealThreadCount()) != cc::kExitOk)
      state.SkipWithError("the run failed");
}
BENCHMARK(BM_RenderPhotoYear)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
