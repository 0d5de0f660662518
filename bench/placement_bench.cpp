// One press that moves the calendar in placing mode: a 1024x768 background repainted from
// the picture cache, the calendar drawn, the settings record written, save cell and status
// line painted.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "files/settings_record.h"
#include "null_panel.h"
#include "platform/bmp_file.h"
#include "platform/panel.h"
#include "platform/studio.h"
#include "tools/calendar_placement.h"

namespace {

void BM_CalendarMovePress(benchmark::State& state) {
  QTemporaryDir dir;
  for (const char* f : {"TMP", "DATA", "BMP"}) QDir(dir.path()).mkpath(f);
  cc::ScriptedDialogs dialogs;
  bench::NullPanel panel;
  cc::Studio studio(dialogs, panel, cc::WorkDir(dir.path()));
  QImage background(1024, 768, QImage::Format_RGB32);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) background.setPixel(x, y, qRgb(x / 4, y / 3, (x + y) / 8));
  cc::writeBmp24(background, studio.dir.host(QStringLiteral("BMP\\BACK.BMP")));
  cc::CalendarSettings s;
  cc::VALK(studio, 1, s);
  s.BACK_PATH = QStringLiteral("BMP\\BACK.BMP");
  cc::VALK(studio, 2, s);

  std::int16_t ISHI = 30;
  float x = 100;
  for (auto _ : state) {
    cc::CALE_PLACE(studio, x, 200, ISHI);
    x = x >= 600 ? 100 : x + 50;
  }
  if (ISHI != 30 || !dialogs.shown().empty()) state.SkipWithError("the calendar did not move");
}
BENCHMARK(BM_CalendarMovePress)->Unit(benchmark::kMillisecond);

}  // namespace
