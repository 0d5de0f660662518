#include "support/photo_makers.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>
#include <array>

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

}  // namespace cc::test
