// Presses of the compositing tools: showing the size menu and picking from it; one placing
// press of the text tool (background restored from its snapshot, the text drawn, the record
// written, the save cell and the status menu shown with its snapshot); drawing a button,
// whose text is measured by scanning the probe area; one placing press of the paste tool,
// which rebuilds the whole composition.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench_support.h"
#include "draw/button.h"
#include "draw/selection_menu.h"
#include "draw/snapshots.h"
#include "files/paste_record.h"
#include "files/picture_records.h"
#include "files/text_record.h"
#include "platform/bmp_file.h"
#include "platform/studio.h"
#include "tools/button_text_tool.h"
#include "tools/paste_tool.h"
#include "tools/text_tool.h"

namespace {

struct TextStudio {
  TextStudio() : studio(dialogs, panel, cc::WorkDir(dir.path())) {
    for (const char* f : {"TMP", "DATA", "BMP"}) QDir(dir.path()).mkpath(f);
    QRgb* row = nullptr;
    for (int y = 0; y < 768; ++y) {
      row = studio.canvas.scanLine(y);
      for (int x = 0; x < 1024; ++x) row[x] = qRgb(x / 4, y / 3, (x + y) / 8);
    }
  }
  QTemporaryDir dir;
  cc::ScriptedDialogs dialogs;
  bench::NullPanel panel;
  cc::Studio studio;
};

void BM_SizeMenuShowAndPick(benchmark::State& state) {
  TextStudio t;
  const QString sizes = cc::numberList(1, 32, 1);
  std::int16_t picked = -1;
  QString entry;
  for (auto _ : state) {
    cc::showSelectionMenu(t.studio, sizes, QStringLiteral("文字の大きさを指定"),
                          QStringLiteral("文字を書く"), 8, 2);
    cc::pickMenuEntry(t.studio, 50, 680, picked, entry);
  }
  if (picked != 3 || !t.dialogs.shown().empty()) state.SkipWithError("nothing was picked");
}
BENCHMARK(BM_SizeMenuShowAndPick)->Unit(benchmark::kMillisecond);

void BM_TextPlacePress(benchmark::State& state) {
  TextStudio t;
  cc::saveBackgroundSnapshot(t.studio);
  cc::TextSettings rec;
  rec.text = QStringLiteral("謹賀新年 2027");
  rec.font = QStringLiteral("ＤＨＰ行書体");
  rec.sizeStep = static_cast<std::int16_t>(state.range(0));
  rec.colour = 255;
  cc::writeTextSettings(t.studio, rec);
  t.studio.mode = cc::Mode::TextPlace;
  float x = 100;
  for (auto _ : state) {
    t.studio.mode = cc::textToolPress(t.studio, {x, 300});
    x = x >= 600 ? 100 : x + 50;
  }
  if (t.studio.mode != cc::Mode::TextPlace || !t.dialogs.shown().empty())
    state.SkipWithError("the text did not move");
}
BENCHMARK(BM_TextPlacePress)->Arg(3)->Arg(32)->Unit(benchmark::kMillisecond);

// A long text at the largest size: the probe area reaches far past the canvas, and only
// its visible part is scanned.
void BM_ButtonDrawLongTextAtSize32(benchmark::State& state) {
  TextStudio t;
  const QString text = QStringLiteral("謹賀新年ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  for (auto _ : state)
    cc::showButton(t.studio, text, 20, 200, QStringLiteral("ＭＳ Ｐゴシック"), 32, 8, 0, 255,
                   16711680, 0);
}
BENCHMARK(BM_ButtonDrawLongTextAtSize32)->Unit(benchmark::kMillisecond);

void BM_RightmostWhiteScanOfTheWholeCanvas(benchmark::State& state) {
  TextStudio t;
  float found = 0;
  for (auto _ : state) {
    found = cc::rightmostWhite(t.studio.canvas, 0, 0, 21000, 512);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_RightmostWhiteScanOfTheWholeCanvas)->Unit(benchmark::kMillisecond);

// A 1024x768 background and a 640x480 paste picture at 150 %.
void BM_PastePlacePress(benchmark::State& state) {
  TextStudio t;
  cc::writeBmp24(t.studio.canvas.image(), t.studio.dir.host(QStringLiteral("BMP\\BACK.BMP")));
  cc::writeBackgroundPath(t.studio, QStringLiteral("BMP\\BACK.BMP"));
  cc::writeBmp24(t.studio.canvas.image().scaled(640, 480),
                 t.studio.dir.host(QStringLiteral("BMP\\PASTE.BMP")));
  cc::PasteSettings p;
  p.path = QStringLiteral("BMP\\PASTE.BMP");
  p.magnification = 150;
  cc::writePasteSettings(t.studio, p);
  t.studio.mode = cc::Mode::PastePlace;
  float x = 100;
  for (auto _ : state) {
    t.studio.mode = cc::pasteToolPress(t.studio, {x, 100});
    x = x >= 300 ? 100 : x + 50;
  }
  if (t.studio.mode != cc::Mode::PastePlace || !t.dialogs.shown().empty())
    state.SkipWithError("the picture did not move");
}
BENCHMARK(BM_PastePlacePress)->Unit(benchmark::kMillisecond);

}  // namespace
