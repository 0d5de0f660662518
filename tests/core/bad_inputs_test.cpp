// Bad inputs through the paths that read them: pictures a user picks, records that a crash,
// another program or a hand edit changed, installed data, and folders or disks that refuse a
// write. Each ends in a message naming the file or in the record's defaults, with the program
// going on and no earlier file lost.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <csignal>
#include <thread>

#include "calendar/holiday_sets.h"
#include "draw/palette.h"
#include "draw/picture_info.h"
#include "files/messages.h"
#include "files/numbered_save.h"
#include "platform/safe_file.h"
#include "shell/dispatch.h"
#include "shell/panel_handlers.h"
#include "shell/start_up.h"
#include "support/photo_makers.h"
#include "support/placement_scene.h"
#include "support/resource_limits.h"
#include "tools/calendar_placement.h"
#include "tools/palette_tool.h"
#include "tools/panel_layout.h"
#include "tools/picture_paths.h"

namespace cc {
namespace {

using test::PlacementScene;

void put16(QByteArray& b, int at, quint32 v) {
  for (int i = 0; i < 2; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
}
void put32(QByteArray& b, int at, quint32 v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
}

// A BMP with the 14-byte file header and the 40-byte info header, then `extra` (masks or a
// colour table of `colours` entries), then the pixel bytes.
QByteArray bmp(int width, int height, int bits, int compression, const QByteArray& extra,
               const QByteArray& pixels, int colours = 0) {
  QByteArray b(54, '\0');
  b[0] = 'B';
  b[1] = 'M';
  put32(b, 2, 54 + extra.size() + pixels.size());
  put32(b, 10, 54 + extra.size());
  put32(b, 14, 40);
  put32(b, 18, static_cast<quint32>(width));
  put32(b, 22, static_cast<quint32>(height));
  put16(b, 26, 1);
  put16(b, 28, bits);
  put32(b, 30, compression);
  put32(b, 34, pixels.size());
  put32(b, 46, colours);
  return b + extra + pixels;
}

QByteArray bytes(std::initializer_list<int> values) {
  QByteArray b;
  for (int v : values) b += static_cast<char>(v);
  return b;
}

QByteArray masks(quint32 r, quint32 g, quint32 b) {
  QByteArray m(12, '\0');
  put32(m, 0, r);
  put32(m, 4, g);
  put32(m, 8, b);
  return m;
}

// Every picture below is 8 x 6 pixels of pure red, which each layout holds exactly.
constexpr ColourValue kRed = colourFromParts(255, 0, 0);
constexpr int kW = 8, kH = 6;
const QByteArray kBlueRed = bytes({255, 0, 0, 0, 0, 0, 255, 0});  // colour table: 0 blue, 1 red
const QByteArray kRows24 = bytes({0, 0, 255}).repeated(kW).repeated(kH);
const QByteArray kRows32 = bytes({0, 0, 255, 0}).repeated(kW).repeated(kH);
const QByteArray kPicture24 = bmp(kW, kH, 24, 0, {}, kRows24);
const QByteArray kPicture8 = bmp(kW, kH, 8, 0, kBlueRed, QByteArray(kW, 1).repeated(kH), 2);

QByteArray redPng() {
  QImage image(kW, kH, QImage::Format_RGB32);
  image.fill(toQRgb(kRed));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

struct PictureCase {
  const char* what;
  QByteArray file;
  ColourValue colour = kRed;
};

// Layouts a user's picture may come in: all read, red.
const PictureCase kReadable[] = {
    {"24-bit", kPicture24},
    {"24-bit top-down", bmp(kW, -kH, 24, 0, {}, kRows24)},
    {"32-bit", bmp(kW, kH, 32, 0, {}, kRows32)},
    {"32-bit with masks, top-down", bmp(kW, -kH, 32, 3, masks(0xff0000, 0xff00, 0xff), kRows32)},
    {"16-bit 5-5-5", bmp(kW, kH, 16, 0, {}, bytes({0, 0x7c}).repeated(kW).repeated(kH)),
     colourFromParts(248, 0, 0)},  // five bits of red widened as Qt does
    {"16-bit 5-6-5 with masks",
     bmp(kW, kH, 16, 3, masks(0xf800, 0x07e0, 0x001f), bytes({0, 0xf8}).repeated(kW).repeated(kH)),
     colourFromParts(248, 0, 0)},
    {"8-bit", kPicture8},
    {"4-bit", bmp(kW, kH, 4, 0, kBlueRed, QByteArray(4, 0x11).repeated(kH), 2)},
    {"1-bit", bmp(kW, kH, 1, 0, kBlueRed, bytes({0xff, 0, 0, 0}).repeated(kH), 2)},
    {"8-bit RLE",
     bmp(kW, kH, 8, 1, kBlueRed, bytes({kW, 1, 0, 0}).repeated(kH) + bytes({0, 1}), 2)},
    {"4-bit RLE",
     bmp(kW, kH, 4, 2, kBlueRed, bytes({kW, 0x11, 0, 0}).repeated(kH) + bytes({0, 1}), 2)},
    // Pictures are recognised by their content, whatever their name says.
    {"PNG named .BMP", redPng()},
    {"PPM named .BMP", "P6\n8 6\n255\n" + bytes({255, 0, 0}).repeated(kW* kH)},
};

// Files named .BMP that are no picture that can be shown: each is told by name.
const PictureCase kUnreadable[] = {
    {"text", "not a picture at all"},
    {"cut in the header", kPicture24.left(30)},
    {"24-bit rows cut short", kPicture24.left(kPicture24.size() - 1)},
    {"8-bit rows cut short", kPicture8.left(kPicture8.size() - 1)},
    {"width 0", bmp(0, kH, 24, 0, {}, kRows24)},
    {"height 0", bmp(kW, 0, 24, 0, {}, kRows24)},
    {"24-bit claiming 100000 x 100000", bmp(100000, 100000, 24, 0, {}, kRows24)},
    {"8-bit claiming 100000 x 100000", bmp(100000, 100000, 8, 0, kBlueRed, kRows24, 2)},
    {"32-bit claiming 40000 x 2", bmp(40000, 2, 32, 0, {}, kRows32)},
    // A negative width with a height under the side limit once made Qt's reader fill rows
    // for seconds; the width counts by its size whatever its sign.
    {"24-bit claiming -956300032 x 1572865", bmp(-956300032, 1572865, 24, 0, {}, kRows24)},
    {"24-bit claiming -2147483646 x 2142732576", bmp(-2147483646, 2142732576, 24, 0, {}, kRows24)},
    {"claiming -956300032 x 1572865 in a 28-byte file",
     QByteArray::fromHex("424d89504e470d0a1a2c28001f4749460000000500c7010018000000")},
    // Read by content, an icon's reader read the PNG inside it with its text.
    {"an icon holding a PNG whose text inflates to 1.6 GB",
     test::iconHolding(test::withTextChunks(redPng(), 200, 7'900'000, false))},
};

QByteArray photoFixture(const char* name) {
  QFile file(QStringLiteral(CALCANVAS_SOURCE_DIR "/tests/data/photos/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray redJpeg() {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(toQRgb(kRed));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 90);
  return jpeg;
}

// A JPEG whose first frame header (SOF0, which Qt's writer uses) gives another size.
QByteArray jpegClaiming(int w, int h) {
  QByteArray jpeg = redJpeg();
  const qsizetype sof = jpeg.indexOf("\xFF\xC0");
  jpeg[sof + 5] = char(h >> 8);
  jpeg[sof + 6] = char(h & 0xFF);
  jpeg[sof + 7] = char(w >> 8);
  jpeg[sof + 8] = char(w & 0xFF);
  return jpeg;
}

quint32 crc32(const QByteArray& bytes) {
  quint32 c = 0xFFFFFFFFu;
  for (const char ch : bytes) {
    c ^= static_cast<uchar>(ch);
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

// A PNG whose header chunk gives another size, with its checksum made right.
QByteArray pngClaiming(quint32 w, quint32 h) {
  QByteArray png = redPng();
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = char(w >> (24 - 8 * i));
    png[20 + i] = char(h >> (24 - 8 * i));
  }
  const quint32 crc = crc32(png.mid(12, 17));
  for (int i = 0; i < 4; ++i) png[29 + i] = char(crc >> (24 - 8 * i));
  return png;
}

// A HEIC whose boxes after the file type are overwritten, or whose size box says more.
QByteArray heicOverwritten() {
  QByteArray heic = photoFixture("photo.heic");
  for (qsizetype i = 40; i < heic.size() - 40; i += 3) heic[i] = '\x5A';
  return heic;
}
QByteArray heicClaiming(quint32 side) {
  QByteArray heic = photoFixture("photo.heic");
  const qsizetype ispe = heic.indexOf("ispe");
  for (int i = 0; i < 4; ++i) heic[ispe + 8 + i] = heic[ispe + 12 + i] = char(side >> (24 - 8 * i));
  return heic;
}

// An EXIF block that lies: an orientation list with more entries than the block holds and
// a next list far past its end.
QByteArray jpegWithBrokenExif() {
  const QByteArray jpeg = redJpeg();
  QByteArray tiff("II*\0\x08\0\0\0\xFF\xFF\x12\x01\x03\0\xFF\xFF\xFF\x7F", 18);
  const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
  const int length = 2 + body.size();
  return jpeg.left(2) + QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + body +
         jpeg.mid(2);
}

struct PhotoCase {
  const char* what;
  const char* name;
  QByteArray file;
  const char* kind;
};

// Photos that cannot be shown: each is told by name and kind.
const PhotoCase kUnreadablePhotos[] = {
    {"JPEG cut short", "BMP\\CUT.JPG", redJpeg().left(redJpeg().size() * 2 / 3), "JPEG"},
    {"HEIC cut short", "BMP\\CUT.HEIC", photoFixture("photo.heic").left(300), "HEIC"},
    {"HEIC overwritten", "BMP\\BAD.heic", heicOverwritten(), "HEIC"},
    {"HEIC whose size box says 40000 x 40000", "BMP\\HUGE.HEIC", heicClaiming(40000), "HEIC"},
    // Its size box says 64 x 64; its grid's description says 26473 x 26136 (found by fuzzing:
    // libheif allocated the whole grid before decoding a tile).
    {"HEIC whose grid says 26473 x 26136", "BMP\\GRID.HEIC", photoFixture("grid_too_large.heic"),
     "HEIC"},
    {"AVIF cut short", "BMP\\CUT.avif", photoFixture("photo.avif").left(200), "AVIF"},
    {".jpg that is text", "BMP\\TEXT.jpg", "not a photo at all", "JPEG"},
    {"PNG claiming 100000 x 100000", "BMP\\HUGE.PNG", pngClaiming(100000, 100000), "PNG"},
    {"JPEG claiming 60000 x 60000", "BMP\\HUGE.JPG", jpegClaiming(60000, 60000), "JPEG"},
    {"WebP cut short", "BMP\\CUT.webp", photoFixture("photo.webp").left(30), "WebP"},
    // Its last scan repeated: each one is decoded over the whole picture (a 64-megapixel one
    // took minutes).
    // libtiff reads and copies every tag's data: 1 MB made 2 GB.
    {"TIFF whose 2000 tags share one megabyte", "BMP\\TAGS.TIF",
     test::tiffWithSharedTags(2000, 1 << 20), "TIFF"},
    {"JPEG of 2000 scans", "BMP\\SCANS.JPG", test::progressiveJpeg({1024, 768}, toQRgb(kRed), 2000),
     "JPEG"},
};

TEST(BadPictures, APhotoThatCannotBeReadIsToldByNameAndKindAndNothingIsLost) {
  const test::TimeLimit limit(300);
  const test::AddressSpaceLimit cap(1024);
  for (const PhotoCase& c : kUnreadablePhotos) {
    PlacementScene s;
    ASSERT_TRUE(startUp(*s.studio));
    s.write(c.name, c.file);
    CalendarSettings settings = s.settings();
    settings.backgroundPath = c.name;
    writeSettings(*s.studio, settings);
    const QByteArray record = s.read("TMP\\VALK10.TXT");
    const QImage idle = s.studio->canvas.image().copy();
    s.dialogs.clear();
    startPlacing(*s.studio);
    ASSERT_EQ(s.dialogs.prompts().size(), 1) << c.what;
    const QString told = s.dialogs.prompts()[0];
    EXPECT_TRUE(told.contains(s.host(c.name))) << c.what << ": " << told.toStdString();
    EXPECT_TRUE(told.contains(c.kind) || told.contains("大きすぎる"))
        << c.what << ": " << told.toStdString();
    EXPECT_EQ(told.contains("大きすぎる"), QByteArray(c.what).contains("claiming"))
        << c.what << ": " << told.toStdString();
    EXPECT_EQ(s.studio->mode, Mode::Idle) << c.what;
    EXPECT_EQ(s.studio->canvas.image(), idle) << c.what;
    EXPECT_EQ(s.read("TMP\\VALK10.TXT"), record) << c.what;
    // The information panel shows it without a size it does not have.
    showPictureInfo(*s.studio, PictureRole::Background);
  }
}

// 200 text chunks inflating to 7.9 MB each (1.6 GB from 1.5 MB): libpng inflated them and Qt
// copied each twice, so as the recorded background the program ended at every start. The
// text is never read, neither for the size nor for the pixels.
TEST(BadPictures, APngsTextChunksAreNeverInflated) {
  for (const bool international : {false, true}) {
    PlacementScene s;
    const QString name = QStringLiteral("BMP\\TEXT.PNG");
    s.write(name, test::withTextChunks(redPng(), 200, 7'900'000, international));
    CalendarSettings settings = s.settings();
    settings.backgroundPath = name;
    writeSettings(*s.studio, settings);
    const test::TimeLimit limit(120);
    const test::AddressSpaceLimit cap(512);
    ASSERT_TRUE(startUp(*s.studio)) << international;
    EXPECT_EQ(pictureSize(*s.studio, name).width, kW) << international;
    startPlacing(*s.studio);
    EXPECT_TRUE(s.dialogs.prompts().isEmpty()) << s.dialogs.prompts().join("|").toStdString();
    EXPECT_EQ(s.studio->mode, Mode::Placing) << international;
    EXPECT_EQ(s.studio->canvas.pixel(1023, 0), kRed) << international;
  }
}

// A new photo copied over the background while it is read: the file is read into memory, so
// a file cut short under the decoder is at worst not a picture (a mapping of it faulted).
TEST(BadPictures, APictureRewrittenWhileItIsReadIsReadOrToldNeverAFault) {
  const test::TimeLimit limit(300);
  QImage noise(2000, 1500, QImage::Format_RGB32);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x)
      noise.setPixel(x, y, qRgb((x * 7) ^ y, y * 3, (x * y) & 255));
  for (const char* format : {"PNG", "JPEG"}) {
    PlacementScene s;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, format);
    const QString host = s.host(QStringLiteral("BMP\\NEW.") + format);
    s.write(QStringLiteral("BMP\\NEW.") + format, bytes);
    std::atomic<bool> done{false};
    std::thread copier([&] {
      while (!done) {  // as cp writes over a file: emptied, then written a piece at a time
        QFile file(host);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) break;
        for (qsizetype at = 0; at < bytes.size(); at += 64 << 10)
          file.write(bytes.mid(at, 64 << 10));
      }
    });
    for (int i = 0; i < 20; ++i) {
      Pictures pictures;  // nothing cached
      const LoadedPicture p = i % 2 ? pictures.load(host)
                                    : pictures.scaled(host, QSize(Canvas::kWidth, Canvas::kHeight));
      EXPECT_TRUE(p.ok() || p.error.contains(host)) << format << " " << p.error.toStdString();
    }
    done = true;
    copier.join();
  }
}

TEST(BadPictures, AnEmptyPhotoIsToldByNameAsAnEmptyBmpIs) {
  PlacementScene s;
  ASSERT_TRUE(startUp(*s.studio));
  s.write("BMP\\EMPTY.png", "");
  CalendarSettings settings = s.settings();
  settings.backgroundPath = "BMP\\EMPTY.png";
  writeSettings(*s.studio, settings);
  s.dialogs.clear();
  startPlacing(*s.studio);
  ASSERT_EQ(s.dialogs.prompts().size(), 1);
  EXPECT_TRUE(s.dialogs.prompts()[0].contains("BMP\\EMPTY.png"))
      << s.dialogs.prompts()[0].toStdString();
}

TEST(BadPictures, APhotoWithABrokenExifBlockIsShownAsStored) {
  PlacementScene s;
  s.write(PlacementScene::kBackgroundName, jpegWithBrokenExif());
  const QImage plain = QImage::fromData(redJpeg());
  ASSERT_TRUE(startUp(*s.studio));
  startPlacing(*s.studio);
  EXPECT_TRUE(s.dialogs.shown().empty());
  EXPECT_EQ(s.studio->mode, Mode::Placing);
  EXPECT_EQ(s.studio->canvas.pixel(1023, 0), fromQRgb(plain.pixel(63, 0)));
}

TEST(BadPictures, EveryBmpLayoutIsReadAsTheBackground) {
  for (const PictureCase& c : kReadable) {
    PlacementScene s;
    s.write(PlacementScene::kBackgroundName, c.file);
    ASSERT_TRUE(startUp(*s.studio));
    startPlacing(*s.studio);
    EXPECT_TRUE(s.dialogs.shown().empty()) << c.what;
    EXPECT_EQ(s.studio->mode, Mode::Placing) << c.what;
    EXPECT_EQ(s.studio->canvas.pixel(900, 100), c.colour) << c.what;
    EXPECT_EQ(s.studio->canvas.pixel(1023, 0), c.colour) << c.what;
  }
}

TEST(BadPictures, APictureThatCannotBeReadIsToldByNameAndNothingIsLost) {
  const test::TimeLimit limit(300);
  const test::AddressSpaceLimit cap(1024);
  for (const PictureCase& c : kUnreadable) {
    PlacementScene s;
    ASSERT_TRUE(startUp(*s.studio));
    s.write(PlacementScene::kBackgroundName, c.file);
    const QByteArray record = s.read("TMP\\VALK10.TXT");
    const QImage idle = s.studio->canvas.image().copy();
    s.dialogs.clear();
    startPlacing(*s.studio);
    ASSERT_EQ(s.dialogs.prompts().size(), 1) << c.what;
    EXPECT_TRUE(s.dialogs.prompts()[0].contains(s.host(PlacementScene::kBackgroundName)))
        << c.what << ": " << s.dialogs.prompts()[0].toStdString();
    EXPECT_EQ(s.dialogs.prompts()[0].contains("大きすぎる"),
              QByteArray(c.what).contains("claiming"))
        << c.what;
    EXPECT_EQ(s.studio->mode, Mode::Idle) << c.what;
    EXPECT_EQ(s.studio->canvas.image(), idle) << c.what;
    EXPECT_EQ(s.read("TMP\\VALK10.TXT"), record) << c.what;
    // The same file met at the program's next start is told as well, and start-up goes on.
    PlacementScene again;
    again.write(PlacementScene::kBackgroundName, c.file);
    EXPECT_TRUE(startUp(*again.studio)) << c.what;
    EXPECT_EQ(again.studio->mode, Mode::Idle) << c.what;
  }
}

// The settings record as a crash, another program or a hand edit may leave it. Each reads
// field by field (what is not a number in range is the default), start-up and placing go on,
// and the next write makes the record whole again.
TEST(BadRecords, ABrokenSettingsRecordReadsAsDefaultsAndIsMadeWholeByTheNextWrite) {
  const QByteArray good =
      "BMP\\BACK.BMP\r\n 300  200  2024  5  2  0  1  16  1  255  8388608  1 \r\n"
      " 0  0  0  0  0  0  0  0 \r\n";
  QByteArray utf16;
  for (char ch : good) utf16 += QByteArray(1, ch) + '\0';
  struct {
    const char* what;
    QByteArray record;
  } cases[] = {
      {"cut in the middle of a line", good.left(40)},
      {"letters for numbers",
       "BMP\\BACK.BMP\r\n x  y  abc  五  2  0  1  16  1  red  8388608  1 \r\n"},
      {"huge numbers",
       "BMP\\BACK.BMP\r\n 1e300 -1e300  99999999999  2147483648  2  0  1  1e9 \r\n"},
      {"extra lines", good + good + "\r\n\r\n,,,,\r\n"},
      {"CR only", QByteArray(good).replace("\r\n", "\r")},
      {"UTF-16", "\xff\xfe" + utf16},
      {"only commas", QByteArray(5000, ',')},
      {"NUL bytes", QByteArray(300, '\0')},
      {"a 5 MB line", QByteArray(5 << 20, '7')},
  };
  for (const auto& c : cases) {
    PlacementScene s;
    s.write("TMP\\VALK10.TXT", c.record);
    s.connectHandlers();
    ASSERT_TRUE(startUp(*s.studio)) << c.what;
    EXPECT_EQ(s.studio->mode, Mode::Idle) << c.what;
    tellFileTrouble(*s.studio);
    for (const QString& p : s.dialogs.prompts())
      EXPECT_FALSE(p.contains(QStringLiteral("中断"))) << c.what << ": " << p.toStdString();
    // A record far bigger than any the program writes is not read, and the user is told.
    EXPECT_EQ(s.dialogs.prompts().join("").contains("大きすぎる"), c.record.size() > (64 << 10))
        << c.what;
    EXPECT_LT(s.read("TMP\\VALK_10_GA.TXT").size(), 1000) << c.what;
    const CalendarSettings read = s.settings();
    EXPECT_GE(read.year, 1800) << c.what;
    EXPECT_LE(read.year, 2200) << c.what;
    EXPECT_GE(read.month, 1) << c.what;
    EXPECT_LE(read.month, 12) << c.what;

    s.panel.selectRow(1, 5);  // a year from the list: the record is written whole
    const CalendarSettings after = s.settings();
    EXPECT_EQ(after.year, 1805) << c.what;
    EXPECT_TRUE(s.read("TMP\\VALK10.TXT").endsWith("\r\n")) << c.what;
    EXPECT_EQ(s.read("TMP\\VALK10.TXT").count("\r\n"), 3) << c.what;
  }
}

// A record that is a folder cannot be read or written: the defaults are used and the user is
// told once which file it is; what is chosen afterwards is used for the rest of the run. A
// dangling link is replaced by the record.
TEST(BadRecords, AFolderInPlaceOfARecordIsToldOnceAndADanglingLinkGivesWay) {
  PlacementScene s;
  s.connectHandlers();
  s.write("BMP\\A.BMP", kPicture24);  // what the defaults name
  QFile::remove(s.host("TMP\\VALK10.TXT"));
  ASSERT_TRUE(QDir().mkpath(s.host("TMP\\VALK10.TXT")));
  ASSERT_TRUE(startUp(*s.studio));
  tellFileTrouble(*s.studio);
  ASSERT_EQ(s.dialogs.prompts().size(), 1) << s.dialogs.prompts().join("|").toStdString();
  EXPECT_TRUE(s.dialogs.prompts()[0].contains("TMP\\VALK10.TXT"));
  s.dialogs.clear();
  s.panel.selectRow(1, 5);
  tellFileTrouble(*s.studio);
  EXPECT_TRUE(s.dialogs.prompts().isEmpty()) << "told once";
  EXPECT_EQ(s.settings().year, 1805) << "what the panel shows is what is used";

  PlacementScene link;
  link.connectHandlers();
  link.write("BMP\\A.BMP", kPicture24);
  QFile::remove(link.host("TMP\\VALK10.TXT"));
  ASSERT_EQ(::symlink("/nonexistent/VALK10.TXT", QFile::encodeName(link.host("TMP\\VALK10.TXT"))),
            0);
  ASSERT_TRUE(startUp(*link.studio));
  link.panel.selectRow(1, 5);
  tellFileTrouble(*link.studio);
  EXPECT_TRUE(link.dialogs.prompts().isEmpty());
  EXPECT_FALSE(QFileInfo(link.host("TMP\\VALK10.TXT")).isSymLink());
  EXPECT_EQ(link.settings().year, 1805) << "what the panel shows is what is used";
}

// Saving into a BMP folder that is missing or refuses the file: the failure is told, the
// counter is kept, and the calendar can be saved once the folder is back.
TEST(BadFolders, ASaveIntoAMissingOrReadOnlyFolderIsToldAndTheCounterIsKept) {
  for (bool readOnly : {false, true}) {
    if (readOnly && ::geteuid() == 0) continue;  // permissions do not stop the superuser
    PlacementScene s;
    // The background kept outside BMP, as a user's picture folder would be.
    QDir(s.dir.path()).mkdir("PICS");
    QFile::rename(s.host(PlacementScene::kBackgroundName), s.host("PICS\\BACK.BMP"));
    CalendarSettings settings = s.settings();
    settings.backgroundPath = "PICS\\BACK.BMP";
    writeSettings(*s.studio, settings);
    ASSERT_TRUE(startUp(*s.studio));
    startPlacing(*s.studio);
    dispatchPress(*s.studio, {400, 300});
    const QString folder = s.host("BMP");
    if (readOnly)
      QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    else
      QDir(folder).removeRecursively();
    s.dialogs.clear();
    dispatchPress(*s.studio, {8, 8});
    ASSERT_EQ(s.dialogs.prompts().size(), 1) << s.dialogs.prompts().join("|").toStdString();
    EXPECT_TRUE(s.dialogs.prompts()[0].contains("保存できませんでした")) << readOnly;
    EXPECT_EQ(s.studio->mode, Mode::Placing) << "the placement stays";
    const QByteArray counter = s.read("TMP\\BMPSAVEAUTO_VAL.TXT");
    EXPECT_FALSE(counter.isEmpty());

    if (readOnly)
      QFile::setPermissions(
          folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    else
      QDir().mkpath(folder);
    dispatchPress(*s.studio, {8, 8});
    EXPECT_EQ(s.studio->mode, Mode::Idle);
    std::int16_t used = readSaveCounter(*s.studio);
    EXPECT_TRUE(QFile::exists(s.host(numberedPictureName(used)))) << readOnly;
  }
}

// A disk that fills up: every write here fails past a few bytes (the file-size limit gives
// the same failed write as a full disk). Nothing that was there before is emptied or cut, no
// half-written file is left, and the user is told.
class DiskFills {
 public:
  DiskFills() {
    std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not the end of the program
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    small.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~DiskFills() { setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  rlimit old_{};
};

QMap<QString, QByteArray> filesOf(const PlacementScene& s) {
  QMap<QString, QByteArray> files;
  for (const char* folder : {"TMP", "DATA", "BMP"}) {
    const QDir dir(s.host(folder));
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
      files[QString::fromLatin1(folder) + QLatin1Char('\\') + name] =
          s.read(QString::fromLatin1(folder) + QLatin1Char('\\') + name);
  }
  return files;
}

TEST(FullDisk, PalettePicksListClicksAndSavesKeepEveryFileWhole) {
  PlacementScene s;
  s.connectHandlers();
  ASSERT_TRUE(startUp(*s.studio));
  startPlacing(*s.studio);
  dispatchPress(*s.studio, {8, 8});  // one picture saved before the disk fills
  ASSERT_EQ(s.studio->mode, Mode::Idle);
  showIdleScreen(*s.studio);
  const QMap<QString, QByteArray> before = filesOf(s);
  ASSERT_TRUE(before.contains("DATA\\COLOR.TXT"));
  s.dialogs.clear();
  {
    DiskFills full;
    // A colour picked for palette slot 1.
    const std::vector<PaletteSlot> palette = paletteSlots(*s.studio, "DATA\\COLOR.TXT");
    ASSERT_FALSE(palette.empty());
    dispatchPress(*s.studio, {palette[0].x + 4, palette[0].y + 4});
    EXPECT_EQ(s.studio->mode, Mode::ColourChoice) << "the colour chooser";
    dispatchPress(*s.studio, {27 * 16 + 8, 680});
    EXPECT_EQ(s.studio->mode, Mode::Idle);
    tellFileTrouble(*s.studio);
    // A year from the list, then placing and saving a calendar.
    s.panel.selectRow(1, 5);
    tellFileTrouble(*s.studio);
    startPlacing(*s.studio);
    dispatchPress(*s.studio, {8, 8});
    tellFileTrouble(*s.studio);
    EXPECT_EQ(s.studio->mode, Mode::Placing) << "the unsaved calendar stays";
  }
  const QMap<QString, QByteArray> after = filesOf(s);
  for (auto it = after.begin(); it != after.end(); ++it) {
    EXPECT_FALSE(it.key().endsWith(".part")) << it.key().toStdString();
    if (before.contains(it.key()) && !it.key().endsWith(".BMP"))
      EXPECT_EQ(it.value(), before[it.key()]) << it.key().toStdString();
  }
  for (const QString& name : {"DATA\\COLOR.TXT", "TMP\\VALK10.TXT", "TMP\\VALK_10_GA.TXT",
                              "TMP\\BMPSAVEAUTO_VAL.TXT", "BMP\\Z00002.BMP"})
    EXPECT_EQ(after.value(name), before.value(name)) << name.toStdString();
  EXPECT_FALSE(after.contains("BMP\\Z00003.BMP")) << "no cut picture";
  ASSERT_FALSE(s.dialogs.prompts().isEmpty());
  const QString told = s.dialogs.prompts().join("\n");
  EXPECT_TRUE(told.contains("COLOR.TXT")) << told.toStdString();
  EXPECT_TRUE(told.contains("TMP\\VALK10.TXT")) << told.toStdString();
  EXPECT_TRUE(told.contains("保存できませんでした")) << told.toStdString();

  // With room again the calendar is saved, under a number no earlier picture has.
  dispatchPress(*s.studio, {8, 8});
  EXPECT_EQ(s.studio->mode, Mode::Idle);
  EXPECT_EQ(s.read("BMP\\Z00002.BMP"), before.value("BMP\\Z00002.BMP"));
  EXPECT_EQ(QDir(s.host("BMP")).entryList({"Z*.BMP"}),
            QStringList({"Z00002.BMP", "Z00003.BMP", "Z99999.BMP"}));
}

// Installed data with extreme content: the palette without its end line, with values past
// every range, or far too big; holiday sets with very long lines.
TEST(BadData, APaletteWithExtremeValuesOrNoEndLineIsDrawnWithoutHarm) {
  const QByteArray header = "番号,名前,x,y,幅,高さ,色\r\n";
  struct {
    const char* what;
    QByteArray palette;
  } cases[] = {
      {"no end line", header + "1,赤,10,200,32,16,255\r\n2,青,50,200,32,16,16711680\r\n"},
      {"extreme values", header + "1,x,-2147483648,1e30,-1e30,nan,-2147483648\r\n"
                                  "2,y,1e300,-1e300,inf,-inf,99999999999999\r\n-3\r\n"},
      {"cut in a line", header + "1,赤,10,2"},
      {"only a header", header},
      {"too big", header + QByteArray("4,z,1,1,1,1,1\r\n").repeated(80000) + "-3\r\n"},
  };
  for (const auto& c : cases) {
    PlacementScene s;
    s.write("DATA\\COLOR.TXT", c.palette);
    ASSERT_TRUE(startUp(*s.studio)) << c.what;
    s.studio->mode = Mode::Start;
    s.studio->mode = palettePress(*s.studio, {14, 204});
    if (s.studio->mode == Mode::ColourChoice)
      s.studio->mode = palettePress(*s.studio, {27 * 16 + 8, 680});
    EXPECT_EQ(s.studio->mode, Mode::Idle) << c.what;
    const QByteArray now = s.read("DATA\\COLOR.TXT");
    if (QByteArray(c.what) == "too big") {
      EXPECT_EQ(now, c.palette) << "never rewritten";
    } else {
      EXPECT_TRUE(now.startsWith(header)) << c.what;
    }
  }
}

// A line holds 31 day fields; a line of 10,000 is read up to its 31st field, in one pass.
TEST(BadData, AHolidayLineOfTenThousandFieldsIsReadUpToItsDayFields) {
  const QByteArray line = "5,7" + QByteArray(",20").repeated(30) + QByteArray(",9").repeated(9969);
  EXPECT_TRUE(isListedHoliday(QString::fromLatin1(line), 7));
  EXPECT_TRUE(isListedHoliday(QString::fromLatin1(line), 20));
  EXPECT_FALSE(isListedHoliday(QString::fromLatin1(line), 9));
  PlacementScene s;
  QByteArray file = "長い組\r\n";
  for (int m = 1; m <= 12; ++m) file += QByteArray::number(m) + line.mid(1) + "\r\n";
  file += "2024/5" + line.mid(1).replace(",7,", ",8,") + "\r\n";
  s.write("DATA\\ADDITION_HOLIDAY_01.TXT", file);
  HolidayDays expected;
  expected.set(7);
  expected.set(8);
  expected.set(20);
  EXPECT_EQ(holidayDaysOf(*s.studio, 1, 2024, 5), expected);
  EXPECT_EQ(holidayLine(*s.studio, 1, 5).count(','), 10000);

  // A set file of a single 5 MB line is read up to its first megabyte.
  s.write("DATA\\ADDITION_HOLIDAY_01.TXT", "巨大\r\n1,3" + QByteArray(",4").repeated(5 << 20));
  HolidayDays third;
  third.set(3);
  third.set(4);
  EXPECT_EQ(holidayDaysOf(*s.studio, 1, 2024, 1), third);
}

}  // namespace
}  // namespace cc
