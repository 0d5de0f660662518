// The photo's fit: the record TMP\FIT_VAL.TXT and the background fitted to outputs of every
// shape (stretch, fill around a focus, whole over blurred margins).
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <cmath>

#include "draw/composition.h"
#include "files/fit_record.h"
#include "platform/bmp_file.h"
#include "support/scratch_dir.h"

namespace cc {
namespace {

const QString kRecord = QStringLiteral("TMP\\FIT_VAL.TXT");

// A white picture with a black disc in its middle.
QImage discPicture(QSize size, int radius) {
  QImage picture(size, QImage::Format_RGB32);
  const double cx = size.width() / 2.0, cy = size.height() / 2.0;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      picture.setPixel(
          x, y,
          std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  return picture;
}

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

// The bounding box of the dark pixels within `area`.
QRect darkBox(const QImage& image, const QRect& area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

struct FitScene : test::Scratch {
  QString put(const QString& name, const QImage& picture) {
    writeBmp24(picture, host(name));
    return host(name);
  }
};

TEST(PhotoFitRecord, MissingReadsAsStretchAndWritingGivesOneLine) {
  FitScene s;
  EXPECT_EQ(readPhotoFit(*s.studio), PhotoFit{});
  EXPECT_FALSE(QFile::exists(s.host(kRecord))) << "a read never writes";
  writePhotoFit(*s.studio, {FitMode::Fill, 500, 500});
  EXPECT_EQ(s.read(kRecord), QByteArray(" 1  500  500 \r\n"));
  writePhotoFit(*s.studio, {FitMode::Whole, 0, 1000});
  EXPECT_EQ(readPhotoFit(*s.studio), (PhotoFit{FitMode::Whole, 0, 1000}));
}

TEST(PhotoFitRecord, EachValueOutOfRangeOrUnreadableReadsAsItsDefault) {
  FitScene s;
  const struct {
    const char* bytes;
    PhotoFit fit;
  } cases[] = {
      {"", {}},
      {"fill\r\n", {}},
      {" 3  500  500 \r\n", {}},
      {"-1  200  300 \r\n", {FitMode::Stretch, 200, 300}},
      {" 1 -5  5000 \r\n", {FitMode::Fill, 500, 500}},
      {" 2  1001  999 \r\n", {FitMode::Whole, 500, 999}},
      {" 1  abc  0 \r\n", {FitMode::Fill, 500, 0}},
      {" 1 \r\n", {FitMode::Fill, 500, 500}},
      {" 2,0,1000", {FitMode::Whole, 0, 1000}},
  };
  for (const auto& c : cases) {
    s.write(kRecord, c.bytes);
    EXPECT_EQ(readPhotoFit(*s.studio), c.fit) << c.bytes;
    EXPECT_EQ(s.read(kRecord), QByteArray(c.bytes)) << "a read never writes";
  }
}

// A disc on a 4:3 picture keeps its shape and its place in the middle on outputs of every
// shape: filled (cut top and bottom for 16:9, at the sides for 1:1 and an upright A4 page)
// and whole (inside, between margins).
TEST(FittedBackground, ADiscStaysARoundDiscInTheMiddleOnEveryShape) {
  FitScene s;
  const QString picture = s.put("BMP\\DISC.BMP", discPicture(QSize(800, 600), 170));
  for (const QSize output : {QSize(640, 360), QSize(300, 300), QSize(248, 351), QSize(351, 248)}) {
    for (const FitMode mode : {FitMode::Fill, FitMode::Whole}) {
      SCOPED_TRACE(testing::Message()
                   << output.width() << "x" << output.height() << " mode " << int(mode));
      const LoadedPicture fitted = fittedBackground(s.studio->pictures, picture, output, {mode});
      ASSERT_TRUE(fitted.ok());
      ASSERT_EQ(fitted.image.size(), output);
      const QRect area =
          mode == FitMode::Fill ? fitted.image.rect() : wholePlace(QSize(800, 600), output);
      const QRect disc = darkBox(fitted.image, area);
      ASSERT_FALSE(disc.isEmpty());
      EXPECT_NEAR(double(disc.width()) / disc.height(), 1.0, 0.03);
      EXPECT_NEAR((disc.left() + disc.right() + 1) / 2.0, output.width() / 2.0, 1.5);
      EXPECT_NEAR((disc.top() + disc.bottom() + 1) / 2.0, output.height() / 2.0, 1.5);
    }
  }
  // Stretched, as before, the disc takes the output's shape.
  const QImage stretched = fittedBackground(s.studio->pictures, picture, QSize(640, 360), {}).image;
  const QRect disc = darkBox(stretched, stretched.rect());
  EXPECT_GT(double(disc.width()) / disc.height(), 1.25);
}

TEST(FittedBackground, TheFocusAtEitherEndShowsThatThirdOfAWidePicture) {
  FitScene s;
  QImage thirds(900, 300, QImage::Format_RGB32);
  const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)};
  for (int i = 0; i < 3; ++i)
    for (int y = 0; y < 300; ++y)
      for (int x = 300 * i; x < 300 * (i + 1); ++x) thirds.setPixel(x, y, colours[i]);
  const QString picture = s.put("BMP\\THIRDS.BMP", thirds);
  const struct {
    int focusX, focusY;
    QRgb shown;
  } cases[] = {{0, 500, colours[0]},   {500, 0, colours[1]},   {1000, 1000, colours[2]},
               {100, 500, colours[0]}, {900, 500, colours[2]}, {500, 500, colours[1]}};
  for (const auto& c : cases) {
    const QImage square = fittedBackground(s.studio->pictures, picture, QSize(60, 60),
                                           {FitMode::Fill, c.focusX, c.focusY})
                              .image;
    ASSERT_EQ(square.size(), QSize(60, 60));
    QSet<QRgb> seen;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) seen.insert(square.pixel(x, y));
    EXPECT_EQ(seen, QSet<QRgb>{c.shown}) << "focus " << c.focusX << "," << c.focusY;
  }
}

TEST(FittedBackground, WholeKeepsThePicturesShapeBetweenBlurredDarkerMargins) {
  FitScene s;
  const QString picture = s.put("BMP\\WIDE.BMP", photoLike(QSize(800, 500)));
  const QImage whole =
      fittedBackground(s.studio->pictures, picture, QSize(1024, 768), {FitMode::Whole}).image;
  ASSERT_EQ(whole.size(), QSize(1024, 768));
  const QRect place = wholePlace(QSize(800, 500), QSize(1024, 768));
  EXPECT_EQ(place, QRect(0, 64, 1024, 640));
  // The picture itself, at its own shape, from the cache's scaling.
  Pictures fresh;
  EXPECT_TRUE(whole.copy(place) == fresh.scaled(picture, place.size()).image);
  // The margins: the picture blurred (many colours, no hard steps) and darker than it is.
  int brightest = 0, marginBrightest = 0, biggestStep = 0;
  QSet<QRgb> colours;
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      const int level = qGray(whole.pixel(x, y));
      if (place.contains(x, y)) {
        brightest = std::max(brightest, level);
        continue;
      }
      marginBrightest = std::max(marginBrightest, level);
      colours.insert(whole.pixel(x, y));
      if (x > 0)
        biggestStep = std::max(biggestStep, std::abs(level - qGray(whole.pixel(x - 1, y))));
    }
  }
  EXPECT_GT(colours.size(), 50);
  EXPECT_LE(biggestStep, 6);
  EXPECT_LT(marginBrightest, brightest * 85 / 100);
}

