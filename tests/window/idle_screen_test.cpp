// The idle screen of the real window with the shipped data: the palette keeps clear of
// the controls and the other drawn areas, and FileNameCheckButton names both pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QStringDecoder>
#include <QTest>

#include "app/main_window.h"
#include "draw/palette.h"
#include "platform/bmp_file.h"
#include "shell/dispatch.h"
#include "shell/tool_start.h"
#include "support/scratch_dir.h"
#include "tools/palette_tool.h"
#include "tools/panel_layout.h"

namespace cc {
namespace {

struct IdleScreen {
  IdleScreen() {
    s.copyShippedData();
    QDir(s.dir.path()).mkpath("BMP_01");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    writeBmp24(picture, s.host("BMP\\A.BMP"));
    writeBmp24(picture, s.host("BMP_01\\A.BMP"));
    s.write("TMP\\VALK_80_GA.TXT", "BMP_01\\A.BMP\r\n");
    form = std::make_unique<MainWindow>(s.dir.path(), &s.dialogs);
    form->show();
    EXPECT_TRUE(form->load());
  }
  test::Scratch s;
  std::unique_ptr<MainWindow> form;
};

TEST(IdleScreen, ShippedPaletteStandsClearOfControlsPicturesPreviewAndChooser) {
  IdleScreen w;
  const QByteArray bytes = w.s.read("DATA\\COLOR.TXT");
  EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << "CR LF lines";
  EXPECT_TRUE(bytes.contains("\r\n-3,")) << "the list is ended";
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  EXPECT_FALSE(utf8.hasError());

  const std::vector<PaletteSlot> found = paletteSlots(w.form->studio(), kPaletteFile);
  ASSERT_GE(found.size(), 8u);
  EXPECT_EQ(found[0].colour, 255);
  EXPECT_EQ(found[1].colour, 8388608);

  // Every control on the canvas at start-up (title, copyright line and notice button
  // included), then the drawn areas of the idle screen and the chooser rows.
  std::vector<std::pair<QString, QRect>> taken;
  for (int i = 0; i < kControlCount; ++i) {
    const QWidget* control = w.form->panel().widget(static_cast<Control>(i));
    if (control->x() != kOffCanvas)
      taken.push_back({QStringLiteral("control %1").arg(i), control->geometry()});
  }
  const std::pair<const char*, QRect> areas[] = {
      {"background frame", QRect(QPoint(692, 72), QPoint(1008, 313))},
      {"background caption", QRect(QPoint(700, 320), QPoint(1023, 365))},
      {"paste area and caption", QRect(QPoint(430, 380), QPoint(694, 767))},
      {"preview", QRect(QPoint(695, 380), QPoint(1023, 767))},
      {"chooser", QRect(QPoint(0, 672), QPoint(1023, 703))},
  };
  for (const auto& [what, rect] : areas) taken.push_back({what, rect});

  Canvas measure;
  measure.font().size = 10;
  const QRect canvas(0, 0, Canvas::kWidth, Canvas::kHeight);
  for (std::size_t i = 0; i < found.size(); ++i) {
    const PaletteSlot& slot = found[i];
    EXPECT_FALSE(slot.name.isEmpty()) << i + 1;
    const QRect swatch(pixelOf(slot.x), pixelOf(slot.y), 33, 17);
    const QRect name(QPoint(pixelOf(slot.nameX), pixelOf(slot.nameY)), measure.textSize(slot.name));
    for (const auto& [part, r] : {std::pair{"swatch", swatch}, {"name", name}}) {
      EXPECT_TRUE(canvas.contains(r)) << "slot " << i + 1 << " " << part;
      for (const auto& [what, other] : taken)
        EXPECT_FALSE(r.intersects(other))
            << "slot " << i + 1 << " " << part << " under " << what.toStdString();
      taken.push_back({QStringLiteral("slot %1 %2").arg(i + 1).arg(part), r});
    }
  }
}

TEST(IdleScreen, FileNameCheckButtonNamesBothPictures) {
  IdleScreen w;
  QTest::mouseClick(w.form->panel().button(Control::FileNameCheckButton), Qt::LeftButton);
  ASSERT_EQ(w.s.dialogs.shown().size(), 1u);
  EXPECT_EQ(w.s.dialogs.shown()[0].prompt,
            QStringLiteral("背景画像=BMP\\A.BMP\n\n貼り付け画像=BMP_01\\A.BMP"));
}

// Until the work started off the event thread has ended and its end has run.
void settle(MainWindow& form) {
  const QDeadlineTimer patience(20000);
  while (form.startedWorkRunning() && !patience.hasExpired())
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

ColourValue snapshotPixel(const test::Scratch& s, int x, int y) {
  return fromQRgb(decodeBmp24Fast(s.read(QString(kPaletteSnapshot))).pixel(x, y));
}

// A window over the shipped data whose paste picture is tall (its thumbnail reaches down
// into the colour chooser's rows), loaded, with no event run yet.
struct SlowThumbnails {
  static constexpr QRgb kBackground = 0xff008000, kPaste = 0xff2040c0;
  SlowThumbnails() {
    s.copyShippedData();
    QDir(s.dir.path()).mkpath("BMP_01");
    QImage background(64, 48, QImage::Format_RGB32), tall(100, 300, QImage::Format_RGB32);
    background.fill(kBackground);
    tall.fill(kPaste);
    writeBmp24(background, s.host("BMP\\A.BMP"));
    writeBmp24(tall, s.host("BMP_01\\TALL.BMP"));
    s.write("TMP\\VALK_80_GA.TXT", "BMP_01\\TALL.BMP\r\n");
    form = std::make_unique<MainWindow>(s.dir.path(), &s.dialogs);
    form->show();
    EXPECT_TRUE(form->load());
  }
  ColourValue at(int x, int y) { return form->studio().canvas.pixel(x, y); }
  void press(float x, float y) {
    form->handle([&] { dispatchPress(form->studio(), QPointF(x, y)); });
  }
  test::Scratch s;
  std::unique_ptr<MainWindow> form;
};

// The idle screen is whole at once, its thumbnails' places empty in their frames; the
// thumbnails are decoded off the event thread and go in as they come, into the palette's
// snapshot too; a picture decoded once shows at once the next time.
TEST(IdleScreen, TheIdleScreenComesFirstAndTheThumbnailsGoInAsTheyCome) {
  SlowThumbnails w;
  const ColourValue background = fromQRgb(SlowThumbnails::kBackground),
                    paste = fromQRgb(SlowThumbnails::kPaste);
  EXPECT_EQ(w.at(850, 190), kWindowColour) << "the background's place waits";
  EXPECT_EQ(w.at(480, 500), kWindowColour) << "the paste picture's place waits";
  EXPECT_NE(w.at(694, 74), kWindowColour) << "in its frame";
  EXPECT_EQ(w.at(20, 715), ColourValue(255)) << "with the palette";
  EXPECT_EQ(snapshotPixel(w.s, 850, 190), kWindowColour);
  settle(*w.form);
  EXPECT_EQ(w.at(850, 190), background);
  EXPECT_EQ(w.at(480, 700), paste);
  EXPECT_EQ(snapshotPixel(w.s, 850, 190), background);
  EXPECT_EQ(snapshotPixel(w.s, 480, 700), paste);
  w.form->handle([&] { showIdleScreen(w.form->studio()); });
  EXPECT_EQ(w.at(850, 190), background) << "decoded before: at once";
  EXPECT_EQ(w.at(480, 700), paste);
}

// Presses go on while the thumbnails are decoded. One that comes with the colour chooser
// open covers only the rows above the chooser, and the pick puts it back whole from the
// snapshot; one that comes after a tool has cleared the canvas goes nowhere.
TEST(IdleScreen, AThumbnailGoesOnlyWhereItsPlaceStillWaits) {
  SlowThumbnails chooser;
  chooser.press(20, 715);  // the first palette slot opens the chooser
  ASSERT_EQ(chooser.form->studio().mode, Mode::ColourChoice);
  const ColourValue inChooser = chooser.at(480, 680);
  settle(*chooser.form);
  const ColourValue paste = fromQRgb(SlowThumbnails::kPaste);
  EXPECT_EQ(chooser.at(480, 600), paste);
  EXPECT_EQ(chooser.at(480, 680), inChooser) << "the chooser stays whole";
  chooser.press(24, 680);
  ASSERT_EQ(chooser.form->studio().mode, Mode::Idle);
  EXPECT_EQ(chooser.at(480, 680), paste) << "whole after the pick";

  SlowThumbnails tool;
  tool.form->handle([&] { startTextTool(tool.form->studio()); });
  const ColourValue underTool = tool.at(480, 600);
  settle(*tool.form);
  EXPECT_EQ(tool.at(480, 600), underTool);
  EXPECT_NE(tool.at(480, 600), paste);
}

}  // namespace
}  // namespace cc
