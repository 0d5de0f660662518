// Costs of the canvas primitives that sit on the path of a press.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "platform/canvas.h"
#include "platform/fonts.h"

namespace {

void BM_FillWholeCanvas(benchmark::State& state) {
  cc::Canvas c;
  for (auto _ : state) c.fillBox(0, 0, 1024, 768, cc::kWindowColour);
}
BENCHMARK(BM_FillWholeCanvas);

void BM_PaintBackgroundStretched(benchmark::State& state) {
  cc::Canvas c;
  QImage pic(640, 480, QImage::Format_RGB32);
  pic.fill(qRgb(10, 20, 30));
  for (auto _ : state) c.paintPicture(pic, 0, 0, 1024, 768);
}
BENCHMARK(BM_PaintBackgroundStretched)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  cc::installFontSubstitutions();  // the named fonts resolve as in the program
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
