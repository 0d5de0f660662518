// Photos as cameras and phones keep them: every kind read by content, shown upright, in
// sRGB, with transparency laid over what lies beneath, and sized by their own headers.
#include <gtest/gtest.h>
#include <libheif/heif.h>

#include <QBuffer>
#include <QColorSpace>
#include <QColorTransform>
#include <QFile>

#include "draw/picture_info.h"
#include "draw/snapshots.h"
#include "files/picture_records.h"
#include "platform/heif_grid.h"
#include "platform/photo_limits.h"
#include "platform/picture_reader.h"
#include "platform/pictures.h"
#include "shell/start_up.h"
#include "support/photo_makers.h"
#include "support/placement_scene.h"
#include "support/resource_limits.h"
#include "tools/calendar_placement.h"
#include "tools/paste_tool.h"

namespace cc {
namespace {

using test::PlacementScene;
using test::Scratch;

constexpr QRgb kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

QByteArray fixture(const char* name) {
  QFile file(QStringLiteral(CALCANVAS_SOURCE_DIR "/tests/data/photos/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

QByteArray encoded(const QImage& image, const char* format, int quality = 95) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return bytes;
}

QByteArray le16(int v) {
  QByteArray b(2, '\0');
  b[0] = char(v & 0xFF);
  b[1] = char((v >> 8) & 0xFF);
  return b;
}
QByteArray le32(quint32 v) {
  return le16(v & 0xFFFF) + le16(v >> 16);
}

// A JPEG with an EXIF block put right after its start marker: `tiff` is the block's TIFF
// part. The orientation block holds one entry, tag 0x0112.
QByteArray withExif(const QByteArray& jpeg, const QByteArray& tiff) {
  const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
  const int length = 2 + body.size();
  return jpeg.left(2) + QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + body +
         jpeg.mid(2);
}
// A JPEG carrying an ICC profile in one APP2 block.
QByteArray withIcc(const QByteArray& jpeg, const QByteArray& icc) {
  const QByteArray body = QByteArray("ICC_PROFILE\0\x01\x01", 14) + icc;
  const int length = 2 + body.size();
  return jpeg.left(2) + QByteArray("\xFF\xE2", 2) + char(length >> 8) + char(length & 0xFF) + body +
         jpeg.mid(2);
}
QByteArray orientationBlock(int orientation) {
  return QByteArray("II*\0", 4) + le32(8) + le16(1) + le16(0x0112) + le16(3) + le32(1) +
         le16(orientation) + le16(0) + le32(0);
}

// Four quadrants of four colours, so every turn and mirror shows.
constexpr QRgb kTL = 0xFFFF0000, kTR = 0xFF00FF00, kBL = 0xFF0000FF, kBR = 0xFFFFFFFF;
QImage quadrants(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y, y < h / 2 ? (x < w / 2 ? kTL : kTR) : (x < w / 2 ? kBL : kBR));
  return image;
}

// Near a colour, as a lossy picture gives it back.
bool near(QRgb a, QRgb b, int tolerance = 24) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance && qAlpha(a) == qAlpha(b);
}

// Writes the bytes as a picture of the scene and makes it the background.
void useBackground(PlacementScene& s, const QString& name, const QByteArray& bytes) {
  s.write(name, bytes);
  CalendarSettings settings = s.settings();
  settings.backgroundPath = name;
  writeSettings(*s.studio, settings);
}

TEST(Photos, EveryKindIsReadByItsContentUprightWithItsTransparency) {
  // Each fixture is stored 16 x 8, red then blue (or transparent); the JPEG is turned.
  const struct {
    const char* file;
    PictureKind kind;
    QSize size;
    bool alpha;
  } cases[] = {
      {"photo.jpg", PictureKind::Jpeg, {8, 16}, false},
      {"photo.png", PictureKind::Png, {16, 8}, true},
      {"photo.gif", PictureKind::Gif, {16, 8}, false},
      {"photo.webp", PictureKind::WebP, {16, 8}, true},
      {"photo.tiff", PictureKind::Tiff, {16, 8}, false},
      {"photo.heic", PictureKind::Heif, {16, 8}, false},
      {"photo.avif", PictureKind::Avif, {16, 8}, false},
  };
  for (const auto& c : cases) {
    PlacementScene s;
    // Named .BMP on purpose: the content decides.
    const QString name = QStringLiteral("BMP\\P%1.BMP").arg(int(c.kind));
    s.write(name, fixture(c.file));
    const QString host = s.host(name);
    EXPECT_EQ(Pictures::kindOf(host), c.kind) << c.file;
    EXPECT_EQ(Pictures::naturalSize(host), c.size) << c.file;
    const BmpSize header = pictureSize(*s.studio, name);
    EXPECT_EQ(QSize(int(header.width), int(header.height)), c.size) << c.file;
    EXPECT_EQ(header.kind, c.kind) << c.file;

    const LoadedPicture whole = s.studio->pictures.load(host);
    ASSERT_TRUE(whole.ok()) << c.file << whole.error.toStdString();
    EXPECT_EQ(whole.image.size(), c.size) << c.file;
    EXPECT_EQ(whole.image.hasAlphaChannel(), c.alpha) << c.file;
    EXPECT_TRUE(near(whole.image.pixel(1, 1), kRed)) << c.file;
    const QPoint far(c.size.width() - 2, c.size.height() - 2);
    EXPECT_TRUE(c.alpha ? qAlpha(whole.image.pixel(far)) == 0 : near(whole.image.pixel(far), kBlue))
        << c.file << " " << std::hex << whole.image.pixel(far);
    // Stretched as the background is: upright too.
    const LoadedPicture stretched = s.studio->pictures.scaled(host, QSize(1024, 768));
    ASSERT_TRUE(stretched.ok()) << c.file;
    EXPECT_TRUE(near(stretched.image.pixel(20, 20), kRed)) << c.file;
  }
}

// The picture of the given orientation (EXIF's 1 to 8) read whole and at 1/shrink of its
// size: upright, its top quadrants' middles the colours a viewer shows there.
void expectShownUpright(Scratch& s, const QString& host, int o, QSize upright, int shrink,
                        int tolerance) {
  const struct {
    QRgb topLeft, topRight;
  } shown[] = {{kTL, kTR}, {kTR, kTL}, {kBR, kBL}, {kBL, kBR},
               {kTL, kBL}, {kBL, kTL}, {kBR, kTR}, {kTR, kBR}};
  EXPECT_EQ(Pictures::naturalSize(host), upright) << o;
  for (const QSize asked : {QSize(), upright / shrink}) {
    const LoadedPicture p = s.studio->pictures.scaled(host, asked);
    ASSERT_TRUE(p.ok()) << o;
    const QImage& i = p.image;
    EXPECT_EQ(i.size(), asked.isValid() ? asked : upright) << o;
    const int x = i.width() / 4, y = i.height() / 4;
    EXPECT_TRUE(near(i.pixel(x, y), shown[o - 1].topLeft, tolerance)) << o << " " << asked.width();
    EXPECT_TRUE(near(i.pixel(i.width() - 1 - x, y), shown[o - 1].topRight, tolerance))
        << o << " " << asked.width();
  }
}

TEST(Photos, EveryExifOrientationIsShownAsTheViewerSeesIt) {
  Scratch s;
  // Small enough to decode whole; big enough that the canvas copy is a reduced decode.
  for (const QSize stored : {QSize(64, 32), QSize(4096, 2048)}) {
    const QByteArray jpeg = encoded(quadrants(stored.width(), stored.height()), "JPEG");
    for (int o = 1; o <= 8; ++o) {
      const QString name = QStringLiteral("BMP\\O%1_%2.JPG").arg(o).arg(stored.width());
      s.write(name, withExif(jpeg, orientationBlock(o)));
      const QString host = s.host(name);
      const QSize upright = o >= 5 ? stored.transposed() : stored;
      expectShownUpright(s, host, o, upright, 8, 24);
    }
  }
}

// A HEIC of the picture as a phone writes one: stored as given, with the turn and mirror
// that show it upright (EXIF's numbering) and, when thumbBox > 0, a thumbnail that fits it.
QByteArray heicWithOrientation(const QImage& picture, int orientation, int thumbBox) {
  heif_context* context = heif_context_alloc();
  heif_encoder* encoder = nullptr;
  heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
  heif_encoder_set_lossy_quality(encoder, 95);
  heif_image* image = nullptr;
  const int w = picture.width(), h = picture.height();
  heif_image_create(w, h, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
  heif_image_add_plane(image, heif_channel_interleaved, w, h, 8);
  int stride = 0;
  uint8_t* pixels = heif_image_get_plane(image, heif_channel_interleaved, &stride);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb c = picture.pixel(x, y);
      uint8_t* to = pixels + y * stride + x * 3;
      to[0] = qRed(c), to[1] = qGreen(c), to[2] = qBlue(c);
    }
  heif_encoding_options* options = heif_encoding_options_alloc();
  options->image_orientation = static_cast<heif_orientation>(orientation);
  heif_image_handle* handle = nullptr;
  EXPECT_EQ(heif_context_encode_image(context, image, encoder, options, &handle).code,
            heif_error_Ok);
  if (thumbBox > 0)
    EXPECT_EQ(
        heif_context_encode_thumbnail(context, image, handle, encoder, options, thumbBox, nullptr)
            .code,
        heif_error_Ok);
  QByteArray bytes;
  heif_writer writer{1, [](heif_context*, const void* data, size_t size, void* to) {
                       static_cast<QByteArray*>(to)->append(static_cast<const char*>(data),
                                                            static_cast<qsizetype>(size));
                       return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
                     }};
  heif_context_write(context, &writer, &bytes);
  heif_encoding_options_free(options);
  heif_image_handle_release(handle);
  heif_image_release(image);
  heif_encoder_release(encoder);
  heif_context_free(context);
  return bytes;
}

TEST(Photos, AHeicsOwnTurnAndMirrorShowItUprightThumbnailIncluded) {
  Scratch s;
  const QSize stored(64, 32);
  for (int o = 1; o <= 8; ++o) {
    // The thumbnail (32 x 16 as stored) serves the small copy.
    const QString name = QStringLiteral("BMP\\O%1.HEIC").arg(o);
    const QByteArray heic = heicWithOrientation(quadrants(stored.width(), stored.height()), o, 32);
    s.write(name, heic);
    const QString host = s.host(name);
    const QSize upright = o >= 5 ? stored.transposed() : stored;
    EXPECT_EQ(readPhotoHeader(heic).thumbnail, upright / 2) << o;
    expectShownUpright(s, host, o, upright, 4, 40);
  }
}

TEST(Photos, AHeifGridsWholeSizeIsCheckedFromItsDescription) {
  // A one-tile grid whose size box says 64 x 64 while its description says 26473 x 26136.
  QByteArray grid = fixture("grid_too_large.heic");
  EXPECT_FALSE(heifGridsWithinLimits(grid));
  const qsizetype description = grid.indexOf("idat") + 4;
  ASSERT_GT(description, 4);
  ASSERT_EQ(grid.mid(description + 4, 4), QByteArray("\x67\x69\x66\x18", 4));
  grid.replace(description + 4, 4, QByteArray("\0\x40\0\x40", 4));  // 64 x 64
  EXPECT_TRUE(heifGridsWithinLimits(grid));
  // Pictures without a grid pass; a grid whose description lies outside the file does not.
  EXPECT_TRUE(heifGridsWithinLimits(fixture("photo.heic")));
  EXPECT_TRUE(heifGridsWithinLimits(fixture("photo.avif")));
  EXPECT_FALSE(heifGridsWithinLimits(grid.left(description + 4)));
}

TEST(Photos, AnEmbeddedProfileIsConvertedToSrgb) {
  // Display P3's mid orange: the same numbers mean a different colour in sRGB.
  QImage p3(8, 8, QImage::Format_RGB32);
  p3.fill(qRgb(200, 100, 50));
  p3.setColorSpace(QColorSpace::DisplayP3);
  const QRgb expected = QColorSpace(QColorSpace::DisplayP3)
                            .transformationToColorSpace(QColorSpace::SRgb)
                            .map(qRgb(200, 100, 50));
  ASSERT_NE(expected, qRgb(200, 100, 50));
  Scratch s;
  QImage plain = p3;
  plain.setColorSpace(QColorSpace());
  const struct {
    const char* name;
    QByteArray bytes;
    QRgb colour;
    int tolerance;
  } cases[] = {
      {"BMP\\P3.PNG", encoded(p3, "PNG"), expected, 1},
      {"BMP\\P3.JPG",
       withExif(withIcc(encoded(plain, "JPEG"), QColorSpace(QColorSpace::DisplayP3).iccProfile()),
                orientationBlock(6)),
       expected, 3},
      {"BMP\\PLAIN.PNG", encoded(plain, "PNG"), qRgb(200, 100, 50), 0},
  };
  for (const auto& c : cases) {
    s.write(c.name, c.bytes);
    const LoadedPicture p = s.studio->pictures.load(s.host(c.name));
    ASSERT_TRUE(p.ok()) << c.name;
    EXPECT_TRUE(near(p.image.pixel(4, 4), c.colour, c.tolerance))
        << c.name << " " << std::hex << p.image.pixel(4, 4) << " " << c.colour;
  }
}

TEST(Photos, AReducedDecodeShrinksLikeTheWholePicture) {
  // A 6000 x 4000 photo's canvas copy from its eighths equals, within a step or two, the
  // whole picture shrunk.
  QImage big(3000, 2000, QImage::Format_RGB32);
  for (int y = 0; y < big.height(); ++y)
    for (int x = 0; x < big.width(); ++x)
      big.setPixel(
          x, y, qRgb(x * 255 / big.width(), y * 255 / big.height(), (x / 40 + y / 40) % 2 * 255));
  const QByteArray jpeg = encoded(big, "JPEG", 95);
  const QImage reduced = decodePhoto(jpeg, QSize(1024, 768));
  EXPECT_EQ(reduced.size(), QSize(1500, 1000));
  Scratch s;
  s.write("BMP\\BIG.JPG", jpeg);
  const LoadedPicture canvas = s.studio->pictures.scaled(s.host("BMP\\BIG.JPG"), QSize(1024, 768));
  ASSERT_TRUE(canvas.ok());
  const QImage whole =
      decodePhoto(jpeg).scaled(1024, 768, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  double sum = 0;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) {
      const QRgb a = canvas.image.pixel(x, y), b = whole.pixel(x, y);
      sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
             std::abs(qBlue(a) - qBlue(b));
    }
  EXPECT_LT(sum / (3.0 * 1024 * 768), 3.0);
}

TEST(Photos, APngsReaderIsGivenItWithoutItsTextChunks) {
  const QByteArray plain = encoded(quadrants(8, 6), "PNG");
  const QByteArray body = plain.chopped(12);  // without the end chunk
  const struct {
    const char* what;
    QByteArray png, given;
  } cases[] = {
      {"no text", plain, plain},
      {"text before and after the pixels",
       test::withTextChunks(test::withTextChunks(plain, 2, 1000, false), 1, 1000, true), plain},
      {"bytes after the end chunk", plain + "more", plain + "more"},
      // The reader would clear 2 GB for it before finding the file too short.
      {"a chunk claiming 2 GB", body + QByteArray("\x7F\xFF\xFF\xFFzTXt", 8) + "Comment", body},
      {"a last chunk cut short", body + plain.right(12).left(9), body},
  };
  for (const auto& c : cases) EXPECT_EQ(pngWithoutText(c.png), c.given) << c.what;
  EXPECT_EQ(pngWithoutText(plain).constData(), plain.constData()) << "no copy";

  // For its size, the signature and the critical chunks up to the first data chunk's header.
  QBuffer text;
  text.setData(cases[1].png);
  text.open(QIODevice::ReadOnly);
  const qsizetype data = plain.indexOf("IDAT") - 4;
  EXPECT_EQ(pngHeadWithoutText(text), plain.left(33) + plain.mid(data, 8));
}

TEST(Photos, AJpegMayHaveAsManyScansAsItsSizeAllows) {
  const QByteArray baseline = encoded(quadrants(64, 48), "JPEG");
  const QByteArray progressive = test::progressiveJpeg({64, 48}, kRed, 10);
  const qsizetype sixth = [&] {
    qsizetype at = -1;
    for (int i = 0; i < 6; ++i) at = progressive.indexOf("\xFF\xDA", at + 1);
    return at;
  }();
  const struct {
    const char* what;
    QByteArray jpeg;
    int scans;
  } cases[] = {
      {"baseline", baseline, 1},
      {"progressive", progressive, 10},
      {"a thumbnail's scan inside the EXIF block",
       withExif(baseline, QByteArray("II*\0", 4) + baseline), 1},
      {"cut in its sixth scan", progressive.left(sixth + 12), 6},
      {"the last scan repeated", test::progressiveJpeg({64, 48}, kRed, 2000), 2000},
  };
  for (const auto& c : cases) EXPECT_EQ(jpegScanCount(c.jpeg), c.scans) << c.what;

  // A small picture may have kMaxJpegScans; the largest, 64.
  EXPECT_EQ(jpegScansAllowed({64, 48}), kMaxJpegScans);
  EXPECT_EQ(jpegScansAllowed({8192, 8192}), 64);
  EXPECT_FALSE(decodePhoto(test::progressiveJpeg({64, 48}, kRed, kMaxJpegScans)).isNull());
  EXPECT_TRUE(decodePhoto(test::progressiveJpeg({64, 48}, kRed, kMaxJpegScans + 1)).isNull());
}

TEST(Photos, ATiffsTagsMayNotTakeMoreThanTheFile) {
  const struct {
    const char* what;
    QByteArray tiff;
    bool within, read;
  } cases[] = {
      {"a plain TIFF", fixture("photo.tiff"), true, true},
      {"one tag of 4 KB", test::tiffWithSharedTags(1, 4096), true, true},
      {"three tags sharing 4 KB", test::tiffWithSharedTags(3, 4096), false, false},
      {"a BigTIFF's one tag of 4 KB", test::tiffWithSharedTags(1, 4096, true), true, true},
      {"a BigTIFF's three tags sharing 4 KB", test::tiffWithSharedTags(3, 4096, true), false,
       false},
      // The reader refuses it itself.
      {"cut before its directory", test::tiffWithSharedTags(3, 4096).left(100), true, false},
  };
  for (const auto& c : cases) {
    QBuffer buffer;
    buffer.setData(c.tiff);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(tiffTagsWithinFile(buffer), c.within) << c.what;
    EXPECT_EQ(decodePhoto(c.tiff).isNull(), !c.read) << c.what;
    EXPECT_EQ(readPhotoHeader(c.tiff).size.isValid(), c.read) << c.what;
  }
}

// Qt's readers decode 16-bit photos at 8 bytes a pixel and floating-point ones at 16: up to
// the program's pixel limit they are read, in the memory that takes, and brought to 8 bits.
TEST(Photos, SixteenBitAndFloatingPointPhotosAreReadUpToThePixelLimit) {
  Scratch s;
  const struct {
    const char* name;
    QByteArray bytes;
    QSize size;
    QRgb colour;
  } cases[] = {
      // 288 MB as decoded, past Qt's own limit.
      {"BMP\\DEEP.PNG",
       test::sixteenBitPng({6000, 6000}, 0x8080, 0x4040, 0x2020),
       {6000, 6000},
       qRgb(128, 64, 32)},
      // 282 MB as decoded.
      {"BMP\\FLOAT.TIF", test::floatTiff({4200, 4200}, 0.5f), {4200, 4200}, qRgb(128, 128, 128)},
  };
  for (const auto& c : cases) {
    s.write(c.name, c.bytes);
    const QString host = s.host(c.name);
    EXPECT_EQ(Pictures::naturalSize(host), c.size) << c.name;
    const test::AddressSpaceLimit cap(1024);
    const LoadedPicture whole = s.studio->pictures.load(host);
    ASSERT_TRUE(whole.ok()) << c.name << " " << whole.error.toStdString();
    EXPECT_EQ(whole.image.size(), c.size) << c.name;
    const QRgb last = whole.image.pixel(c.size.width() - 1, c.size.height() - 1);
    EXPECT_TRUE(near(last, c.colour, 1)) << c.name << " " << std::hex << last;
  }
}

TEST(Photos, ATransparentPasteShowsTheBackgroundInsideItsFrameAndABackgroundLiesOnWhite) {
  PlacementScene s;
  ASSERT_TRUE(startUp(*s.studio));
  s.write("BMP\\ALPHA.PNG", fixture("photo.png"));  // 16 x 8: red, then transparent
  paintPictureOverCanvas(*s.studio, PlacementScene::kBackgroundName);
  showPastedPicture(*s.studio, "BMP\\ALPHA.PNG", {100, 100, 160, 80, 0, 8});
  const ColourValue back = PlacementScene::kBackground;
  EXPECT_EQ(s.studio->canvas.pixel(120, 140), colourFromParts(255, 0, 0));
  EXPECT_EQ(s.studio->canvas.pixel(240, 140), back) << "the transparent half shows the background";
  EXPECT_NE(s.studio->canvas.pixel(255, 95), back) << "the frame is drawn round it";
  EXPECT_TRUE(s.dialogs.prompts().isEmpty());

  // As the background, the transparent half is white.
  PlacementScene b;
  useBackground(b, "BMP\\ALPHA.PNG", fixture("photo.png"));
  ASSERT_TRUE(startUp(*b.studio));
  startPlacing(*b.studio);
  EXPECT_EQ(b.studio->mode, Mode::Placing);
  EXPECT_TRUE(b.dialogs.prompts().isEmpty()) << b.dialogs.prompts().join("|").toStdString();
  EXPECT_EQ(b.studio->canvas.pixel(100, 100), colourFromParts(255, 0, 0));
  EXPECT_EQ(b.studio->canvas.pixel(1000, 20), colourFromParts(255, 255, 255));
}

TEST(Photos, TheInformationPanelTellsAPhotosTrueSizeAndKind) {
  // A JPEG named .BMP once read as -604045312 x 50348800.
  PlacementScene s;
  useBackground(s, "BMP\\RENAMED.BMP", fixture("photo.jpg"));
  ASSERT_TRUE(startUp(*s.studio));
  const BmpSize size = pictureSize(*s.studio, "BMP\\RENAMED.BMP");
  EXPECT_EQ(size.width, 8);
  EXPECT_EQ(size.height, 16);
  EXPECT_EQ(pictureKindName(size.kind), "JPEG");
  // The thumbnail (300 x 225 at 700, 80) shows it upright: red above, blue below.
  EXPECT_TRUE(near(toQRgb(s.studio->canvas.pixel(940, 100)), kRed));
  EXPECT_TRUE(near(toQRgb(s.studio->canvas.pixel(760, 290)), kBlue));
}

}  // namespace
}  // namespace cc
