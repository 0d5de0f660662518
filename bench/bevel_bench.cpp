// Costs of the bevelled gradient box: the calendar, the buttons and the palette draw it.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "calendar/bevel_box.h"

namespace {

struct Bench {
  cc::Canvas canvas;
};

constexpr cc::ColourValue kStart = 255, kEnd = 16711680;

// 600 x 600 gradient; the argument is the direction (0 columns, 1 rows).
void BM_Nijibox600(benchmark::State& state) {
  Bench b;
  const auto fillDirection = static_cast<std::int16_t>(state.range(0));
  for (auto _ : state)
    cc::gradientBox(b.canvas, fillDirection, 100.5f, 80, 700.5f, 680, kStart, kEnd);
  benchmark::DoNotOptimize(b.canvas.image().constBits());
}
BENCHMARK(BM_Nijibox600)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole canvas and beyond: clipping must keep the cost at the visible part.
void BM_NijiboxOverCanvas(benchmark::State& state) {
  Bench b;
  const auto fillDirection = static_cast<std::int16_t>(state.range(0));
  for (auto _ : state)
    cc::gradientBox(b.canvas, fillDirection, -200, -200, 1300, 1000, kStart, kEnd);
  benchmark::DoNotOptimize(b.canvas.image().constBits());
}
BENCHMARK(BM_NijiboxOverCanvas)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The largest calendar box (size 4, six rows, frame 16).
void BM_BevelNijiboxCalendar(benchmark::State& state) {
  Bench b;
  for (auto _ : state)
    cc::bevelGradientBox(b.canvas, 16, 0, 100, 100, 100 + 580 + 32, 100 + 612 + 32, kStart, kEnd);
  benchmark::DoNotOptimize(b.canvas.image().constBits());
}
BENCHMARK(BM_BevelNijiboxCalendar)->Unit(benchmark::kMicrosecond);

// Its frame alone, as the picture information panel draws it.
void BM_BevelFrameCalendar(benchmark::State& state) {
  cc::Canvas canvas;
  for (auto _ : state) cc::raisedFrame(canvas, 100, 100, 100 + 580 + 32, 100 + 612 + 32, 16);
  benchmark::DoNotOptimize(canvas.image().constBits());
}
BENCHMARK(BM_BevelFrameCalendar)->Unit(benchmark::kMicrosecond);

}  // namespace
