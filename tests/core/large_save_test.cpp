// Saves at the output size: every activity's save writes its BMP as before and, beside it,
// the same composition drawn at the size of TMP\OUTPUT_VAL.TXT.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <cstdio>

#include "calendar/month_data.h"
#include "draw/button.h"
#include "draw/composition.h"
#include "draw/free_text.h"
#include "files/output_record.h"
#include "files/paste_record.h"
#include "files/picture_records.h"
#include "platform/bmp_file.h"
#include "platform/modes.h"
#include "shell/dispatch.h"
#include "shell/panel_handlers.h"
#include "shell/start_up.h"
#include "shell/tool_start.h"
#include "support/placement_scene.h"
#include "tools/button_text_tool.h"
#include "tools/calendar_placement.h"
#include "tools/large_picture.h"
#include "tools/paste_tool.h"
#include "tools/text_tool.h"

namespace cc {
namespace {

using test::PlacementScene;
constexpr ColourValue kBack = PlacementScene::kBackground;
constexpr float kMenuY = 680;
const QString kPaste = QStringLiteral("BMP\\PASTE.BMP");

QImage pattern(QSize size) {
  QImage p(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) p.setPixel(x, y, qRgb(x % 251, y % 241, (x ^ y) & 255));
  return p;
}

// Where the pixels differ from the colour: the box around them.
QRect drawnArea(const QImage& image, ColourValue ground) {
  QRect r;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (fromQRgb(row[x]) != ground) r |= QRect(x, y, 1, 1);
  }
  return r;
}

TEST(ElementsAtAnySize, TheIdentityScaleDrawsButtonAndPasteAsTheToolsDo) {
  test::Scratch s;
  writeBmp24(pattern(QSize(90, 70)), s.host(kPaste));
  const QImage ground = pattern(QSize(1024, 768));
  const auto fresh = [&](Canvas& c) { c.setPicture(ground); };

  Canvas b;
  for (std::int16_t frameWidth : {0, 4, 12}) {
    fresh(s.studio->canvas), fresh(b);
    showButton(*s.studio, QStringLiteral("決定 OK"), 300.5f, 250, QStringLiteral("ＭＳ Ｐゴシック"),
               2, frameWidth, colourOfNumber(15), colourOfNumber(12), colourOfNumber(1), 1);
    drawButton(b, QStringLiteral("決定 OK"), 300.5f, 250, QStringLiteral("ＭＳ Ｐゴシック"), 2,
               frameWidth, colourOfNumber(15), colourOfNumber(12), colourOfNumber(1), 1,
               OutputScale{});
    EXPECT_EQ(s.studio->canvas.image(), b.image()) << "button, frame " << frameWidth;
  }

  // Read with a cache of its own, as a large picture reads it, the pasted picture at the
  // identity scale is the tool's.
  for (std::int16_t form = 0; form <= 3; ++form) {
    const PastePlace place{116.3f, 80, 10001.5f, 10001.5f, form, 16};
    fresh(s.studio->canvas), fresh(b);
    showPastedPicture(*s.studio, kPaste, place);
    PastedPicture picture = pastedPictureOwnSize(*s.studio, kPaste);
    Pictures own;
    picture.image = loadPastedPicture(own, s.host(kPaste), picture, place, {}, b.size()).image;
    drawPastedPicture(b, picture, place);
    EXPECT_EQ(s.studio->canvas.image(), b.image()) << "pasted picture, form " << form;
  }
}

TEST(ElementsAtAnySize, PlacesTimesSxSyAndLengthsTimesS) {
  // 1920x1080: sx = 1.875, sy = 1.40625, s = 1.40625.
  const OutputScale scale = OutputScale::forOutput(QSize(1920, 1080));
  const QString font = QStringLiteral("ＭＳ Ｐゴシック");
  Canvas small, large(QSize(1920, 1080));
  const ColourValue ground = kWindowColour;

  drawFreeText(small, QStringLiteral("ABC"), 200, 300, font, 4, 0);
  drawFreeText(large, QStringLiteral("ABC"), 200, 300, font, 4, 0, scale);
  const QRect t1 = drawnArea(small.image(), ground), t2 = drawnArea(large.image(), ground);
  EXPECT_NEAR(t2.left(), 200 * 1.875 + (t1.left() - 200) * 1.40625, 3);
  EXPECT_NEAR(t2.top(), 300 * 1.40625 + (t1.top() - 300) * 1.40625, 3);
  EXPECT_NEAR(t2.width(), t1.width() * 1.40625, 4);
  EXPECT_NEAR(t2.height(), t1.height() * 1.40625, 4);

  Canvas bs, bl(QSize(1920, 1080));
  drawButton(bs, QStringLiteral("OK"), 100, 100, font, 2, 8, 0, colourOfNumber(12),
             colourOfNumber(1), 0, OutputScale{});
  drawButton(bl, QStringLiteral("OK"), 100, 100, font, 2, 8, 0, colourOfNumber(12),
             colourOfNumber(1), 0, scale);
  const QRect b1 = drawnArea(bs.image(), ground), b2 = drawnArea(bl.image(), ground);
  EXPECT_EQ(b2.topLeft(), QPoint(188, 141)) << "(100 * 1.875, 100 * 1.40625)";
  EXPECT_EQ(bl.pixel(188, 141), 0) << "the frame's black corner";
  EXPECT_NEAR(b2.width(), b1.width() * 1.40625, 4) << "the box fits the larger text";
  EXPECT_NEAR(b2.height(), b1.height() * 1.40625, 2);
  EXPECT_EQ(bl.pixel(188 + 11, 141 + 11), colourOfNumber(0)) << "frame 8 * 1.40625 = 11 wide";

  test::Scratch s;
  writeBmp24(pattern(QSize(90, 70)), s.host(kPaste));
  Canvas ps, pl(QSize(1920, 1080));
  const PastePlace place{116, 80, 10001, 10001, 0, 16};
  PastedPicture picture = pastedPictureOwnSize(*s.studio, kPaste);
  for (auto [canvas, at] : {std::pair{&ps, OutputScale{}}, {&pl, scale}}) {
    picture.image =
        loadPastedPicture(s.studio->pictures, s.host(kPaste), picture, place, at, canvas->size())
            .image;
    drawPastedPicture(*canvas, picture, place, at);
  }
  const QRect p1 = drawnArea(ps.image(), ground), p2 = drawnArea(pl.image(), ground);
  EXPECT_EQ(p1, QRect(100, 64, 90 + 32, 70 + 32));
  EXPECT_EQ(p2.topLeft(), QPoint(188, 90)) << "(100 * 1.875, 64 * 1.40625)";
  EXPECT_NEAR(p2.width(), 122 * 1.40625, 2);
  EXPECT_NEAR(p2.height(), 102 * 1.40625, 2);
}

// A scene with a background and every tool's record, the output size set; `save` runs one
// activity from the idle screen to its save.
struct LargeScene : PlacementScene {
  explicit LargeScene(QSize output) {
    writeBmp24(pattern(QSize(90, 70)), host(kPaste));
    PasteSettings p{kPaste, 400, 300, 8, 1, 150};
    writePasteSettings(*studio, p);
    if (output.isValid()) writeOutputSize(*studio, output);
    EXPECT_TRUE(startUp(*studio));
    dialogs.clear();
  }
  void press(float x, float y) { dispatchPress(*studio, {x, y}); }
  void save(const char* activity) {
    const QByteArray a(activity);
    if (a == "calendar") {
      startPlacing(*studio);
      press(16, 16);
    } else if (a == "text") {
      startTextTool(*studio);
      press(100, kMenuY);  // 明朝
      dialogs.answer("文字 Ab");
      press(28, kMenuY);           // size 2
      press(12 * 16.0f + 8, 696);  // colour 12
      press(250, 330);
      press(16, 16);
    } else if (a == "button") {
      startButtonTool(*studio);
      press(10, kMenuY);
      dialogs.answer("ボタン");
      press(28, kMenuY);  // size 2
      press(30, kMenuY);  // frame 4
      press(10, kMenuY);  // →
      for (int colour : {15, 12, 1}) press(colour * 16.0f + 8, 696);
      press(600, 120);
      press(16, 16);
    } else {
      startPasteTool(*studio);
      press(300, kMenuY);  // [保存]
    }
    ASSERT_EQ(studio->mode, Mode::Idle) << activity;
  }
};

const char* const kActivities[] = {"calendar", "text", "button", "paste"};

TEST(LargeSave, EveryActivityWritesItsBmpAsBeforeAndTheLargePictureWithTheSameNumber) {
  for (const char* activity : kActivities) {
    LargeScene standard{QSize()}, large{QSize(2048, 1536)};
    standard.save(activity);
    large.save(activity);
    const QByteArray bmp = large.read("BMP\\Z00002.BMP");
    EXPECT_EQ(bmp, standard.read("BMP\\Z00002.BMP")) << activity << ": the BMP byte for byte";
    EXPECT_FALSE(QFile::exists(standard.host("BMP\\Z00002_2048x1536.png")));
    QImage png;
    ASSERT_TRUE(png.load(large.host("BMP\\Z00002_2048x1536.png"))) << activity;
    EXPECT_EQ(png.size(), QSize(2048, 1536));
    EXPECT_EQ(large.read("TMP\\BMPSAVEAUTO_VAL.TXT"), standard.read("TMP\\BMPSAVEAUTO_VAL.TXT"));
    EXPECT_EQ(large.dialogs.prompts().last(),
              QStringLiteral("BMP\\Z00002.BMPの　名前で保存されました。\n"
                             "大きな画像も BMP\\Z00002_2048x1536.png の名前で保存されました。\n\n"))
        << activity;
    EXPECT_EQ(standard.dialogs.prompts().last(),
              QStringLiteral("BMP\\Z00002.BMPの　名前で保存されました。\n\n"));
    // Shrunk back to the canvas, the large picture at twice its size in both directions is
    // the BMP's composition, give or take the edges of what is drawn.
    const QImage small = decodeBmp24Fast(bmp);
    const QImage back = png.convertToFormat(QImage::Format_RGB32)
                            .scaled(1024, 768, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int far = 0;
    for (int y = 0; y < 768; y += 4)
      for (int x = 0; x < 1024; x += 4) {
        const QRgb p = small.pixel(x, y), q = back.pixel(x, y);
        far += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) >
               180;
      }
    EXPECT_LT(far, 768 * 1024 / 16 / 50) << activity << ": at most 2 % of the pixels far apart";
  }
}

TEST(LargeSave, TheCalendarsLargePictureIsTheRenderersComposition) {
  LargeScene s(QSize(2560, 1440));
  s.save("calendar");
  QImage png;
  ASSERT_TRUE(png.load(s.host("BMP\\Z00002_2560x1440.png")));
  const CalendarSettings settings = s.settings();
  Canvas expected(QSize(2560, 1440));
  QImage picture;
  ASSERT_TRUE(picture.load(s.host(settings.backgroundPath)));
  drawCalendarComposition(
      expected,
      backgroundForOutput(picture.convertToFormat(QImage::Format_RGB32), QSize(2560, 1440)),
      settings, prepareMonth(s.studio->dir, settings, readCalendarLook(*s.studio)).extras,
      OutputScale::forOutput(QSize(2560, 1440)));
  EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), expected.image());
}

