#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "calendar/month_data.h"
#include "draw/year_cover.h"
#include "platform/bmp_file.h"
#include "platform/pictures.h"
#include "render/book_photos.h"
#include "render/month_pictures.h"
#include "render/photo_page.h"
#include "render/render_run.h"
#include "support/placement_scene.h"

namespace cc {
namespace {

class QuietConsole : public RenderConsole {
 public:
  void out(const QString&) override {}
  void error(const QString& line) override { errors << line; }
  QStringList errors;
};

TEST(BookPhotos, NamesInNaturalOrderWithoutRegardToCase) {
  const std::pair<const char*, const char*> inOrder[] = {
      {"2.jpg", "10.jpg"},
      {"a2.png", "A10.png"},
      {"IMG_9.JPG", "img_10.jpg"},
      {"007.jpg", "8.jpg"},
      {"photo 2.jpg", "Photo 10.jpg"},
      {"1.jpg", "1a.jpg"},
      {"B.jpg", "c.jpg"},
      {"99999999999999999999.jpg", "100000000000000000000.jpg"},
  };
  for (const auto& [first, second] : inOrder) {
    SCOPED_TRACE(std::string(first) + " < " + second);
    EXPECT_TRUE(naturalLess(QString::fromUtf8(first), QString::fromUtf8(second)));
    EXPECT_FALSE(naturalLess(QString::fromUtf8(second), QString::fromUtf8(first)));
  }
  // Names equal but for case or leading zeros still have one order.
  EXPECT_NE(naturalLess("a.jpg", "A.jpg"), naturalLess("A.jpg", "a.jpg"));
  EXPECT_NE(naturalLess("01.jpg", "1.jpg"), naturalLess("1.jpg", "01.jpg"));
  EXPECT_FALSE(naturalLess("1.jpg", "1.jpg"));
}

TEST(YearCover, TwelveCellsFourAcrossWideThreeAcrossTallAllInsideTheTrim) {
  for (const QRect trim : {QRect(35, 35, 3508, 2480), QRect(0, 0, 2480, 3508)}) {
    SCOPED_TRACE(trim.width());
    const CoverLayout layout = coverLayout(trim);
    const bool wide = trim.width() > trim.height();
    const int margin = std::min(trim.width(), trim.height()) / 20;
    EXPECT_TRUE(trim.adjusted(margin, margin, -margin, -margin).contains(layout.backing));
    EXPECT_TRUE(layout.backing.contains(layout.title));
    for (int i = 0; i < 12; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(layout.backing.contains(layout.cells[i]));
      EXPECT_FALSE(layout.cells[i].intersects(layout.title));
      // January..December row by row: four (three) to a row.
      const int across = wide ? 4 : 3;
      EXPECT_EQ(layout.cells[i].top(), layout.cells[i - i % across].top());
      if (i % across > 0) EXPECT_GT(layout.cells[i].left(), layout.cells[i - 1].right());
      if (i >= across) EXPECT_GT(layout.cells[i].top(), layout.cells[i - across].bottom());
    }
  }
}

// Every cell holds its month's box, in the settings' colours, on a white year page; the
// backing keeps a photo readable but lets it show at the margins.
TEST(YearCover, EachCellHoldsItsMonthOverTheBacking) {
  test::PlacementScene w;
  CalendarSettings s = w.settings();
  s.startColour = s.endColour = colourFromParts(200, 30, 30);
  s.fillDirection = 1;
  const QRect trim(0, 0, 1200, 800);
  const CoverLayout layout = coverLayout(trim);
  for (const bool photo : {false, true}) {
    SCOPED_TRACE(photo);
    QImage background;
    if (photo) {
      background = QImage(trim.size(), QImage::Format_RGB32);
      background.fill(qRgb(0, 0, 255));
    }
    Canvas canvas(trim.size());
    drawYearCover(canvas, background, trim, w.studio->dir, s, CalendarLook{}, 2027);
    EXPECT_EQ(canvas.image().pixel(2, 2), photo ? qRgb(0, 0, 255) : qRgb(255, 255, 255));
    const QRgb backing =
        canvas.image().pixel(layout.backing.left() + 4, layout.backing.center().y());
    EXPECT_GT(qRed(backing), 180) << "a light backing";
    for (const QRect& cell : layout.cells) {
      const QRgb centre = canvas.image().pixel(cell.center());
      EXPECT_GT(qRed(centre), 150);
      EXPECT_LT(qGreen(centre), 120) << "the month's own box colour";
    }
  }
}

// Months drawn over photos from a folder whose photos are the recorded background are the
// months drawn over the background itself, byte for byte, for the first photo (the run's
// base) and the others (each fitted as its month is drawn).
TEST(BookPhotos, PhotosThatAreTheBackgroundGiveTheSameMonths) {
  test::PlacementScene w;
  const QString photos = w.dir.filePath("photos");
  QDir().mkpath(photos);
  QImage picture(80, 50, QImage::Format_RGB32);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 80; ++x) picture.setPixel(x, y, qRgb(x * 3, y * 5, (x ^ y) & 255));
  writeBmp24(picture, w.host(test::PlacementScene::kBackgroundName));
  writeBmp24(picture, photos + "/1.bmp");
  writeBmp24(picture, photos + "/2.bmp");
  for (const char* fit : {"stretch", "fill"}) {
    SCOPED_TRACE(fit);
    const auto run = [&](const QString& out, const QString& photoDir) {
      RenderOptions o;
      o.dir = w.dir.path();
      o.year = 2027;
      o.firstMonth = 1;
      o.lastMonth = 3;
      o.format = PictureFormat::Png;
      o.size = SizeKind::Pixels;
      o.pixels = QSize(320, 200);
      o.fit = QString::fromLatin1(fit) == QLatin1String("fill") ? FitMode::Fill : FitMode::Stretch;
      o.out = w.dir.filePath(out);
      o.photos = photoDir;
      QuietConsole console;
      EXPECT_EQ(runRender(o, console, 2), kExitOk) << console.errors.join('\n').toStdString();
      return console.errors;
    };
    run("plain", QString());
    const QStringList notes = run("withPhotos", photos);
    ASSERT_EQ(notes.size(), 1) << "two photos over three months repeat";
    for (const char* month : {"01", "02", "03"}) {
      SCOPED_TRACE(month);
      EXPECT_EQ(w.read(QStringLiteral("plain\\2027-%1.png").arg(month)),
                w.read(QStringLiteral("withPhotos\\2027-%1.png").arg(month)));
    }
    QDir(w.dir.filePath("plain")).removeRecursively();
    QDir(w.dir.filePath("withPhotos")).removeRecursively();
  }
}

// A photo page lays what the month draws over the photo as an overlay: made from the drawing
// over black and over white, laid over any background it gives what the drawing over that
// background gives (within a few levels of rounding), for a month and for the cover with
// its translucent backing.
TEST(PhotoPages, TheOverlayOverABackgroundIsTheDrawingOverIt) {
  test::PlacementScene w;
  RenderScene scene{
      w.studio->dir, w.settings(), CalendarLook{}, {}, {}, 0, {}, {}, false, {}, {}, {}, false};
  scene.settings.calendarX = 40;
  scene.settings.calendarY = 30;
  const QSize size(1200, 900);
  scene.scale = OutputScale::forOutput(size);
  scene.trim = QRect(QPoint(0, 0), size);
  const auto filled = [&](QRgb c) {
    QImage i(size, QImage::Format_RGB32);
    i.fill(c);
    return i;
  };
  scene.base = filled(qRgb(255, 255, 255));
  QImage noise(size, QImage::Format_RGB32);
  std::uint32_t seed = 99;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      noise.setPixel(x, y, 0xFF000000u | (seed >> 8));
    }
  NoPanel panel;
  CollectingDialogs dialogs;
  Studio studio(dialogs, panel, scene.dir);
  for (const bool cover : {false, true}) {
    SCOPED_TRACE(cover ? "cover" : "month");
    const auto draw = [&](const QImage& background) {
      if (cover)
        drawCoverPicture(studio, scene, 2027, background);
      else
        drawMonthPicture(studio, scene, 2027, 5, background);
      return studio.canvas.image().copy();
    };
    QPoint at;
    const QImage overlay =
        overlayFrom(draw(filled(qRgb(0, 0, 0))), draw(filled(qRgb(255, 255, 255))), at);
    ASSERT_FALSE(overlay.isNull());
    EXPECT_LT(overlay.width() * overlay.height(), size.width() * size.height())
        << "only the drawing";
    const QImage direct = draw(noise);
    QImage laid = noise.copy();
    QPainter(&laid).drawImage(at, overlay);
    int worst = 0;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        const QRgb a = direct.pixel(x, y), b = laid.pixel(x, y);
        worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
      }
    // Each of the two blends of the cover's translucent backing rounds on its own.
    EXPECT_LE(worst, 4);
  }
}

}  // namespace
}  // namespace cc
