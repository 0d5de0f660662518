// A press on a planned month's cell of the idle screen: the month's composition loaded into
// the records, then the idle screen laid out again with the twelve cells, every month planned
// on a photo of 4000 x 3000 that the picture cache does not hold. The cells' thumbnails are
// only started (their decoding runs off the event thread in the window), so the press stays
// as quick as the idle screen's layout.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "bench_support.h"
#include "draw/plan_cells.h"
#include "files/plan_record.h"
#include "platform/background_work.h"
#include "platform/studio.h"
#include "shell/dispatch.h"

namespace {

// Starts nothing: the thumbnails stay waiting, as while a decoding runs in the window.
class DroppedWork : public cc::BackgroundWork {
 public:
  void run(const std::function<void()>& job) override { job(); }
  void start(std::function<void()>, std::function<void()>) override {}
};

void BM_PlannedMonthPress(benchmark::State& state) {
  QTemporaryDir dir;
  bench::copyTree(QStringLiteral(CALCANVAS_SOURCE_DIR "/data"), dir.path());
  QDir(dir.path()).mkpath("TMP");
  QImage photo(4000, 3000, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x & 255, y & 255, 90));
  photo.save(dir.filePath("BMP/photo 1.jpg"), "JPEG", 90);
  cc::ScriptedDialogs dialogs;
  bench::NullPanel panel;
  cc::Studio studio(dialogs, panel, cc::WorkDir(dir.path()));
  DroppedWork work;
  studio.background = &work;
  for (int m = 1; m <= 12; ++m) {
    const QString name = QStringLiteral("BMP\\photo %1.jpg").arg(m);
    if (m > 1) QFile::copy(dir.filePath("BMP/photo 1.jpg"), studio.dir.host(name));
    cc::PlanEntry e;
    e.settings.year = 2027;
    e.settings.month = static_cast<std::int16_t>(m);
    e.settings.backgroundPath = name;
    cc::recordPlanEntry(studio, e);
  }
  cc::PlanEntry first;
  first.settings.year = 2027;
  cc::writeSettings(studio, first.settings);
  studio.mode = cc::Mode::Idle;
  int month = 0;
  for (auto _ : state) {
    const QRect cells = cc::kPlanCells;
    cc::dispatchPress(
        studio, QPointF(cells.left() + (month % 6) * 29 + 14, cells.top() + (month / 6) * 30 + 10));
    month = (month + 1) % 12;
  }
}
BENCHMARK(BM_PlannedMonthPress)->Unit(benchmark::kMillisecond);

}  // namespace