TEST(LargeSave, ALaterPassOverASavedPictureIsDrawnOverItsLargePicture) {
  LargeScene s(QSize(1920, 1080));
  s.save("calendar");
  // The saved picture becomes the background of a text.
  QString saved = QStringLiteral("BMP\\Z00002.BMP");
  writeBackgroundPath(*s.studio, saved);
  s.save("text");
  QImage first, second;
  ASSERT_TRUE(first.load(s.host("BMP\\Z00002_1920x1080.png")));
  ASSERT_TRUE(second.load(s.host("BMP\\Z00003_1920x1080.png")));
  first = first.convertToFormat(QImage::Format_RGB32);
  second = second.convertToFormat(QImage::Format_RGB32);
  // The text stands at (250, 330) of the canvas: (469, 464) and below-right of the output.
  int same = 0, other = 0;
  for (int y = 0; y < 1080; y += 2)
    for (int x = 0; x < 1920; x += 2) {
      if (x >= 460 && y >= 455 && y < 560) continue;
      (first.pixel(x, y) == second.pixel(x, y) ? same : other) += 1;
    }
  EXPECT_EQ(other, 0) << "the background is the first large picture itself";
  EXPECT_GT(same, 0);
  EXPECT_NE(first, second) << "with the text over it";
}

// A large picture left from an earlier save keeps its number, whatever its size: the save
// takes the next number free for both names, so no BMP is paired with a picture it was not
// drawn with, and the old picture stays as it was.
TEST(LargeSave, ANumberWithALargePictureLeftIsNotUsedAgain) {
  LargeScene s(QSize(1920, 1080));
  s.write("BMP\\Z00002_1920x1080.png", "somebody else's");
  s.write("BMP\\z00003_640x480.PNG", "another size");
  QDir(s.dir.path()).mkpath("BMP/Z00004_1920x1080.png");
  s.save("calendar");
  for (const char* skipped : {"BMP\\Z00002.BMP", "BMP\\Z00003.BMP", "BMP\\Z00004.BMP"})
    EXPECT_FALSE(QFile::exists(s.host(skipped))) << skipped;
  EXPECT_TRUE(QFile::exists(s.host("BMP\\Z00005.BMP")));
  QImage png;
  EXPECT_TRUE(png.load(s.host("BMP\\Z00005_1920x1080.png")));
  EXPECT_EQ(s.read("BMP\\Z00002_1920x1080.png"), QByteArray("somebody else's"));
  EXPECT_EQ(s.read("BMP\\z00003_640x480.PNG"), QByteArray("another size"));
  EXPECT_EQ(s.read("TMP\\BMPSAVEAUTO_VAL.TXT"), QByteArray(" 5 \r\n"));
  EXPECT_EQ(s.dialogs.prompts().last(),
            QStringLiteral("BMP\\Z00005.BMPの　名前で保存されました。\n"
                           "大きな画像も BMP\\Z00005_1920x1080.png の名前で保存されました。\n\n"));
  EXPECT_TRUE(QDir(s.host("BMP")).entryList({".*.part"}, QDir::Hidden | QDir::Files).isEmpty());
}

