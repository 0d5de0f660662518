#include "platform/bmp_file.h"

#include <QSaveFile>
#include <cstring>

namespace cc {
namespace {

void put16(char* p, quint16 v) {
  p[0] = static_cast<char>(v & 0xFF);
  p[1] = static_cast<char>(v >> 8);
}
void put32(char* p, quint32 v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
quint32 get32(const uchar* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24);
}
quint16 get16(const uchar* p) {
  return static_cast<quint16>(p[0] | (p[1] << 8));
}

constexpr int kHeaderBytes = 54;

int rowBytes(int width) {
  return (width * 3 + 3) & ~3;
}

}  // namespace

QByteArray encodeBmp24(const QImage& source) {
  const QImage image = source.format() == QImage::Format_RGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
  const int w = image.width(), h = image.height(), stride = rowBytes(w);
  const quint32 dataSize = static_cast<quint32>(stride) * static_cast<quint32>(h);
  QByteArray out(kHeaderBytes + static_cast<qsizetype>(dataSize), '\0');
  char* p = out.data();
  p[0] = 'B';
  p[1] = 'M';
  put32(p + 2, kHeaderBytes + dataSize);
  put32(p + 10, kHeaderBytes);
  put32(p + 14, 40);
  put32(p + 18, static_cast<quint32>(w));
  put32(p + 22, static_cast<quint32>(h));
  put16(p + 26, 1);
  put16(p + 28, 24);
  put32(p + 34, dataSize);
  put32(p + 38, 3780);  // 96 dpi
  put32(p + 42, 3780);
  for (int y = 0; y < h; ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(image.constScanLine(h - 1 - y));
    uchar* dst = reinterpret_cast<uchar*>(p + kHeaderBytes) + static_cast<qsizetype>(y) * stride;
    for (int x = 0; x < w; ++x) {
      const QRgb c = src[x];
      dst[3 * x] = static_cast<uchar>(c & 0xFF);
      dst[3 * x + 1] = static_cast<uchar>((c >> 8) & 0xFF);
      dst[3 * x + 2] = static_cast<uchar>((c >> 16) & 0xFF);
    }
  }
  return out;
}

bool writeBmp24(const QImage& image, const QString& hostPath) {
  const QByteArray bytes = encodeBmp24(image);
  QSaveFile file(hostPath);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

QImage decodeBmp24Fast(const QByteArray& bytes) {
  if (bytes.size() < kHeaderBytes) return {};
  const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
  if (p[0] != 'B' || p[1] != 'M' || get32(p + 10) != kHeaderBytes || get32(p + 14) != 40 ||
      get16(p + 26) != 1 || get16(p + 28) != 24 || get32(p + 30) != 0)
    return {};
  const qint32 w = static_cast<qint32>(get32(p + 18)), h = static_cast<qint32>(get32(p + 22));
  if (w <= 0 || h <= 0 || w > 32768 || h > 32768) return {};
  const int stride = rowBytes(w);
  if (bytes.size() < kHeaderBytes + static_cast<qint64>(stride) * h) return {};
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    const uchar* src = p + kHeaderBytes + static_cast<qsizetype>(h - 1 - y) * stride;
    QRgb* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x)
      dst[x] = 0xFF000000u | (quint32(src[3 * x + 2]) << 16) | (quint32(src[3 * x + 1]) << 8) |
               src[3 * x];
  }
  return image;
}

}  // namespace cc
