// A printed year: a cover and twelve A4 pages at 300 dpi as one PDF, from twelve different
// 24-megapixel JPEGs, beside Qt's PDF writer writing the same thirteen pages alone (pictures
// already at the page's size). peak_MB is the process's largest resident size so far: run
// the book alone (--benchmark_filter=BM_YearBook) for the book's own figure.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>

#include "bench_support.h"
#include "draw/composition.h"
#include "render/render_options.h"
#include "render/render_run.h"

namespace {

// A working folder with twelve 24-megapixel photos (6000 x 4000 JPEGs) in photos/, made once.
struct BookFolder {
  BookFolder() {
    for (const char* f : {"TMP", "DATA", "BMP", "photos"}) QDir(dir.path()).mkpath(f);
    const QDir data(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/DATA"));
    for (const QString& name : data.entryList(QDir::Files))
      QFile::copy(data.filePath(name), dir.filePath(QStringLiteral("DATA/") + name));
    QFile::copy(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/BMP/A.BMP"),
                dir.filePath(QStringLiteral("BMP/A.BMP")));
    for (int i = 1; i <= 12; ++i)
      bench::grainyPhoto(QSize(6000, 4000), 500.0 + 40 * i, 400.0 + 30 * i, i)
          .save(photo(i), "JPEG", 90);
  }
  QString photo(int i) const { return dir.filePath(QStringLiteral("photos/%1.jpg").arg(i)); }
  QTemporaryDir dir;
};

BookFolder& bookFolder() {
  static BookFolder folder;
  return folder;
}

class QuietConsole : public cc::RenderConsole {
 public:
  void out(const QString&) override {}
  void error(const QString&) override {}
};

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// `calcanvas-render --year 2027 --months 1-12 --size a4 --format pdf --fit fill
// --photos photos --cover photos/1.jpg` (with --bleed 3: 1), every core working.
void BM_YearBook(benchmark::State& state) {
  const BookFolder& folder = bookFolder();
  cc::RenderOptions options;
  options.dir = folder.dir.path();
  options.year = 2027;
  options.firstMonth = 1;
  options.lastMonth = 12;
  options.out = folder.dir.filePath(QStringLiteral("out"));
  options.quiet = true;
  options.format = cc::PictureFormat::Pdf;
  options.size = cc::SizeKind::A4;
  options.pixels = cc::paperPixels(cc::SizeKind::A4, 300);
  options.fit = cc::FitMode::Fill;
  options.photos = folder.dir.filePath(QStringLiteral("photos"));
  options.cover = folder.photo(1);
  if (state.range(0) == 1) options.bleedMm = 3;
  QuietConsole console;
  for (auto _ : state)
    if (cc::runRender(options, console, QThread::idealThreadCount()) != cc::kExitOk)
      state.SkipWithError("the run failed");
  state.counters["peak_MB"] = peakMegabytes();
  state.counters["file_MB"] =
      QFileInfo(folder.dir.filePath(QStringLiteral("out/2027-01_2027-12.pdf"))).size() / 1e6;
}
BENCHMARK(BM_YearBook)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt's PDF writer alone: thirteen A4 pages at 300 dpi, each a picture of the page's size
// (the twelve photos filled to it, the first again for the cover) drawn over the page, into
// a file.
void BM_BaselineQPdfWriterThirteenPages(benchmark::State& state) {
  const BookFolder& folder = bookFolder();
  const QSize page = cc::paperPixels(cc::SizeKind::A4, 300);
  std::vector<QImage> pages;
  cc::Pictures pictures;
  for (int i = 0; i <= 12; ++i)
    pages.push_back(
        cc::fittedBackground(pictures, folder.photo(std::max(i, 1)), page, {cc::FitMode::Fill})
            .image);
  for (auto _ : state) {
    QFile file(folder.dir.filePath(QStringLiteral("baseline.pdf")));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QPdfWriter writer(&file);
    writer.setResolution(300);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (i > 0) writer.newPage();
      painter.drawImage(QRectF(writer.pageLayout().fullRectPixels(300)), pages[i]);
    }
    painter.end();
  }
  state.counters["file_MB"] =
      QFileInfo(folder.dir.filePath(QStringLiteral("baseline.pdf"))).size() / 1e6;
}
BENCHMARK(BM_BaselineQPdfWriterThirteenPages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