// A saved BMP is drawn over its large picture only when that picture was written with it,
// after the BMP: one left under the number by an earlier save, or a BMP changed since, gives
// the BMP itself.
TEST(LargeSave, ABackgroundIsDrawnOverOnlyItsOwnLargePicture) {
  const QDateTime bmpTime = QDateTime::currentDateTime().addSecs(-3600);
  struct Case {
    const char* what;
    const char* large;  // the large picture's name, null for none
    int after;          // seconds its time lies after the BMP's
    bool sharp;
  } cases[] = {
      {"written with the BMP", "BMP\\Z00005_1920x1080.png", 4, true},
      {"in the same second", "BMP\\Z00005_1920x1080.png", 0, true},
      {"left from before the BMP", "BMP\\Z00005_1920x1080.png", -60, false},
      {"another size only", "BMP\\Z00005_2560x1440.png", 4, false},
      {"none", nullptr, 0, false},
  };
  for (const Case& k : cases) {
    test::Scratch s;
    const QString bmp = s.host("BMP\\Z00005.BMP");
    s.write("BMP\\Z00005.BMP", "bmp");
    const auto touch = [](const QString& path, const QDateTime& when) {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    };
    touch(bmp, bmpTime);
    if (k.large) {
      s.write(k.large, "png");
      touch(s.host(k.large), bmpTime.addSecs(k.after));
    }
    EXPECT_EQ(sharpBackground(bmp, QSize(1920, 1080)),
              k.sharp ? s.host("BMP\\Z00005_1920x1080.png") : bmp)
        << k.what;
  }
}

