// Start-up to the idle screen without a window: the load event in a working directory
// prepared from the shipped data (records already there from an earlier run), with a panel
// that runs the click handlers when start-up sets its controls. Baseline: a plain fill of
// the canvas.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench_support.h"
#include "handler_panel.h"
#include "shell/start_up.h"

namespace {

void BM_StartUpToIdleScreen(benchmark::State& state) {
  QTemporaryDir dir;
  bench::copyTree(QStringLiteral(CALCANVAS_SOURCE_DIR "/data"), dir.path());
  QDir(dir.path()).mkpath("TMP");
  {  // an earlier run left its records behind
    cc::ScriptedDialogs dialogs;
    bench::HandlerPanel panel;
    cc::Studio studio(dialogs, panel, cc::WorkDir(dir.path()));
    panel.studio = &studio;
    cc::startUp(studio);
  }
  for (auto _ : state) {
    cc::ScriptedDialogs dialogs;
    bench::HandlerPanel panel;
    cc::Studio studio(dialogs, panel, cc::WorkDir(dir.path()));
    panel.studio = &studio;
    if (!cc::startUp(studio)) state.SkipWithError("start-up refused");
  }
}
BENCHMARK(BM_StartUpToIdleScreen)->Unit(benchmark::kMillisecond);

void BM_BaselineCanvasFill(benchmark::State& state) {
  cc::Canvas canvas;
  for (auto _ : state) {
    canvas.fillBox(0, 0, 1024, 768, cc::kWindowColour);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_BaselineCanvasFill)->Unit(benchmark::kMillisecond);

}  // namespace
