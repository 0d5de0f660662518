// A press on the file list: selector, settings or paste record read and written, picture
// record written, picture information refreshed.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench_support.h"
#include "platform/panel.h"
#include "platform/studio.h"
#include "shell/picture_selection.h"

namespace {

// state.range(0): the selector, 1 background, 2 paste picture.
void BM_File1Press(benchmark::State& state) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("TMP");
  QDir(dir.path()).mkpath("BMP");
  QFile selector(dir.filePath("TMP/F_BAPA_VAL.TXT"));
  selector.open(QIODevice::WriteOnly);
  selector.write(state.range(0) == 1 ? " 1 \r\n" : " 2 \r\n");
  selector.close();
  cc::ScriptedDialogs dialogs;
  bench::NullPanel panel;
  cc::Studio studio(dialogs, panel, cc::WorkDir(dir.path()));
  const QString folder = dir.filePath("BMP");
  for (auto _ : state) cc::onFileChosen(studio, folder, QStringLiteral("写真 1.BMP"));
}
BENCHMARK(BM_File1Press)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
