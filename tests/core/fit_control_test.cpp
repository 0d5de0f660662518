// The photo's fit on the idle screen: the panel's "写真の合わせ方", the thumbnail's outline
// of what the canvas shows and the press on it that sets the focus; the placement and its
// large picture with the fit.
#include <gtest/gtest.h>

#include <QFile>

#include "draw/composition.h"
#include "draw/picture_info.h"
#include "files/fit_record.h"
#include "files/output_record.h"
#include "files/settings_record.h"
#include "platform/bmp_file.h"
#include "shell/dispatch.h"
#include "support/scratch_dir.h"
#include "tools/calendar_placement.h"
#include "tools/panel_layout.h"

namespace cc {
namespace {

const QString kRecord = QStringLiteral("TMP\\FIT_VAL.TXT");

// Smooth gradients with detail, as a photo has.
QImage photoLike(QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      picture.setPixel(x, y,
                       qRgb(40 + x * 200 / size.width(), 40 + y * 200 / size.height(),
                            ((x >> 4) ^ (y >> 4)) & 1 ? 200 : 60));
  return picture;
}

// The idle screen with a 16:10 background: the panel's chooser and the thumbnail.
struct FitPanel : test::Scratch {
  FitPanel() {
    copyShippedData();
    writeBmp24(photoLike(QSize(800, 500)), host("BMP\\WIDE.BMP"));
    CalendarSettings s = readSettings(*studio);
    s.backgroundPath = QStringLiteral("BMP\\WIDE.BMP");
    s.year = 2027;
    s.month = 5;
    writeSettings(*studio, s);
    connectHandlers();
    studio->mode = Mode::Idle;
    showIdleScreen(*studio);
  }
  QRgb at(int x, int y) const { return studio->canvas.image().pixel(x, y); }
};

TEST(FitControl, ShowsTheStoredFitAndStoresAChoiceAtOnceKeepingTheFocus) {
  FitPanel s;
  EXPECT_EQ(s.panel.left(Control::FitChooser), 112);
  EXPECT_EQ(s.panel.top(Control::FitChooser), 592);
  EXPECT_EQ(s.panel.fitEntries,
            (QStringList{"引き伸ばす（標準）", "切り抜いて全面に", "全体を入れる"}));
  EXPECT_EQ(s.panel.shownFit(), 0);
  EXPECT_FALSE(QFile::exists(s.host(kRecord))) << "showing writes nothing";
  s.write(kRecord, " 0  200  700 \r\n");
  s.panel.chooseFit(1);
  EXPECT_EQ(s.read(kRecord), QByteArray(" 1  200  700 \r\n"));
  s.panel.chooseFit(2);
  EXPECT_EQ(readPhotoFit(*s.studio), (PhotoFit{FitMode::Whole, 200, 700}));
  startPlacing(*s.studio);
  EXPECT_EQ(s.panel.left(Control::FitChooser), kOffCanvas) << "hidden with the panel";
  dispatchPress(*s.studio, QPointF(16, 16));
  EXPECT_EQ(s.panel.left(Control::FitChooser), 112);
  EXPECT_EQ(s.panel.shownFit(), 2);
}

TEST(FitControl, WithFillAPressOnTheThumbnailSetsTheFocusAndTheOutlineFollows) {
  FitPanel s;
  // Stretched: no outline, and a press on the thumbnail reads out its colour as before.
  const QImage plain = s.studio->canvas.image().copy(kBackgroundThumbnail);
  dispatchPress(*s.studio, QPointF(710, 90));
  EXPECT_EQ(s.dialogs.shown().size(), 1u);
  EXPECT_FALSE(QFile::exists(s.host(kRecord)));

  // Fill: the canvas shows 667 of the picture's 800 columns, in the middle (thumbnail
  // columns 725..974), outlined black around white.
  s.panel.chooseFit(1);
  EXPECT_EQ(s.at(725, 150), qRgb(0, 0, 0));
  EXPECT_EQ(s.at(726, 150), qRgb(255, 255, 255));
  EXPECT_EQ(s.at(974, 150), qRgb(0, 0, 0));
  EXPECT_EQ(s.at(724, 150), plain.pixel(24, 70)) << "the picture beside the outline";
  // A press near the left edge moves the window there (as far as the picture goes).
  dispatchPress(*s.studio, QPointF(710, 90));
  EXPECT_EQ(s.studio->mode, Mode::Idle);
  EXPECT_EQ(s.dialogs.shown().size(), 1u) << "no colour read-out";
  EXPECT_EQ(readPhotoFit(*s.studio), (PhotoFit{FitMode::Fill, 35, 47}));
  EXPECT_EQ(s.at(700, 150), qRgb(0, 0, 0));
  EXPECT_EQ(s.at(949, 150), qRgb(0, 0, 0));
  EXPECT_EQ(s.at(974, 150), plain.pixel(274, 70));
  // Beside the thumbnail a press is the colour read-out again.
  dispatchPress(*s.studio, QPointF(699, 90));
  EXPECT_EQ(s.dialogs.shown().size(), 2u);
  EXPECT_EQ(readPhotoFit(*s.studio).focusX, 35);
}

TEST(FitControl, ThePlacementAndItsLargePictureUseTheFit) {
  FitPanel s;
  writePhotoFit(*s.studio, {FitMode::Fill, 0, 500});
  writeOutputSize(*s.studio, QSize(640, 360));
  CalendarSettings settings = readSettings(*s.studio);
  settings.calendarX = 0;
  settings.calendarY = 700;
  writeSettings(*s.studio, settings);
  startPlacing(*s.studio);
  dispatchPress(*s.studio, QPointF(8, 8));
  QImage saved, large;
  ASSERT_TRUE(saved.load(s.host("BMP\\Z00002.BMP")));
  ASSERT_TRUE(large.load(s.host("BMP\\Z00002_640x360.png")));
  Pictures pictures;
  const QString host = s.host("BMP\\WIDE.BMP");
  const PhotoFit fit{FitMode::Fill, 0, 500};
  const QImage canvasBack = fittedBackground(pictures, host, QSize(1024, 768), fit).image;
  const QImage largeBack = fittedBackground(pictures, host, QSize(640, 360), fit).image;
  // Above the calendar every row is the fitted background.
  EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32).copy(0, 0, 1024, 690) ==
              canvasBack.copy(0, 0, 1024, 690));
  EXPECT_TRUE(large.convertToFormat(QImage::Format_RGB32).copy(0, 0, 640, 320) ==
              largeBack.copy(0, 0, 640, 320));
  EXPECT_FALSE(canvasBack == fittedBackground(pictures, host, QSize(1024, 768), {}).image);
}

}  // namespace
}  // namespace cc
