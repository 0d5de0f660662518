// A whole-canvas snapshot save + restore against a plain write + read of the same number
// of bytes, and against Qt's own BMP writer and reader.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "bench_support.h"
#include "draw/snapshots.h"
#include "platform/bmp_file.h"
#include "platform/panel.h"
#include "platform/studio.h"

namespace {

struct Bench {
  // studio is declared last because its initializer uses dir, dialogs and panel, which are built
  // first in declaration order.
  Bench() : studio(dialogs, panel, cc::WorkDir(dir.path())) {
    // Bands every 8 rows, with colours changing by row, keep the canvas from being one flat
    // colour.
    for (int y = 0; y < cc::Canvas::kHeight; y += 8)
      studio.canvas.fillBox(0, y, cc::Canvas::kWidth, y + 3,
                            cc::colourFromParts(y, 255 - y / 3, 40));
  }
  QTemporaryDir dir;
  cc::ScriptedDialogs dialogs;
  bench::NullPanel panel;
  cc::Studio studio;
};

void BM_PlainWriteAndRead(benchmark::State& state) {
  Bench b;
  // 2359350 is 54 + 1024 * 768 * 3, a 24-bit BMP header plus 1024 x 768 pixels with no row
  // padding.
  const QByteArray bytes(2359350, '\x5a');
  const QString path = b.dir.filePath("PLAIN.BIN");
  for (auto _ : state) {
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    out.close();
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(in.readAll());
  }
}
BENCHMARK(BM_PlainWriteAndRead)->Unit(benchmark::kMillisecond);

void BM_SnapshotSaveAndRestore(benchmark::State& state) {
  Bench b;
  const QString name = QStringLiteral("SNAP.BMP");
  for (auto _ : state) {
    cc::saveSnapshot(b.studio, name);
    cc::restoreSnapshot(b.studio, name);
  }
  // A restore that fails shows up only as a dialog, so any dialog marks the run as failed instead
  // of reporting the time of a broken restore.
  if (!b.dialogs.shown().empty()) state.SkipWithError("the snapshot was not restored");
}
BENCHMARK(BM_SnapshotSaveAndRestore)->Unit(benchmark::kMillisecond);

void BM_QtBmpSaveAndLoad(benchmark::State& state) {
  Bench b;
  const QString path = b.dir.filePath("QT.BMP");
  for (auto _ : state) {
    b.studio.canvas.image().save(path, "BMP");
    // DoNotOptimize keeps the loaded image from being dropped without ever being read.
    benchmark::DoNotOptimize(QImage(path, "BMP"));
  }
}
BENCHMARK(BM_QtBmpSaveAndLoad)->Unit(benchmark::kMillisecond);

}  // namespace
