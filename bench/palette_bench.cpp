// The idle screen on the press path: the whole layout showIdleScreen, its palette and picture
// panels, the press that sets the photo's focus, and the palette's handling of a press (hit
// test and read-out, chooser open and colour pick), in a working directory copied from the
// shipped data.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench_support.h"
#include "draw/palette.h"
#include "draw/picture_info.h"
#include "draw/snapshots.h"
#include "files/fit_record.h"
#include "platform/panel.h"
#include "platform/studio.h"
#include "shell/dispatch.h"
#include "tools/palette_tool.h"
#include "tools/panel_layout.h"
#include "tools/picture_paths.h"
#include "tools/preview.h"

namespace {

struct Idle {
  Idle() : studio(dialogs, panel, cc::WorkDir(dir.path())) {
    bench::copyTree(QStringLiteral(CALCANVAS_SOURCE_DIR "/data"), dir.path());
    QDir(dir.path()).mkpath("TMP");
    QFile record(dir.filePath("TMP/VALK_80_GA.TXT"));
    record.open(QIODevice::WriteOnly);
    record.write("BMP_01\\A.BMP\r\n");
    record.close();
    cc::showIdleScreen(studio);  // records written, pictures in the cache
  }
  QTemporaryDir dir;
  cc::ScriptedDialogs dialogs;
  bench::NullPanel panel;
  cc::Studio studio;
};

void BM_IdleScreenLayout(benchmark::State& state) {
  Idle b;
  for (auto _ : state) cc::showIdleScreen(b.studio);
}
BENCHMARK(BM_IdleScreenLayout)->Unit(benchmark::kMillisecond);

// A press on the background thumbnail with fill chosen: the focus stored, then the idle
// screen laid out again with the thumbnail's outline, as the dispatch does.
void BM_FocusPress(benchmark::State& state) {
  Idle b;
  cc::writePhotoFit(b.studio, {cc::FitMode::Fill});
  b.studio.mode = cc::Mode::Idle;
  int x = 700;
  for (auto _ : state) {
    cc::dispatchPress(b.studio, QPointF(x, 150));
    x = x == 999 ? 700 : x + 1;
  }
}
BENCHMARK(BM_FocusPress)->Unit(benchmark::kMillisecond);

void BM_PaletteSnapshotAndDraw(benchmark::State& state) {
  Idle b;
  for (auto _ : state) {
    b.studio.mode = cc::Mode::Start;
    b.studio.mode = cc::palettePress(b.studio, {0, 0});
  }
}
BENCHMARK(BM_PaletteSnapshotAndDraw)->Unit(benchmark::kMillisecond);

void BM_PictureInfoBoth(benchmark::State& state) {
  Idle b;
  for (auto _ : state) {
    cc::showPictureInfo(b.studio, cc::PictureRole::Background);
    cc::showPictureInfo(b.studio, cc::PictureRole::Paste);
  }
}
BENCHMARK(BM_PictureInfoBoth)->Unit(benchmark::kMillisecond);

void BM_CalendarPreview(benchmark::State& state) {
  Idle b;
  for (auto _ : state) cc::showPreview(b.studio);
}
BENCHMARK(BM_CalendarPreview)->Unit(benchmark::kMillisecond);

// A press on a free spot of the idle screen: no slot hit, the colour read-out shown.
void BM_IdlePressHitTestAndReadOut(benchmark::State& state) {
  Idle b;
  for (auto _ : state) {
    b.studio.mode = cc::Mode::Idle;
    b.studio.mode = cc::palettePress(b.studio, {600, 650});
    cc::showColourUnderPress(b.studio, {600, 650}, b.studio.mode);
    b.dialogs.clear();
  }
}
BENCHMARK(BM_IdlePressHitTestAndReadOut)->Unit(benchmark::kMicrosecond);

// A press on slot 1's swatch (the chooser opens), then a press on a chooser colour (the
// palette file and settings record are rewritten, preview and palette redrawn).
void BM_ChooseSlotColour(benchmark::State& state) {
  Idle b;
  const auto found = cc::paletteSlots(b.studio, cc::kPaletteFile);
  const float x = found.at(0).x + 16, y = found.at(0).y + 8;
  for (auto _ : state) {
    b.studio.mode = cc::Mode::Idle;
    b.studio.mode = cc::palettePress(b.studio, {x, y});
    b.studio.mode = cc::palettePress(b.studio, {27 * 16 + 8, 680});
    if (b.studio.mode != cc::Mode::Idle) state.SkipWithError("no colour was picked");
  }
}
BENCHMARK(BM_ChooseSlotColour)->Unit(benchmark::kMillisecond);

}  // namespace