// The one writer of large pictures, for the window's saves and the renderer's: the picture
// beside its number, never over a file, or the line that says why it is missing.
TEST(LargeSave, TheWriterPlacesThePictureOrSaysWhyItIsMissing) {
  test::Scratch s, noFolder({"TMP"});
  const QSize size(32, 24);
  const auto red = [] {
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    return picture;
  };
  const auto line = [](int number, const char* why) {
    return QStringLiteral("大きな画像 BMP\\Z%1_32x24.png ").arg(number, 5, 10, QLatin1Char('0')) +
           QString::fromUtf8(why);
  };
  EXPECT_TRUE(writeLargePicture(s.studio->dir, 7, {size, 0, red}).ok());
  QImage png;
  ASSERT_TRUE(png.load(s.host("BMP\\Z00007_32x24.png")));
  EXPECT_EQ(png.pixel(31, 23), qRgb(255, 0, 0));
  EXPECT_EQ(writeLargePicture(s.studio->dir, 7, {size, 0, [] { return QImage(); }}).message,
            line(7, "は描けませんでした。背景画が読めるか確かめて下さい。"));
  EXPECT_EQ(
      writeLargePicture(s.studio->dir, 8, {size, 0, []() -> QImage { throw std::bad_alloc(); }})
          .message,
      line(8, "は、メモリが足りないので作れませんでした。出力サイズを小さくして下さい。"));
  EXPECT_EQ(writeLargePicture(s.studio->dir, 7, {size, 0, red}).message,
            line(7, "は、同じ名前のファイルがあるので保存しませんでした。"));
  EXPECT_EQ(writeLargePicture(noFolder.studio->dir, 9, {size, 0, red}).message,
            line(9, "は保存できませんでした。空き容量と書き込みの許可を確かめて下さい。"));
  EXPECT_EQ(QDir(s.host("BMP")).entryList(QDir::Files | QDir::Hidden),
            QStringList{"Z00007_32x24.png"});
  EXPECT_TRUE(s.dialogs.shown().empty()) << "the writer tells nobody";
}

