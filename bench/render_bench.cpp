// The command-line renderer in-process: one month drawn, its encodings, and a whole year
// rendered and written into a folder with one and with every worker. The whole process
// (start-up included) against ImageMagick and a plain write is bench/render_compare.sh.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include "bench_support.h"
#include "platform/bmp_file.h"
#include "platform/studio.h"
#include "render/month_pictures.h"
#include "render/render_run.h"

namespace {

// The shipped working directory with a full-size background.
struct RenderDir {
  RenderDir() {
    for (const char* f : {"TMP", "DATA", "BMP"}) QDir(dir.path()).mkpath(f);
    const QDir data(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/DATA"));
    for (const QString& name : data.entryList(QDir::Files))
      QFile::copy(data.filePath(name), dir.filePath(QStringLiteral("DATA/") + name));
    QImage background(1024, 768, QImage::Format_RGB32);
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x) background.setPixel(x, y, qRgb(x / 4, y / 3, (x + y) / 8));
    cc::writeBmp24(background, dir.filePath(QStringLiteral("BMP/A.BMP")));
  }
  QTemporaryDir dir;
};

class NoConsole : public cc::RenderConsole {
 public:
  void out(const QString&) override {}
  void error(const QString&) override { ++errors; }
  int errors = 0;
};

struct MonthScene {
  MonthScene() : studio(dialogs, panel, cc::WorkDir(dir.dir.path())) {
    QImage picture(1024, 768, QImage::Format_RGB32);
    picture.fill(qRgb(30, 160, 90));
    scene.dir = studio.dir;
    scene.base = cc::stretchedBackground(picture);
  }
  RenderDir dir;
  cc::ScriptedDialogs dialogs;
  bench::NullPanel panel;
  cc::Studio studio;
  cc::RenderScene scene{cc::WorkDir(QString()), {}, {}, {}, {}, 0, {}, {}, {}};
};

void BM_RenderMonthPicture(benchmark::State& state) {
  MonthScene m;
  int month = 1;
  for (auto _ : state) {
    cc::drawMonthPicture(m.studio, m.scene, 2027, month);
    month = month % 12 + 1;
  }
}
BENCHMARK(BM_RenderMonthPicture)->Unit(benchmark::kMillisecond);

void BM_EncodeMonthPicture(benchmark::State& state) {
  MonthScene m;
  cc::drawMonthPicture(m.studio, m.scene, 2027, 3);
  const auto format = static_cast<cc::PictureFormat>(state.range(0));
  QByteArray bytes;
  for (auto _ : state) cc::encodePicture(m.studio.canvas.image(), format, bytes);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_EncodeMonthPicture)
    ->Arg(static_cast<int>(cc::PictureFormat::Bmp))
    ->Arg(static_cast<int>(cc::PictureFormat::Png))
    ->Unit(benchmark::kMillisecond);

// Twelve months into a folder, as `calcanvas-render --months 1-12 --out F` does after
// start-up; the argument is the number of workers (0: one per core).
void BM_RenderYearIntoFolder(benchmark::State& state) {
  RenderDir dir;
  cc::RenderOptions options;
  options.dir = dir.dir.path();
  options.year = 2027;
  options.firstMonth = 1;
  options.lastMonth = 12;
  options.out = dir.dir.filePath(QStringLiteral("out"));
  options.quiet = true;
  options.format = static_cast<cc::PictureFormat>(state.range(1));
  const int workers = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
  NoConsole console;
  for (auto _ : state)
    if (cc::runRender(options, console, workers) != cc::kExitOk)
      state.SkipWithError("the run failed");
}
BENCHMARK(BM_RenderYearIntoFolder)
    ->ArgsProduct({{1, 0},
                   {static_cast<int>(cc::PictureFormat::Bmp),
                    static_cast<int>(cc::PictureFormat::Png)}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