// A picture of the output's shape is the same whichever fit: in the window, fill and whole
// at 1024x768 are the canvas's own stretch of a 4:3 picture, byte for byte.
TEST(FittedBackground, AtTheOutputsShapeEveryFitIsTheCanvasStretch) {
  FitScene s;
  const QString big = s.put("BMP\\BIG.BMP", photoLike(QSize(1600, 1200)));
  const QString small = s.host("BMP\\SMALL.JPG");
  ASSERT_TRUE(photoLike(QSize(640, 480)).save(small, "JPEG", 90));
  for (const QString& picture : {big, small}) {
    Pictures pictures;
    const QImage stretch = canvasBackground(pictures, picture, {}).image;
    ASSERT_EQ(stretch.size(), QSize(1024, 768));
    for (const FitMode mode : {FitMode::Fill, FitMode::Whole})
      EXPECT_TRUE(canvasBackground(pictures, picture, {mode, 0, 1000}).image == stretch)
          << picture.toStdString() << " mode " << int(mode);
  }
}

// Pictures of odd shapes and foci out of range draw something sensible at every fit: a
// needle filled shows its own colour, a picture of the output's size is itself.
TEST(FittedBackground, OddPicturesAndFociDrawSomethingSensible) {
  FitScene s;
  QImage needle(1, 10000, QImage::Format_RGB32), bar(10000, 1, QImage::Format_RGB32);
  needle.fill(qRgb(10, 120, 230));
  bar.fill(qRgb(230, 120, 10));
  const QImage exact = photoLike(QSize(320, 180));
  const struct {
    const char* name;
    QImage picture;
  } pictures[] = {{"BMP\\NEEDLE.BMP", needle}, {"BMP\\BAR.BMP", bar}, {"BMP\\EXACT.BMP", exact}};
  const PhotoFit fits[] = {{FitMode::Stretch},        {FitMode::Fill},  {FitMode::Fill, -5, 5000},
                           {FitMode::Fill, 5000, -5}, {FitMode::Whole}, {FitMode::Whole, -5, 5000}};
  for (const auto& p : pictures) {
    const QString host = s.put(p.name, p.picture);
    for (const PhotoFit& fit : fits) {
      SCOPED_TRACE(testing::Message() << p.name << " mode " << int(fit.mode) << " focus "
                                      << fit.focusX << "," << fit.focusY);
      const LoadedPicture made = fittedBackground(s.studio->pictures, host, QSize(320, 180), fit);
      ASSERT_TRUE(made.ok());
      ASSERT_EQ(made.image.size(), QSize(320, 180));
      if (p.picture.size() == QSize(320, 180)) EXPECT_TRUE(made.image == exact);
      if (fit.mode == FitMode::Fill && p.picture.size() != QSize(320, 180)) {
        QSet<QRgb> seen;
        for (int y = 0; y < 180; ++y)
          for (int x = 0; x < 320; ++x) seen.insert(made.image.pixel(x, y));
        EXPECT_EQ(seen, QSet<QRgb>{p.picture.pixel(0, 0)});
      }
    }
  }
  // A picture that cannot be read is told as any other read.
  EXPECT_FALSE(
      fittedBackground(s.studio->pictures, s.host("BMP\\NONE.BMP"), QSize(320, 180), fits[1])
          .error.isEmpty());
}

}  // namespace
}  // namespace cc
