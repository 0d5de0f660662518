// A press that moves the calendar in placing mode, with backgrounds of 1024x768, 4000x3000
// and 8000x6000 (the background comes from the picture cache at canvas size, the calendar
// is drawn, the settings record written, save cell and status line painted); choosing such
// a picture in the file list (decoded afresh into its thumbnail); and the baselines beside
// them: a plain fill of the canvas with a repaint-sized copy, a plain read of the picture's
// bytes, a plain write of a saved picture's bytes.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench_support.h"
#include "files/settings_record.h"
#include "platform/bmp_file.h"
#include "platform/panel.h"
#include "platform/studio.h"
#include "shell/picture_selection.h"
#include "tools/calendar_placement.h"

namespace {

// A working directory with a background of the given size chosen, kept for the whole run
// (writing an 8000x6000 picture takes a while).
struct Scene {
  explicit Scene(int width, int height) : studio(dialogs, panel, cc::WorkDir(dir.path())) {
    for (const char* f : {"TMP", "DATA", "BMP"}) QDir(dir.path()).mkpath(f);
    QImage background(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(background.scanLine(y));
      for (int x = 0; x < width; ++x)
        row[x] = qRgb(x * 255 / width, y * 255 / height, (x ^ y) & 255);
    }
    cc::writeBmp24(background, host());
    background = QImage();
    cc::CalendarSettings s = cc::readSettings(studio);
    s.backgroundPath = QStringLiteral("BMP\\BACK.BMP");
    cc::writeSettings(studio, s);
  }
  QString host() const { return dir.filePath("BMP/BACK.BMP"); }

  QTemporaryDir dir;
  cc::ScriptedDialogs dialogs;
  bench::NullPanel panel;
  cc::Studio studio;
};

Scene& scene(const benchmark::State& state) {
  if (state.range(0) == 1024) {
    static Scene small(1024, 768);
    return small;
  }
  if (state.range(0) == 4000) {
    static Scene medium(4000, 3000);
    return medium;
  }
  static Scene large(8000, 6000);
  return large;
}

void backgroundSizes(benchmark::internal::Benchmark* b) {
  b->Arg(1024)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
}

void BM_CalendarMovePress(benchmark::State& state) {
  Scene& s = scene(state);
  s.studio.mode = cc::Mode::Placing;
  float x = 100;
  // The background at canvas size in the cache.
  s.studio.mode = cc::placingPress(s.studio, {x, 200});
  for (auto _ : state) {
    s.studio.mode = cc::placingPress(s.studio, {x, 200});
    x = x >= 600 ? 100 : x + 50;
  }
  if (s.studio.mode != cc::Mode::Placing || !s.dialogs.shown().empty())
    state.SkipWithError("the calendar did not move");
  state.counters["cache_MB"] = double(s.studio.pictures.heldBytes()) / (1 << 20);
}
BENCHMARK(BM_CalendarMovePress)->Apply(backgroundSizes);

void BM_ChoosePicture(benchmark::State& state) {
  Scene& s = scene(state);
  const QString folder = QDir::toNativeSeparators(s.dir.filePath("BMP"));
  for (auto _ : state) {
    s.studio.pictures = cc::Pictures();  // a picture not seen before
    cc::onFileChosen(s.studio, folder, QStringLiteral("BACK.BMP"));
  }
  state.counters["cache_MB"] = double(s.studio.pictures.heldBytes()) / (1 << 20);
}
BENCHMARK(BM_ChoosePicture)->Apply(backgroundSizes);

void BM_BaselineReadPictureBytes(benchmark::State& state) {
  Scene& s = scene(state);
  for (auto _ : state) {
    QFile file(s.host());
    file.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(file.readAll().size());
  }
}
BENCHMARK(BM_BaselineReadPictureBytes)->Apply(backgroundSizes);

void BM_BaselineFillAndRepaintCopy(benchmark::State& state) {
  QImage canvas(1024, 768, QImage::Format_RGB32);
  for (auto _ : state) {
    canvas.fill(qRgb(255, 192, 192));
    const QImage shown = canvas.copy();
    benchmark::DoNotOptimize(shown.constBits());
  }
}
BENCHMARK(BM_BaselineFillAndRepaintCopy)->Unit(benchmark::kMillisecond);

void BM_BaselineWriteSavedPictureBytes(benchmark::State& state) {
  QTemporaryDir dir;
  const QByteArray bytes = cc::encodeBmp24(QImage(1024, 768, QImage::Format_RGB32));
  for (auto _ : state) {
    QFile file(dir.filePath("Z.BMP"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
  }
}
BENCHMARK(BM_BaselineWriteSavedPictureBytes)->Unit(benchmark::kMillisecond);

}  // namespace
