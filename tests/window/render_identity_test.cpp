// The command-line renderer makes byte for byte the picture the window saves.
#include <gtest/gtest.h>

#include <QTest>

#include "app/main_window.h"
#include "files/fit_record.h"
#include "render/render_run.h"
#include "support/placement_scene.h"

namespace cc {
namespace {

class SilentConsole : public RenderConsole {
 public:
  void out(const QString&) override {}
  void error(const QString& line) override { errors << line; }
  QStringList errors;
};

TEST(RenderIdentity, TheCommandWritesTheBytesTheWindowSavesAfterPlacingTheCalendar) {
  struct Look {
    const char* what;
    std::function<void(CalendarSettings&)> set;
  };
  const Look looks[] = {
      {"the panel's defaults", [](CalendarSettings&) {}},
      {"every style, flag and holiday set",
       [](CalendarSettings& s) {
         s.year = 2027;
         s.month = 11;  // two holidays of set 4
         s.weekdayStyle = 2;
         s.monthStyle = 3;
         s.sizeStep = 3;
         s.frameWidth = 6;
         s.fillDirection = 0;
         s.startColour = colourFromParts(0, 200, 255);
         s.endColour = colourFromParts(120, 0, 40);
         s.holidayFlags = {4, 1, 0, 0, 1, 0, 0, 1};
       }},
      {"Japanese weekdays, holiday set 1, a small calendar",
       [](CalendarSettings& s) {
         s.year = 1800;
         s.month = 2;
         s.weekdayStyle = 3;
         s.sizeStep = 1;
         s.holidayFlags = {1, 1, 0, 0, 0, 0, 0, 0};
       }},
  };
  QList<QByteArray> pictures;
  for (const Look& look : looks) {
    SCOPED_TRACE(look.what);
    test::PlacementScene scene;  // a 64x48 background that gets stretched
    MainWindow form(scene.dir.path(), &scene.dialogs);
    form.show();
    ASSERT_TRUE(form.load());
    // Set behind the panel after start-up (which restores year, month and frame width from
    // the list rows); the calendar button reads the record afresh.
    CalendarSettings s = scene.settings();
    s.year = 2024;
    s.month = 5;
    look.set(s);
    writeSettings(*scene.studio, s);
    QTest::mouseClick(form.panel().button(Control::PlaceButton), Qt::LeftButton);
    QTest::mouseClick(&form.canvasWidget(), Qt::LeftButton, {}, QPoint(433, 217));
    QTest::mouseClick(&form.canvasWidget(), Qt::LeftButton, {}, QPoint(8, 8));
    const QByteArray saved = scene.read(QStringLiteral("BMP\\Z00002.BMP"));
    ASSERT_EQ(saved.size(), 54 + 1024 * 768 * 3);

    RenderOptions options;
    options.dir = scene.dir.path();
    options.out = scene.dir.filePath(QStringLiteral("out"));
    SilentConsole console;
    ASSERT_EQ(runRender(options, console, 2), kExitOk) << console.errors.join('\n').toStdString();
    const CalendarSettings placed = scene.settings();
    const QString name =
        QStringLiteral("out\\") + monthFileName(placed.year, placed.month, PictureFormat::Bmp);
    EXPECT_TRUE(scene.read(name) == saved) << "the renderer's picture differs from the window's";
    EXPECT_FALSE(pictures.contains(saved)) << "each look is a picture of its own";
    pictures << saved;

    // The numbered save takes the next number, as another press on the save cell would.
    options.out.clear();
    ASSERT_EQ(runRender(options, console, 1), kExitOk);
    EXPECT_TRUE(scene.read(QStringLiteral("BMP\\Z00003.BMP")) == saved);
  }
}

// With the photo filled or whole, the window's save and the renderer's picture are the
// same bytes too: both fit the picture with the same function, from a JPEG bigger than the
// canvas and of another shape (decoded at reduced sizes).
TEST(RenderIdentity, WithFillAndWholeTheCommandWritesTheBytesTheWindowSaves) {
  QImage photo(1600, 1000, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x)
      photo.setPixel(x, y,
                     qRgb(x * 255 / 1600, y * 255 / 1000, ((x >> 5) ^ (y >> 5)) & 1 ? 220 : 40));
  QList<QByteArray> pictures;
  for (const PhotoFit fit : {PhotoFit{FitMode::Fill, 150, 800}, PhotoFit{FitMode::Whole}}) {
    SCOPED_TRACE(static_cast<int>(fit.mode));
    test::PlacementScene scene;
    ASSERT_TRUE(photo.save(scene.host(QStringLiteral("BMP\\PHOTO.JPG")), "JPEG", 90));
    CalendarSettings s = scene.settings();
    s.backgroundPath = QStringLiteral("BMP\\PHOTO.JPG");
    writeSettings(*scene.studio, s);
    writePhotoFit(*scene.studio, fit);
    MainWindow form(scene.dir.path(), &scene.dialogs);
    form.show();
    ASSERT_TRUE(form.load());
    s = scene.settings();
    s.year = 2024;
    s.month = 5;
    writeSettings(*scene.studio, s);
    QTest::mouseClick(form.panel().button(Control::PlaceButton), Qt::LeftButton);
    QTest::mouseClick(&form.canvasWidget(), Qt::LeftButton, {}, QPoint(433, 217));
    QTest::mouseClick(&form.canvasWidget(), Qt::LeftButton, {}, QPoint(8, 8));
    const QByteArray saved = scene.read(QStringLiteral("BMP\\Z00002.BMP"));
    ASSERT_EQ(saved.size(), 54 + 1024 * 768 * 3);

    RenderOptions options;
    options.dir = scene.dir.path();
    options.out = scene.dir.filePath(QStringLiteral("out"));
    SilentConsole console;
    ASSERT_EQ(runRender(options, console, 2), kExitOk) << console.errors.join('\n').toStdString();
    EXPECT_TRUE(scene.read(QStringLiteral("out\\2024-05.bmp")) == saved)
        << "the renderer's picture differs from the window's";
    EXPECT_FALSE(pictures.contains(saved)) << "each fit is a picture of its own";
    pictures << saved;
  }
}

}  // namespace
}  // namespace cc
