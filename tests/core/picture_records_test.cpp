/*
 * Checks the background and paste picture records through one table of reader and writer pairs, so
 * every case runs once per record on a fresh test::Scratch. Each case acts through the record
 * functions, then checks the record bytes, that the other record's file was not created, the
 * canvas and the dialogs. The last test reads BMP header sizes with pictureSize from files that
 * bmpWithSize patches or that are cut short.
 */
#include "files/picture_records.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/bmp_file.h"
#include "support/scratch_dir.h"
#include "tools/picture_paths.h"

namespace cc {
namespace {

// One row per record: its reader, its writer, the file it keeps, and the other record's file,
// which every case checks stays absent.
struct Record {
  QString (*read)(Studio&);
  void (*write)(Studio&, const QString&);
  QString file, other;
} const kRecords[] = {
    {backgroundPath, writeBackgroundPath, "TMP\\VALK_10_GA.TXT", "TMP\\VALK_80_GA.TXT"},
    {pastePath, writePastePath, "TMP\\VALK_80_GA.TXT", "TMP\\VALK_10_GA.TXT"},
};

TEST(PictureRecords, FirstReadTakesTheDefaultAndWritesOnlyItsOwnRecord) {
  for (const Record& r : kRecords) {
    test::Scratch s;
    const QImage before = s.studio->canvas.image();
    const QString path = r.read(*s.studio);
    EXPECT_EQ(path, "BMP\\Z00000.BMP");
    EXPECT_EQ(s.read(r.file), QByteArray("BMP\\Z00000.BMP\r\n"));
    EXPECT_FALSE(QFile::exists(s.host(r.other)));
    EXPECT_FALSE(QFile::exists(s.host("BMP\\Z00000.BMP"))) << "the default is never written";
    EXPECT_EQ(s.studio->canvas.image(), before);
  }
}

// The chosen path has non-ASCII characters and a blank before .BMP. It is stored unchanged as
// UTF-8 plus CRLF, and an empty write afterwards leaves those bytes. The picture file exists, so
// the read shows no dialog.
TEST(PictureRecords, WrittenPathsComeBackUntrimmedAndEmptyLeavesTheRecord) {
  for (const Record& r : kRecords) {
    test::Scratch s;
    const QString chosen = QStringLiteral("BMP\\夏 の 海 .BMP");
    s.write("BMP\\夏 の 海 .BMP", "x");
    QString path = chosen;
    r.write(*s.studio, path);
    const QByteArray bytes = chosen.toUtf8() + "\r\n";
    EXPECT_EQ(s.read(r.file), bytes);

    r.write(*s.studio, QString());
    EXPECT_EQ(s.read(r.file), bytes);
    EXPECT_FALSE(QFile::exists(s.host(r.other)));

    path = r.read(*s.studio);
    EXPECT_EQ(path, chosen);
    EXPECT_TRUE(s.dialogs.shown().empty());
  }
}

// A recorded picture that vanished (or is empty) gives way to the dark-blue placeholder,
// written once, told once; the screen is left as it is, and a settings record that named
// the vanished background follows the picture record.
TEST(PictureRecords, AVanishedOrEmptyPictureIsReplacedByTheDarkBluePlaceholder) {
  for (const Record& r : kRecords) {
    for (bool emptyFile : {false, true}) {
      test::Scratch s;
      s.write(r.file, "BMP\\GONE.BMP\r\n");
      // The settings record names the vanished picture too, and only the background record's read
      // must carry the placeholder over to it.
      s.write("TMP\\VALK10.TXT", "BMP\\GONE.BMP\r\n");
      if (emptyFile) s.write("BMP\\GONE.BMP", "");
      const QImage before = s.studio->canvas.image().copy();
      QString path = r.read(*s.studio);
      EXPECT_EQ(path, "BMP\\Z99999.BMP");
      EXPECT_EQ(s.read(r.file), QByteArray("BMP\\Z99999.BMP\r\n"));
      ASSERT_EQ(s.dialogs.prompts().size(), 1);
      EXPECT_TRUE(s.dialogs.prompts()[0].contains("BMP\\GONE.BMP が見つかりません"));
      EXPECT_EQ(s.studio->canvas.image(), before);
      QImage blue(1024, 768, QImage::Format_RGB32);
      blue.fill(toQRgb(8388608));
      EXPECT_EQ(decodeBmp24Fast(s.read("BMP\\Z99999.BMP")), blue);
      // For the paste record the settings record must still start with BMP\\GONE.BMP, so
      // startsWith has to be false there.
      const bool background = r.file == "TMP\\VALK_10_GA.TXT";
      EXPECT_FALSE(QFile::exists(s.host(r.other)));
      EXPECT_EQ(s.read("TMP\\VALK10.TXT").startsWith("BMP\\Z99999.BMP\r\n"), background);

      path = r.read(*s.studio);  // the placeholder is there now: nothing more to tell
      EXPECT_EQ(s.dialogs.prompts().size(), 1);
    }
  }
}

// A record whose first line is empty names no picture: the message names the record.
TEST(PictureRecords, AnEmptyFirstLineIsToldByTheRecordsName) {
  for (const Record& r : kRecords) {
    test::Scratch s;
    // Only the first line names the picture, so the path on the second line is not used.
    s.write(r.file, "\r\nBMP\\A.BMP\r\n");
    QString path = r.read(*s.studio);
    EXPECT_EQ(path, "BMP\\Z99999.BMP");
    ASSERT_EQ(s.dialogs.prompts().size(), 1);
    EXPECT_TRUE(s.dialogs.prompts()[0].contains(r.file + " に画像の名前がありません"))
        << s.dialogs.prompts()[0].toStdString();
    // Rules out a message that puts the empty name into the not-found wording, which would leave
    // two blanks before が見つかりません.
    EXPECT_FALSE(s.dialogs.prompts()[0].contains("  が見つかりません"));
  }
}

// Encodes a blank image of width by |height|, then overwrites the four little-endian bytes at
// offset 22, the height field, with height itself. For example, -480 becomes 0x20 0xFE 0xFF 0xFF,
// which marks a top-down file.
QByteArray bmpWithSize(int width, int height) {
  QByteArray b = encodeBmp24(QImage(width, std::abs(height), QImage::Format_RGB32));
  for (int i = 0; i < 4; ++i) b[22 + i] = static_cast<char>((quint32(height) >> (8 * i)) & 0xFF);
  return b;
}

// The width sits at offsets 18 to 21 and the height at 22 to 25, so 22 bytes give the width with
// height 0 and 20 bytes give neither. length is the file size, and it is 0 for the missing file
// because a null QByteArray has size 0.
TEST(PictureRecords, BmpSizeReadsTheHeaderFieldsAndNeverPastTheEnd) {
  const QByteArray canvas = bmpWithSize(1024, 768);
  const QByteArray topDown = bmpWithSize(640, -480);
  struct Case {
    const char* what;
    QByteArray content;  // null: no file
    float width, height;
  } cases[] = {
      {"canvas", canvas, 1024, 768},
      {"top-down", topDown, 640, -480},
      {"width only", topDown.left(22), 640, 0},
      {"cut in the width", topDown.left(20), 0, 0},
      {"two bytes", "BM", 0, 0},
      {"empty", "", 0, 0},
      {"missing", QByteArray(), 0, 0},
  };
  for (const Case& k : cases) {
    test::Scratch s;
    if (!k.content.isNull()) s.write("BMP\\P.BMP", k.content);
    const BmpSize size = pictureSize(*s.studio, "BMP\\P.BMP");
    EXPECT_EQ(size.width, k.width) << k.what;
    EXPECT_EQ(size.height, k.height) << k.what;
    EXPECT_EQ(size.length, k.content.size()) << k.what;
  }
}

}  // namespace
}  // namespace cc
