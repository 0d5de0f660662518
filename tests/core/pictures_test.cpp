/*
 * Checks the Pictures loader in four ways. Large BMP files, bottom-up or top-down, are shrunk
 * close to Qt's smooth scaling, and pictures at or below canvas size are scaled exactly as Qt
 * does. The cache is held within kBudgetBytes, and jpegProblem agrees with the error that load
 * reports. pattern makes images whose fine detail shows how a scaler mixes pixels, and difference
 * measures how far two results lie apart.
 */
#include "platform/pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/bmp_file.h"

namespace cc {
namespace {

// Smooth gradients with a two-pixel checkerboard over them: averaged, the checkerboard
// turns grey; picked by nearest pixel, it stays black and white.
QImage pattern(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int wave = static_cast<int>(60 * std::sin(x / 90.0) * std::cos(y / 70.0));
      const int check = ((x / 2 + y / 2) % 2) ? 40 : -40;
      // Red carries the wave and the checkerboard, clamped to 0..255. Green ramps with x and blue
      // with y, so swapped or flipped rows and columns show.
      row[x] = qRgb(std::clamp(128 + wave + check, 0, 255), x * 255 / w, y * 255 / h);
    }
  }
  return image;
}

// Largest and mean difference per channel between two pictures of one size.
std::pair<int, double> difference(const QImage& a, const QImage& b) {
  int largest = 0;
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
        // largest uses absolute differences while sum keeps their signs, so the mean shows a bias
        // toward lighter or darker rather than the size of the error.
        largest = std::max(largest, std::abs(d));
        sum += d;
      }
    }
  return {largest, sum / (3.0 * a.width() * a.height())};
}

// The same picture stored bottom-up (as we write it) or top-down.
QByteArray topDown(const QImage& image) {
  // Rows are mirrored before the height at offset 22 is made negative, so a reader honouring
  // top-down order sees the original picture.
  QByteArray bytes = encodeBmp24(image.mirrored(false, true));
  const qint32 h = -image.height();
  std::memcpy(bytes.data() + 22, &h, 4);
  return bytes;
}

TEST(Pictures, ABigPictureIsShrunkByAreaLikeQtsSmoothScale) {
  QTemporaryDir dir;
  const QImage big = pattern(4100, 3100);  // more than four canvases
  const QImage qt = big.scaled(1024, 768, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  for (const QByteArray& bytes : {encodeBmp24(big), topDown(big)}) {
    const QString path = dir.filePath("BIG.BMP");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    Pictures pictures;
    const LoadedPicture shrunk = pictures.scaled(path, QSize(1024, 768));
    ASSERT_TRUE(shrunk.ok()) << shrunk.error.toStdString();
    // Qt's scaler drops the fractions that this one rounds: on average less than half a
    // level apart.
    const auto [largest, mean] = difference(shrunk.image, qt);
    EXPECT_LE(largest, 6);
    EXPECT_LT(std::fabs(mean), 0.5);
    // A thumbnail comes from the canvas-sized copy, and stays close to Qt's too.
    const LoadedPicture thumb = pictures.scaled(path, QSize(300, 225));
    ASSERT_TRUE(thumb.ok());
    const auto [tLargest, tMean] = difference(
        thumb.image, big.scaled(300, 225, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    EXPECT_LE(tLargest, 6);
    EXPECT_LT(std::fabs(tMean), 0.5);
    // 5 << 20 is 5 MiB. At four bytes a pixel, the 1024 by 768 copy and the 300 by 225 thumbnail
    // take about 3.3 MiB together, and the decoded 4100 by 3100 picture about 48 MiB.
    EXPECT_LT(pictures.heldBytes(), 5 << 20) << "only the sizes in use are kept";
  }
}

TEST(Pictures, SmallPicturesKeepTheirPixels) {
  QTemporaryDir dir;
  const QImage canvasSized = pattern(1024, 768), small = pattern(640, 480);
  writeBmp24(canvasSized, dir.filePath("C.BMP"));
  writeBmp24(small, dir.filePath("S.BMP"));
  Pictures pictures;
  // A canvas-sized picture comes back pixel for pixel, and a smaller one equals Qt's smooth
  // enlargement exactly.
  EXPECT_EQ(pictures.scaled(dir.filePath("C.BMP"), QSize(1024, 768)).image, canvasSized);
  EXPECT_EQ(pictures.scaled(dir.filePath("S.BMP"), QSize(1024, 768)).image,
            small.scaled(1024, 768, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

TEST(Pictures, TheCacheStaysWithinItsBudget) {
  QTemporaryDir dir;
  Pictures pictures;
  // Eight files of widths 1024 to 1031, each loaded and then scaled to 2000 by 2000. The budget
  // must hold after every file, and the check after the loop shows the cache still keeps more than
  // half of it.
  for (int i = 0; i < 8; ++i) {
    const QString path = dir.filePath(QStringLiteral("P%1.BMP").arg(i));
    writeBmp24(pattern(1024 + i, 768), path);
    ASSERT_TRUE(pictures.load(path).ok());
    ASSERT_TRUE(pictures.scaled(path, QSize(2000, 2000)).ok());
    EXPECT_LE(pictures.heldBytes(), Pictures::kBudgetBytes);
  }
  EXPECT_GT(pictures.heldBytes(), Pictures::kBudgetBytes / 2);
}

TEST(Pictures, AJpegIsCheckedAtItsSmallestSizeWithLoadsWords) {
  QTemporaryDir dir;
  const QString whole = dir.filePath("whole.jpg"), cut = dir.filePath("cut.jpg");
  ASSERT_TRUE(pattern(640, 480).save(whole, "JPEG", 90));
  QFile in(whole);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray bytes = in.readAll();
  QFile out(cut);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  // Half the bytes give a JPEG whose data ends early.
  out.write(bytes.left(bytes.size() / 2));
  out.close();
  writeBmp24(pattern(16, 16), dir.filePath("B.BMP"));
  Pictures pictures;
  // There are three outcomes: an empty string for a sound JPEG, the load error naming the path for
  // a cut or missing one, and no value for a file that is not a JPEG.
  EXPECT_EQ(Pictures::jpegProblem(whole), std::optional<QString>(QString()));
  for (const QString& path : {cut, dir.filePath("none.jpg")}) {
    const std::optional<QString> problem = Pictures::jpegProblem(path);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, pictures.load(path).error);
    EXPECT_TRUE(problem->contains(path));
  }
  EXPECT_FALSE(Pictures::jpegProblem(dir.filePath("B.BMP")).has_value()) << "not a JPEG";
}

}  // namespace
}  // namespace cc