// Bytes of address space the process holds now.
std::size_t addressSpaceNow() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  return statm.readAll().split(' ').value(0).toULongLong() *
         static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// One save at 4096x4096 with `extra` bytes of address space left beyond what the process
// holds: ends the process with 0 when the BMP is saved and the large picture is either
// saved or told as not made for lack of memory, as the message says.
[[noreturn]] void saveWithMemoryLeft(std::size_t extra) {
  LargeScene s(QSize(4096, 4096));
  const rlimit cap{addressSpaceNow() + extra, addressSpaceNow() + extra};
  setrlimit(RLIMIT_AS, &cap);
  s.save("calendar");
  const QString told = s.dialogs.prompts().value(s.dialogs.prompts().size() - 1);
  const bool made = QFile::exists(s.host("BMP\\Z00002_4096x4096.png"));
  const bool ok =
      QFile::exists(s.host("BMP\\Z00002.BMP")) &&
      told.startsWith(QStringLiteral("BMP\\Z00002.BMPの　名前で保存されました。\n大きな画像")) &&
      told.contains(made ? QStringLiteral("の名前で保存されました")
                         : QStringLiteral("メモリが足りない"));
  // The message shows in the test's output when the expectation fails.
  std::fprintf(stderr, "%s\n", qPrintable(told));
  std::_Exit(ok ? 0 : 1);
}

// Memory short for a save at a large size, at whichever step of the drawing, the encoding or
// the write it runs out: the BMP stays saved, the large picture is told as not made and the
// program goes on. Each cap runs in a process of its own.
TEST(LargeSaveDeathTest, MemoryShortForTheLargePictureLeavesTheBmpAndGoesOn) {
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer's allocator ends the process where an allocation meets the cap, and its
  // own bookkeeping needs room beyond it: what is tested here cannot happen under it.
  GTEST_SKIP() << "an address-space cap ends a program built with AddressSanitizer";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const std::size_t extraMiB : {8, 40, 72, 110, 140, 220})
    EXPECT_EXIT(saveWithMemoryLeft(extraMiB << 20), testing::ExitedWithCode(0), "") << extraMiB;
}

TEST(OutputSizeControl, ShowsTheStoredSizeAndStoresAChoiceAtOnce) {
  LargeScene s{QSize()};
  s.connectHandlers();
  EXPECT_EQ(s.panel.left(Control::OutputSizeChooser), 8);
  ASSERT_EQ(s.panel.sizeEntries.size(), 6);
  EXPECT_EQ(s.panel.sizeEntries[1], QStringLiteral("画面 1280×1024"));
  EXPECT_EQ(s.panel.shownSize(), 0);
  EXPECT_FALSE(QFile::exists(s.host("TMP\\OUTPUT_VAL.TXT"))) << "showing writes nothing";
  s.panel.chooseSize(4);
  EXPECT_EQ(s.read("TMP\\OUTPUT_VAL.TXT"), QByteArray(" 3840  2160 \r\n"));
  s.panel.chooseSize(1);
  EXPECT_EQ(readOutputSize(*s.studio), QSize(1280, 1024));
  startPlacing(*s.studio);
  EXPECT_EQ(s.panel.left(Control::OutputSizeChooser), kOffCanvas) << "hidden with the panel";
  s.press(16, 16);
  EXPECT_EQ(s.panel.left(Control::OutputSizeChooser), 8);
  EXPECT_EQ(s.panel.shownSize(), 1);
  EXPECT_TRUE(QFile::exists(s.host("BMP\\Z00002_1280x1024.png")));
}

}  // namespace
}  // namespace cc
