/*
 * Checks the paste record and the two picture selection handlers against byte-exact record files
 * in a scratch folder. The selector record decides where a chosen file goes: value 1 sends it to
 * the settings record and the background picture record, 2 sends it to the paste record and the
 * paste picture record, and other values store nothing. onSelectorClick changes that value and the
 * button caption. onFileChosen joins folder and file and writes the result under the selector's
 * choice, keeping the other lines of the record it changes.
 */
#include "shell/picture_selection.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "files/paste_record.h"
#include "files/selector_record.h"
#include "support/scratch_dir.h"

namespace cc {
namespace {

using test::Scratch;

const QString kPaste = QStringLiteral("TMP\\VALK_80.TXT");
const QString kPasteGa = QStringLiteral("TMP\\VALK_80_GA.TXT");
const QString kSettings = QStringLiteral("TMP\\VALK10.TXT");
const QString kBackGa = QStringLiteral("TMP\\VALK_10_GA.TXT");
const QString kSelector = QStringLiteral("TMP\\F_BAPA_VAL.TXT");
// Captions for selector values 1 and 2; other values leave the button's caption as it was.
const QString kCaption1 = QStringLiteral("背景  [背景/貼り付け]画像");
const QString kCaption2 = QStringLiteral("貼付  [背景/貼り付け]画像");

// What a missing paste record is written as: the path line, then left, top, frame width, form and
// magnification, each number with a sign blank and a trailing blank.
const QByteArray kPasteDefaults = "BMP_01\\A.BMP\r\n 100  100  16  0  100 \r\n";
// The default settings record after its path line; it is joined to a path line wherever a whole
// default record is expected.
const QByteArray kSettingsTail =
    " 100  100  2000  1  2  0  1  16  1  255  8388608  1 \r\n 0  0  0  0  0  0  0  0 \r\n";
// Non-default settings, so a press can be shown to replace only the first line.
const QByteArray kStoredSettings =
    "BMP\\A.BMP\r\n 40  50  2024  5  3  0  2  24  0  65280  255  2 \r\n"
    " 1  1  0  0  0  0  0  1 \r\n";
const QByteArray kStoredPaste = "BMP_01\\A.BMP\r\n 12.5 -7  32  3  250 \r\n";

PasteSettings readPaste(Scratch& s) {
  return readPasteSettings(*s.studio);
}

// Reading a missing paste record creates both paste files from the defaults and leaves the
// background picture record absent. The round trip uses a path with a slash, a backslash, blanks
// and non-ASCII characters.
TEST(PasteRecord, MissingRecordIsWrittenWithItsDefaultsAndRoundTrips) {
  Scratch s;
  PasteSettings p = readPaste(s);
  EXPECT_EQ(s.read(kPaste), kPasteDefaults);
  EXPECT_EQ(s.read(kPasteGa), QByteArray("BMP_01\\A.BMP\r\n"));
  EXPECT_FALSE(QFile::exists(s.host(kBackGa)));
  EXPECT_EQ(p.path, QStringLiteral("BMP_01\\A.BMP"));
  EXPECT_EQ(p.left, 100.0f);
  EXPECT_EQ(p.magnification, 100);

  p.path = QStringLiteral("/home/u/写真 フォルダ\\海 1.BMP");
  p.left = 12.5f;
  p.top = -7;
  p.frameWidth = 32;
  p.form = 3;
  p.magnification = 250;
  writePasteSettings(*s.studio, p);
  // Floats are written without trailing zeros: 12.5 stays 12.5 and -7 has no decimal point.
  EXPECT_EQ(s.read(kPaste), p.path.toUtf8() + "\r\n 12.5 -7  32  3  250 \r\n");
  EXPECT_EQ(s.read(kPasteGa), p.path.toUtf8() + "\r\n");
  const PasteSettings back = readPaste(s);
  EXPECT_EQ(back.path, p.path);
  EXPECT_EQ(back.left, 12.5f);
  EXPECT_EQ(back.top, -7.0f);
  EXPECT_EQ(back.frameWidth, 32);
  EXPECT_EQ(back.form, 3);
  EXPECT_EQ(back.magnification, 250);
}

// A blank first line gives the default path, but a path with outer blanks is kept as written. In
// the first case 'x' fails only top, and the 8 after it still lands in frame width. A
// magnification of 99999, positions of -1e30 and 5e7, frame width 999 and form 4 all fall back,
// and a path with no CRLF still reads.
TEST(PasteRecord, ShortAndBrokenFieldsFallBackToTheirDefaults) {
  struct Case {
    QByteArray bytes;
    QString path;
    float xs, ys;
    int frameWidth, iform, imag;
  } const cases[] = {
      {"  \r\n 50  x  8 \r\n", "BMP_01\\A.BMP", 50, 100, 8, 0, 100},
      {" pics\\a b.bmp \r\n", " pics\\a b.bmp ", 100, 100, 16, 0, 100},
      {"a.bmp\r\n 1  2  3  2  99999 \r\n", "a.bmp", 1, 2, 3, 2, 100},
      {"a.bmp\r\n -1e30  5e7  999  4  0 \r\n", "a.bmp", 100, 100, 16, 0, 100},
      {"a.bmp", "a.bmp", 100, 100, 16, 0, 100},
  };
  for (const Case& c : cases) {
    Scratch s;
    s.write(kPaste, c.bytes);
    const PasteSettings p = readPaste(s);
    EXPECT_EQ(p.path, c.path) << c.bytes.data();
    EXPECT_EQ(p.left, c.xs) << c.bytes.data();
    EXPECT_EQ(p.top, c.ys) << c.bytes.data();
    EXPECT_EQ(p.frameWidth, c.frameWidth) << c.bytes.data();
    EXPECT_EQ(p.form, c.iform) << c.bytes.data();
    EXPECT_EQ(p.magnification, c.imag) << c.bytes.data();
    EXPECT_EQ(s.read(kPaste), c.bytes) << "reading never rewrites a record that exists";
  }
}

// The new selector value is 3 minus the old one, with a missing selector counting as 1: 1 gives 2,
// 2 gives 1, 0 gives 3 and 3 gives 0. Only results 1 and 2 set a caption.
TEST(PictureSelection, SelectorButtonSwitchesTheSelectorAndItsCaption) {
  struct Case {
    const char* stored;  // nullptr: no selector file
    QByteArray after;
    QString caption;
  } const cases[] = {
      {nullptr, " 2 \r\n", kCaption2},
      {" 2 \r\n", " 1 \r\n", kCaption1},
      {" 0 \r\n", " 3 \r\n", "unchanged"},
      {" 3 \r\n", " 0 \r\n", "unchanged"},
  };
  for (const Case& c : cases) {
    Scratch s;
    if (c.stored) s.write(kSelector, c.stored);
    s.panel.setCaption(Control::SelectorButton, "unchanged");
    onSelectorClick(*s.studio);
    EXPECT_EQ(s.read(kSelector), c.after) << (c.stored ? c.stored : "missing");
    EXPECT_EQ(s.panel.caption(Control::SelectorButton), c.caption);
  }
}

TEST(PictureSelection, PressStoresTheFileAsThePictureTheSelectorNames) {
  // The pictures exist: the information panel drawn after the press would otherwise put
  // the placeholder into the picture record.
  struct Case {
    QByteArray selector;
    QString folder, file;
  } const cases[] = {
      {" 1 \r\n", "写真 フォルダ", "写真 1.BMP"},
      {" 1 \r\n", "pics", "a.bmp"},
      {" 2 \r\n", "写真 フォルダ", "海 の 絵.bmp"},
  };
  for (const Case& c : cases) {
    Scratch s;
    s.write(kSelector, c.selector);
    s.write(kSettings, kStoredSettings);
    s.write(kBackGa, "BMP\\A.BMP\r\n");
    s.write(kPaste, kStoredPaste);
    s.write(kPasteGa, "BMP_01\\A.BMP\r\n");
    // A real folder under the scratch directory, so the picture exists. The stored path joins
    // folder and file with a backslash.
    const QString folder = s.dir.path() + QLatin1Char('/') + c.folder;
    QDir().mkpath(folder);
    QFile picture(folder + QLatin1Char('/') + c.file);
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("BM");
    picture.close();
    const QString stored = folder + QLatin1Char('\\') + c.file;
    onFileChosen(*s.studio, folder, c.file);
    const QByteArray line = stored.toUtf8() + "\r\n";
    if (c.selector == " 1 \r\n") {
      // Selector 1: mid after the first '\n' keeps every line but the path byte for byte, and both
      // paste files stay as stored.
      EXPECT_EQ(s.read(kSettings), line + kStoredSettings.mid(kStoredSettings.indexOf('\n') + 1));
      EXPECT_EQ(s.read(kBackGa), line);
      EXPECT_EQ(s.read(kPaste), kStoredPaste);
      EXPECT_EQ(s.read(kPasteGa), QByteArray("BMP_01\\A.BMP\r\n"));
    } else {
      // Selector 2: the paste record keeps its number line and the settings side is untouched.
      EXPECT_EQ(s.read(kPaste), line + " 12.5 -7  32  3  250 \r\n");
      EXPECT_EQ(s.read(kPasteGa), line);
      EXPECT_EQ(s.read(kSettings), kStoredSettings);
      EXPECT_EQ(s.read(kBackGa), QByteArray("BMP\\A.BMP\r\n"));
    }
    EXPECT_TRUE(s.dialogs.shown().empty());
  }
}

TEST(PictureSelection, PressWithoutASelectedFileStoresNothing) {
  // Records that exist stay byte for byte; missing ones are created with their defaults.
  for (const char* selector : {" 1 \r\n", " 2 \r\n"}) {
    Scratch s;
    s.write(kSelector, selector);
    s.write(kSettings, kStoredSettings);
    s.write(kPaste, kStoredPaste);
    const QImage before = s.studio->canvas.image();
    // An empty file name is a press with nothing selected.
    onFileChosen(*s.studio, "/home/u", "");
    EXPECT_EQ(s.read(kSettings), kStoredSettings);
    EXPECT_EQ(s.read(kPaste), kStoredPaste);
    EXPECT_FALSE(QFile::exists(s.host(kBackGa)));
    EXPECT_FALSE(QFile::exists(s.host(kPasteGa)));
    EXPECT_EQ(s.studio->canvas.image(), before);
  }
  {
    // With nothing stored, the missing selector is written as 1 and only the settings record is
    // created, with its defaults.
    Scratch s;
    onFileChosen(*s.studio, "/home/u", "");
    EXPECT_EQ(s.read(kSelector), QByteArray(" 1 \r\n"));
    EXPECT_EQ(s.read(kSettings), "BMP\\A.BMP\r\n" + kSettingsTail);
    EXPECT_FALSE(QFile::exists(s.host(kPaste)));
  }
  {
    Scratch s;
    // Selector 2 with nothing stored creates only the paste record.
    s.write(kSelector, " 2 \r\n");
    onFileChosen(*s.studio, "/home/u", "");
    EXPECT_EQ(s.read(kPaste), kPasteDefaults);
    EXPECT_FALSE(QFile::exists(s.host(kSettings)));
  }
  // A selector that names neither picture stores nothing, whatever is selected.
  for (const char* selector : {" 0 \r\n", " 3 \r\n"}) {
    Scratch s;
    s.write(kSelector, selector);
    onFileChosen(*s.studio, "/home/u", "a.bmp");
    EXPECT_FALSE(QFile::exists(s.host(kSettings)));
    EXPECT_FALSE(QFile::exists(s.host(kPaste)));
  }
}

}  // namespace
}  // namespace cc
