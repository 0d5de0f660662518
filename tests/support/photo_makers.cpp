#include "support/photo_makers.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>
#include <array>
#include <cstring>
#include <vector>

namespace cc::test {
namespace {

quint32 crc32(const QByteArray& bytes) {
  static const std::array<quint32, 256> table = [] {
    std::array<quint32, 256> t{};
    for (quint32 n = 0; n < 256; ++n) {
      quint32 c = n;
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
      t[n] = c;
    }
    return t;
  }();
  quint32 c = 0xFFFFFFFFu;
  for (const char ch : bytes) c = table[(c ^ static_cast<uchar>(ch)) & 0xFF] ^ (c >> 8);
  return ~c;
}

QByteArray be32(quint32 v) {
  QByteArray b(4, '\0');
  qToBigEndian(v, b.data());
  return b;
}

// A zlib stream of the bytes (qCompress puts their length in front of one).
QByteArray zlibStream(const QByteArray& bytes) {
  return qCompress(bytes, 9).mid(4);
}

// A little-endian TIFF's field: tag, type, count and the value itself (a short or long that
// fits) or where its values lie.
struct TiffEntry {
  quint16 tag, type;
  quint32 count, value;
};

QByteArray le16(quint16 v) {
  QByteArray b(2, '\0');
  qToLittleEndian(v, b.data());
  return b;
}
QByteArray le32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

// What stands between a TIFF's header (8 bytes, a BigTIFF's 16) and its directory; add gives
// where the bytes land.
struct TiffBody {
  quint32 base = 8;
  QByteArray bytes;
  quint32 add(const QByteArray& more) {
    const quint32 at = base + quint32(bytes.size());
    bytes += more;
    if (bytes.size() % 2) bytes += '\0';  // values begin on a word boundary
    return at;
  }
};

// The header, the body and one directory of the entries (in the order given, which the
// callers keep sorted by tag). A BigTIFF's counts and values take 8 bytes.
QByteArray tiffFile(const TiffBody& body, const std::vector<TiffEntry>& entries) {
  const bool big = body.base == 16;
  auto wide = [big](quint32 v) { return big ? le32(v) + le32(0) : le32(v); };
  QByteArray tiff = big ? QByteArray("II+\0\x08\0\0\0", 8) : QByteArray("II*\0", 4);
  tiff += wide(body.base + body.bytes.size()) + body.bytes;
  tiff += big ? wide(entries.size()) : le16(quint16(entries.size()));
  for (const TiffEntry& e : entries)
    tiff += le16(e.tag) + le16(e.type) + wide(e.count) + wide(e.value);
  return tiff + wide(0);
}

}  // namespace

QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
  return be32(data.size()) + type + data + be32(crc32(type + data));
}

QByteArray withTextChunks(const QByteArray& png, int count, int inflated, bool international) {
  const QByteArray text = zlibStream(QByteArray(inflated, 'a'));
  const QByteArray chunk =
      international ? pngChunk("iTXt", QByteArray("XML:com.adobe.xmp\0\1\0\0\0", 22) + text)
                    : pngChunk("zTXt", QByteArray("Comment\0\0", 9) + text);
  const qsizetype at = international ? png.lastIndexOf("IEND") - 4 : png.indexOf("IDAT") - 4;
  return png.left(at) + chunk.repeated(count) + png.mid(at);
}

QByteArray iconHolding(const QByteArray& png) {
  // The directory (reserved, type 1, one entry), then the entry: 1 x 1, no palette, one
  // plane of 32 bits, the picture's length and where it begins.
  return le16(0) + le16(1) + le16(1) + QByteArray("\x01\x01\0\0", 4) + le16(1) + le16(32) +
         le32(png.size()) + le32(22) + png;
}

QByteArray progressiveJpeg(QSize size, QRgb colour, int scans) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(true);
  writer.write(image);
  const qsizetype last = jpeg.lastIndexOf("\xFF\xDA"), end = jpeg.lastIndexOf("\xFF\xD9");
  const int written = static_cast<int>(jpeg.count("\xFF\xDA"));
  return jpeg.left(end) + jpeg.mid(last, end - last).repeated(std::max(0, scans - written)) +
         jpeg.mid(end);
}

QByteArray sixteenBitPng(QSize size, quint16 red, quint16 green, quint16 blue) {
  QByteArray pixel(6, '\0');
  qToBigEndian(red, pixel.data());
  qToBigEndian(green, pixel.data() + 2);
  qToBigEndian(blue, pixel.data() + 4);
  const qsizetype row = 1 + 6 * qsizetype(size.width());
  // The first row's pixels, then rows of zeros filtered "up": the row above again.
  QByteArray rows(row * size.height(), '\0');
  std::memcpy(rows.data() + 1, pixel.repeated(size.width()).constData(), row - 1);
  for (int y = 1; y < size.height(); ++y) rows[y * row] = 2;
  QByteArray header = be32(size.width()) + be32(size.height());
  header += QByteArray("\x10\x02\0\0\0", 5);  // 16 bits, RGB
  return QByteArray("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) +
         pngChunk("IDAT", qCompress(rows, 1).mid(4)) + pngChunk("IEND", {});
}

QByteArray floatTiff(QSize size, float value) {
  constexpr quint32 kRowsPerStrip = 16;
  const quint32 strips = (size.height() + kRowsPerStrip - 1) / kRowsPerStrip;
  QByteArray sample(4, '\0');
  qToLittleEndian(value, sample.data());
  const QByteArray strip = zlibStream(sample.repeated(3LL * size.width() * kRowsPerStrip));
  TiffBody body;
  const quint32 stripAt = body.add(strip);
  const quint32 bits = body.add(le16(32).repeated(3));
  const quint32 formats = body.add(le16(3).repeated(3));  // IEEE floating point
  const quint32 offsets = body.add(le32(stripAt).repeated(strips));
  const quint32 counts = body.add(le32(strip.size()).repeated(strips));
  return tiffFile(body, {{256, 4, 1, quint32(size.width())},
                         {257, 4, 1, quint32(size.height())},
                         {258, 3, 3, bits},
                         {259, 3, 1, 8},  // deflate
                         {262, 3, 1, 2},  // RGB
                         {273, 4, strips, offsets},
                         {277, 3, 1, 3},
                         {278, 4, 1, kRowsPerStrip},
                         {279, 4, strips, counts},
                         {284, 3, 1, 1},
                         {339, 3, 3, formats}});
}

QByteArray tiffWithSharedTags(int tags, int bytes, bool big) {
  TiffBody body{big ? 16u : 8u, {}};
  const quint32 pixels = body.add(QByteArray(4 * 4, '\x80'));
  const quint32 shared = body.add(QByteArray(bytes, 'm'));
  // 4 x 4 uncompressed grey, 8 bits a pixel, then the tags of its own.
  std::vector<TiffEntry> entries = {{256, 4, 1, 4}, {257, 4, 1, 4}, {258, 3, 1, 8},
                                    {259, 3, 1, 1}, {262, 3, 1, 1}, {273, 4, 1, pixels},
                                    {277, 3, 1, 1}, {278, 4, 1, 4}, {279, 4, 1, 16}};
  for (int i = 0; i < tags; ++i) entries.push_back({quint16(40000 + i), 1, quint32(bytes), shared});
  return tiffFile(body, entries);
}

}  // namespace cc::test
