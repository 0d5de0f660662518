/*
 * Checks shrinkJpegRows against a reference path and against the inputs it must decline. For a
 * baseline and a progressive JPEG at several target sizes, it must return an image of exactly that
 * size whose pixels equal decodePhoto's reduced decode shrunk by AreaShrinker. The second test
 * lists bytes and sizes for which it must return an empty optional instead.
 */
#include "platform/jpeg_rows.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "platform/area_shrink.h"
#include "platform/picture_reader.h"
#include "support/photo_makers.h"

namespace cc {
namespace {

// The buffer writes straight into bytes, so once save returns the array holds the whole file at
// quality 90.
QByteArray jpegOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 90);
  return bytes;
}

// Broad waves with a fine checkerboard, which chroma subsampling and every reduced IDCT
// treat differently.
QImage waves(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      // check flips between +30 and −30 over 2x2 blocks of pixels. It is added to red and taken
      // from green, laying fine detail over the slow sine and cosine waves.
      const int check = ((x / 2 + y / 2) % 2) ? 30 : -30;
      row[x] = qRgb(std::clamp(int(128 + 90 * std::sin(x / 37.0)) + check, 0, 255),
                    std::clamp(int(120 + 80 * std::cos(y / 23.0)) - check, 0, 255),
                    (x * 7 + y * 3) % 256);
    }
  }
  return image;
}

// What the photo's reader gives at that size (Qt's reduced decoding), shrunk by areas.
QImage throughQt(const QByteArray& bytes, QSize size) {
  const QImage made = decodePhoto(bytes, size);
  AreaShrinker shrinker(made.size(), size);
  // Every decoded row goes to the shrinker in order, top to bottom, before result() is read.
  for (int y = 0; y < made.height(); ++y) shrinker.addRow(made.constScanLine(y), 4);
  return shrinker.result();
}

TEST(JpegRows, TheSamePixelsAsQtsReducedDecodingShrunk) {
  const QByteArray baseline = jpegOf(waves(QSize(1600, 1200)));
  const QByteArray progressive = test::progressiveJpeg(QSize(1600, 1200), qRgb(40, 150, 220), 12);
  // Decoded at 1/8, 4/8, 5/8 and 7/8 a side, then shrunk on one axis or both.
  for (const QByteArray* bytes : {&baseline, &progressive})
    for (const QSize size : {QSize(1, 1), QSize(700, 500), QSize(1000, 700), QSize(1390, 1049)}) {
      const std::optional<QImage> rows = shrinkJpegRows(*bytes, size);
      ASSERT_TRUE(rows.has_value()) << size.width() << "x" << size.height();
      EXPECT_EQ(rows->size(), size);
      // QImage equality compares size, format and every pixel, so the two paths must agree
      // exactly, not approximately.
      EXPECT_TRUE(*rows == throughQt(*bytes, size)) << size.width() << "x" << size.height();
    }
}

TEST(JpegRows, LeavesToTheReaderWhatItDoesNotTake) {
  QImage profiled = waves(QSize(800, 600));
  profiled.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
  const QByteArray withProfile = jpegOf(profiled);
  // Without the ICC_PROFILE marker in the bytes, the first case below would not exercise the
  // profile rule.
  ASSERT_TRUE(withProfile.contains("ICC_PROFILE"));
  QFile turned(QStringLiteral(CALCANVAS_SOURCE_DIR "/tests/data/photos/photo.jpg"));
  ASSERT_TRUE(turned.open(QIODevice::ReadOnly));
  const QByteArray whole = jpegOf(waves(QSize(800, 600)));
  const struct {
    QByteArray bytes;
    QSize size;
    const char* why;
  } cases[] = {
      {withProfile, QSize(300, 200), "a colour profile"},
      {turned.readAll(), QSize(1, 1), "turned by its EXIF"},
      {whole, QSize(800, 600), "no shrinking"},
      {whole, QSize(790, 590), "only the whole picture covers it"},
      {whole.left(whole.size() / 2), QSize(300, 200), "cut short"},
      {jpegOf(waves(QSize(803, 601))), QSize(300, 200), "sides not whole eighths"},
      {QByteArray("not a picture"), QSize(300, 200), "no JPEG"},
  };
  // An empty result for each case means these bytes are left to the ordinary picture reader.
  for (const auto& c : cases) EXPECT_FALSE(shrinkJpegRows(c.bytes, c.size).has_value()) << c.why;
}

}  // namespace
}  // namespace cc
