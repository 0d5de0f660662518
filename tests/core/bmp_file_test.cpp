/*
 * Tests for 24-bit BMP data. encodeBmp24 turns an image into bytes with a 14-byte file header and
 * a 40-byte info header. decodeBmp24Fast and decodeBmp24Into read those bytes back, writeBmp24
 * puts them in a file, and Pictures loads BMP files of other kinds, giving an error that names the
 * path. Each test builds its images or files in a scratch folder and compares pixels through
 * toQRgb and fromQRgb.
 */
#include "platform/bmp_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

#include "platform/canvas.h"
#include "platform/pictures.h"
#include "support/scratch_dir.h"

namespace cc {
namespace {

// Reads a little-endian 32-bit value at the offset; the top byte is widened to quint32 before its
// shift by 24 so it never lands in an int's sign bit.
quint32 le32(const QByteArray& b, int at) {
  return quint8(b[at]) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 |
         quint32(quint8(b[at + 3])) << 24;
}

TEST(BmpFile, CanvasIsSavedAs24BitWithTheTwoHeaders) {
  Canvas c;
  c.fillBox(0, 0, 0, 0, 255);              // top-left pixel red
  c.fillBox(1023, 767, 1023, 767, 65280);  // bottom-right green
  const QByteArray b = encodeBmp24(c.image());
  // 54 header bytes plus 1024 * 768 * 3 = 2359296 pixel bytes; a 3072-byte row is already a
  // multiple of 4, so no padding is added.
  ASSERT_EQ(b.size(), 2359350);
  EXPECT_EQ(b.left(2), "BM");
  EXPECT_EQ(le32(b, 2), 2359350u);
  // Offset 10 holds where the pixels start, 14 the info header size, 18 and 22 the width and
  // height, 28 the bits per pixel.
  EXPECT_EQ(le32(b, 10), 54u);
  EXPECT_EQ(le32(b, 14), 40u);
  EXPECT_EQ(le32(b, 18), 1024u);
  EXPECT_EQ(le32(b, 22), 768u);
  EXPECT_EQ(quint8(b[28]), 24);
  // Bottom-up rows, blue-green-red bytes: the first stored pixel is the bottom-left one.
  EXPECT_EQ(quint8(b[54]), 0xC0);
  EXPECT_EQ(quint8(b[56]), 0xFF);
  // Last pixel of the file is the top-right one; the top-left is one row's start before.
  const int topRow = 54 + 767 * 1024 * 3;
  // topRow is where the last stored row starts, which is the top row; colour 255 shows as 0xFF in
  // the red byte and 0 in the green byte.
  EXPECT_EQ(quint8(b[topRow + 2]), 0xFF);
  EXPECT_EQ(quint8(b[topRow + 1]), 0x00);

  // Decoding the encoded bytes must give back exactly the canvas image.
  const QImage back = decodeBmp24Fast(b);
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back, c.image());
}

TEST(BmpFile, OddWidthsArePaddedAndReadBack) {
  QImage img(3, 2, QImage::Format_RGB32);
  img.fill(toQRgb(0x102030));
  img.setPixel(2, 1, toQRgb(0xABCDEF));
  const QByteArray b = encodeBmp24(img);
  // 3 pixels take 9 bytes, rounded up to 12 per row, so two rows make 54 + 24.
  EXPECT_EQ(b.size(), 54 + 2 * 12);
  EXPECT_EQ(decodeBmp24Fast(b), img);
  // The first 60 bytes keep only 6 of the 24 pixel bytes.
  EXPECT_TRUE(decodeBmp24Fast(b.left(60)).isNull()) << "truncated data is refused";
}

TEST(BmpFile, EveryWidthRoundTripsAndDecodingIntoRowsChecksTheSize) {
  for (int w = 1; w <= 21; ++w) {
    QImage img(w, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < w; ++x)
        img.setPixel(x, y, toQRgb(colourFromParts(x * 11, y * 70 + x, 255 - x)));
    const QByteArray b = encodeBmp24(img);
    // (w * 3 + 3) & ~3 rounds a row up to a multiple of 4; for w = 5, 15 bytes become 16.
    ASSERT_EQ(b.size(), 54 + 3 * ((w * 3 + 3) & ~3)) << w;
    for (int y = 0; y < 3; ++y)
      for (int pad = w * 3; pad % 4; ++pad) EXPECT_EQ(b[54 + y * ((w * 3 + 3) & ~3) + pad], 0) << w;
    EXPECT_EQ(decodeBmp24Fast(b), img) << w;
  }
  QImage img(8, 2, QImage::Format_RGB32);
  img.fill(toQRgb(255));
  QImage target(8, 2, QImage::Format_RGB32);
  target.fill(toQRgb(0));
  // Gives decodeBmp24Into a pointer to row y of target, so it writes straight into that image.
  const auto rows = [&](int y) { return reinterpret_cast<QRgb*>(target.scanLine(y)); };
  // Expected sizes that differ from the encoded 8 by 2, in height or in width, make the decode
  // return false.
  EXPECT_FALSE(decodeBmp24Into(encodeBmp24(img), 8, 3, rows));
  EXPECT_FALSE(decodeBmp24Into(encodeBmp24(img), 7, 2, rows));
  EXPECT_EQ(fromQRgb(target.pixel(0, 0)), 0) << "a refused decode writes nothing";
  EXPECT_TRUE(decodeBmp24Into(encodeBmp24(img), 8, 2, rows));
  EXPECT_EQ(target, img);
}

TEST(BmpFile, WritingReplacesTheTargetAndLeavesNoSiblingBehind) {
  test::Scratch s;
  s.write("BMP\\A.BMP", "old");
  QImage img(5, 4, QImage::Format_RGB32);
  img.fill(toQRgb(65280));
  ASSERT_TRUE(writeBmp24(img, s.host("BMP\\A.BMP")));
  EXPECT_EQ(decodeBmp24Fast(s.read("BMP\\A.BMP")), img);
  // Only A.BMP is left in the folder after the old content is replaced.
  EXPECT_EQ(QDir(s.host("BMP")).entryList(QDir::Files), QStringList{"A.BMP"});
}

TEST(Pictures, ReadsOtherBmpVariantsAndRefusesBadFilesWithAMessage) {
  test::Scratch s;
  QImage indexed(4, 3, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
  indexed.fill(1);
  // Saved by Qt as an 8-bit indexed BMP whose every pixel is index 1, qRgb(0, 0, 255).
  ASSERT_TRUE(indexed.save(s.host("BMP\\P8.BMP"), "BMP"));
  s.write("BMP\\TEXT.BMP", "not a picture at all");
  QByteArray truncated = encodeBmp24(QImage(8, 8, QImage::Format_RGB32));
  s.write("BMP\\CUT.BMP", truncated.left(30));
  QByteArray rows;
  QBuffer buffer(&rows);
  buffer.open(QIODevice::WriteOnly);
  indexed.save(&buffer, "BMP");
  s.write("BMP\\ROWS.BMP", rows.left(rows.size() - 1));  // the reader would fill in black

  Pictures pictures;
  const LoadedPicture p8 = pictures.load(s.host("BMP\\P8.BMP"));
  ASSERT_TRUE(p8.ok()) << p8.error.toStdString();
  EXPECT_EQ(fromQRgb(p8.image.pixel(3, 2)), 16711680);

  // Text, a cut header, pixel rows one byte short and a missing file must each fail with the path
  // in the error.
  for (const char* bad : {"BMP\\TEXT.BMP", "BMP\\CUT.BMP", "BMP\\ROWS.BMP", "BMP\\MISSING.BMP"}) {
    const LoadedPicture p = pictures.load(s.host(bad));
    EXPECT_FALSE(p.ok()) << bad;
    EXPECT_TRUE(p.error.contains(s.host(bad))) << p.error.toStdString();
  }
}

TEST(Pictures, AChangedFileIsReadAgain) {
  test::Scratch s;
  QImage img(2, 2, QImage::Format_RGB32);
  img.fill(toQRgb(255));
  ASSERT_TRUE(writeBmp24(img, s.host("BMP\\A.BMP")));
  Pictures pictures;
  EXPECT_EQ(fromQRgb(pictures.load(s.host("BMP\\A.BMP")).image.pixel(0, 0)), 255);
  QImage bigger(3, 2, QImage::Format_RGB32);
  bigger.fill(toQRgb(65280));
  ASSERT_TRUE(writeBmp24(bigger, s.host("BMP\\A.BMP")));
  // After the file is rewritten with another size and colour, the second load returns the new
  // colour, not the first picture.
  EXPECT_EQ(fromQRgb(pictures.load(s.host("BMP\\A.BMP")).image.pixel(0, 0)), 65280);
}

TEST(BmpFile, WriteFailsCleanlyWhenTheFolderIsMissing) {
  test::Scratch s{QStringList{}};
  EXPECT_FALSE(writeBmp24(QImage(2, 2, QImage::Format_RGB32), s.host("BMP\\Z.BMP")));
}

}  // namespace
}  // namespace cc
