#include "platform/bmp_file.h"

#include <QFile>

#include "platform/safe_file.h"
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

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

// QImage::Format_RGB32 pixels sit in memory as blue, green, red, 0xFF on a little-endian
// machine, which is the BMP order plus one byte: packing drops every fourth byte and
// unpacking puts it back, four pixels at a time.
static_assert(std::endian::native == std::endian::little);

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define CC_BMP_SHUFFLE 1

bool haveByteShuffle() {
  static const bool yes = __builtin_cpu_supports("ssse3");
  return yes;
}

// One byte shuffle per four pixels. The 16-byte loads and stores reach 4 bytes past the
// 12 that hold four packed pixels, so these stop while the row still has that room and
// return how many pixels they did.
[[gnu::target("ssse3")]] int packRowShuffled(const QRgb* src, uchar* dst, int w) {
  const __m128i order = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
  int x = 0;
  for (; x + 6 <= w; x += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 3 * x), _mm_shuffle_epi8(v, order));
  }
  return x;
}

[[gnu::target("ssse3")]] int unpackRowShuffled(const uchar* src, QRgb* dst, int w) {
  const __m128i order = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  int x = 0;
  for (; x + 6 <= w; x += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                     _mm_or_si128(_mm_shuffle_epi8(v, order), opaque));
  }
  return x;
}
#endif

quint32 load32(const uchar* p) {
  quint32 v;
  std::memcpy(&v, p, 4);
  return v;
}
void store32(uchar* p, quint32 v) {
  std::memcpy(p, &v, 4);
}

void packRow(const QRgb* src, uchar* dst, int w) {
  int x = 0;
#ifdef CC_BMP_SHUFFLE
  if (haveByteShuffle()) x = packRowShuffled(src, dst, w);
#endif
  src += x;
  dst += 3 * x;
  for (; x + 4 <= w; x += 4, src += 4, dst += 12) {
    const quint32 a = src[0], b = src[1], c = src[2], d = src[3];
    store32(dst, (a & 0xFFFFFF) | (b << 24));
    store32(dst + 4, ((b >> 8) & 0xFFFF) | (c << 16));
    store32(dst + 8, ((c >> 16) & 0xFF) | (d << 8));
  }
  for (; x < w; ++x, ++src, dst += 3) {
    dst[0] = static_cast<uchar>(*src & 0xFF);
    dst[1] = static_cast<uchar>((*src >> 8) & 0xFF);
    dst[2] = static_cast<uchar>((*src >> 16) & 0xFF);
  }
}

void unpackRow(const uchar* src, QRgb* dst, int w) {
  int x = 0;
#ifdef CC_BMP_SHUFFLE
  if (haveByteShuffle()) x = unpackRowShuffled(src, dst, w);
#endif
  src += 3 * x;
  dst += x;
  for (; x + 4 <= w; x += 4, src += 12, dst += 4) {
    const quint32 p = load32(src), q = load32(src + 4), r = load32(src + 8);
    dst[0] = 0xFF000000u | p;
    dst[1] = 0xFF000000u | (p >> 24) | (q << 8);
    dst[2] = 0xFF000000u | (q >> 16) | (r << 16);
    dst[3] = 0xFF000000u | (r >> 8);
  }
  for (; x < w; ++x, src += 3, ++dst)
    *dst = 0xFF000000u | (quint32(src[2]) << 16) | (quint32(src[1]) << 8) | src[0];
}

// Row y of the file (y = 0 is the picture's bottom row) of an RGB32 image: its pixels
// packed to blue, green, red and zeros up to the four-byte boundary.
void packFileRow(const QImage& image, int y, uchar* row) {
  const int w = image.width();
  packRow(reinterpret_cast<const QRgb*>(image.constScanLine(image.height() - 1 - y)), row, w);
  std::memset(row + 3 * w, 0, rowBytes(w) - 3 * w);
}

QImage asRgb32(const QImage& image) {
  return image.format() == QImage::Format_RGB32 ? image
                                                : image.convertToFormat(QImage::Format_RGB32);
}

// The 14-byte file header and the 40-byte information header of a w x h 24-bit picture.
void putHeader(char* p, int w, int h) {
  const quint32 dataSize = static_cast<quint32>(rowBytes(w)) * static_cast<quint32>(h);
  std::memset(p, 0, kHeaderBytes);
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
}

}  // namespace

QByteArray encodeBmp24(const QImage& image) {
  QByteArray out;
  encodeBmp24(image, out);
  return out;
}

void encodeBmp24(const QImage& source, QByteArray& out) {
  const QImage image = asRgb32(source);
  const int w = image.width(), h = image.height(), stride = rowBytes(w);
  out.resize(kHeaderBytes + static_cast<qsizetype>(stride) * h);
  char* p = out.data();
  putHeader(p, w, h);
  uchar* rows = reinterpret_cast<uchar*>(p + kHeaderBytes);
  for (int y = 0; y < h; ++y) packFileRow(image, y, rows + static_cast<qsizetype>(y) * stride);
}

bool writeBmp24(const QImage& image, const QString& hostPath) {
  // No flush to disk: snapshots are rewritten many times a second and only ever read back
  // by us, and a picture is as safe as the cp of it.
  SiblingWriter file(hostPath);
  return writeBmp24To(image, file) && file.commit(false);
}

bool writeBmp24To(const QImage& source, SiblingWriter& file) {
  const QImage image = asRgb32(source);
  const int w = image.width(), h = image.height(), stride = rowBytes(w);
  // Rows are packed into a small buffer used over and over rather than one as big as the
  // file: every fresh page of a big buffer costs a fault, which adds up to more than the
  // packing itself.
  std::vector<uchar> chunk(std::max<std::size_t>(64 * 1024, std::size_t(stride)));
  putHeader(reinterpret_cast<char*>(chunk.data()), w, h);
  std::size_t used = kHeaderBytes;
  for (int y = 0; y < h; ++y) {
    if (used + stride > chunk.size()) {
      if (!file.write(reinterpret_cast<const char*>(chunk.data()), qint64(used))) return false;
      used = 0;
    }
    packFileRow(image, y, chunk.data() + used);
    used += stride;
  }
  return file.write(reinterpret_cast<const char*>(chunk.data()), qint64(used));
}

namespace {

// The picture size when a file whose first bytes are the header and whose length is
// fileSize is exactly the layout encodeBmp24 writes and holds every row; empty otherwise.
QSize ownLayoutSize(const QByteArray& header, qint64 fileSize) {
  if (header.size() < kHeaderBytes) return {};
  const uchar* p = reinterpret_cast<const uchar*>(header.constData());
  if (p[0] != 'B' || p[1] != 'M' || get32(p + 10) != kHeaderBytes || get32(p + 14) != 40 ||
      get16(p + 26) != 1 || get16(p + 28) != 24 || get32(p + 30) != 0)
    return {};
  const qint32 w = static_cast<qint32>(get32(p + 18)), h = static_cast<qint32>(get32(p + 22));
  if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide ||
      qint64(w) * h > kMaxWholePicturePixels)
    return {};
  if (fileSize < kHeaderBytes + static_cast<qint64>(rowBytes(w)) * h) return {};
  return QSize(w, h);
}

QSize ownLayoutSize(const QByteArray& bytes) {
  return ownLayoutSize(bytes, bytes.size());
}

}  // namespace

bool decodeBmp24Into(const QByteArray& bytes, int width, int height,
                     const std::function<QRgb*(int y)>& row) {
  if (ownLayoutSize(bytes) != QSize(width, height)) return false;
  const uchar* data = reinterpret_cast<const uchar*>(bytes.constData()) + kHeaderBytes;
  const int stride = rowBytes(width);
  for (int y = 0; y < height; ++y)
    unpackRow(data + static_cast<qsizetype>(height - 1 - y) * stride, row(y), width);
  return true;
}

bool readBmp24Into(QFile& file, int width, int height, const std::function<QRgb*(int y)>& row) {
  if (ownLayoutSize(file.peek(kHeaderBytes), file.size()) != QSize(width, height)) return false;
  const int stride = rowBytes(width);
  const int rowsPerRead = std::max(1, 64 * 1024 / stride);
  std::vector<uchar> chunk(static_cast<std::size_t>(rowsPerRead) * stride);
  for (int done = 0; done < height;) {
    const int rows = std::min(rowsPerRead, height - done);
    const qint64 bytes = qint64(rows) * stride;
    if (!file.seek(kHeaderBytes + qint64(done) * stride) ||
        file.read(reinterpret_cast<char*>(chunk.data()), bytes) != bytes)
      return false;
    for (int r = 0; r < rows; ++r)
      unpackRow(chunk.data() + qint64(r) * stride, row(height - 1 - (done + r)), width);
    done += rows;
  }
  return true;
}

QImage readBmp24(QFile& file) {
  const QSize size = ownLayoutSize(file.peek(kHeaderBytes), file.size());
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull() || !readBmp24Into(file, size.width(), size.height(), [&](int y) {
        return reinterpret_cast<QRgb*>(image.scanLine(y));
      }))
    return {};
  return image;
}

QImage decodeBmp24Fast(const QByteArray& bytes) {
  const QSize size = ownLayoutSize(bytes);
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return {};
  decodeBmp24Into(bytes, size.width(), size.height(),
                  [&](int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); });
  return image;
}

std::optional<PlainBmpLayout> plainBmpLayout(const QByteArray& header, qint64 fileSize) {
  if (header.size() < kHeaderBytes) return std::nullopt;
  const uchar* p = reinterpret_cast<const uchar*>(header.constData());
  const quint32 infoSize = get32(p + 14), bits = get16(p + 28), compression = get32(p + 30);
  if (p[0] != 'B' || p[1] != 'M' || infoSize < 40 || get16(p + 26) != 1 ||
      (bits != 24 && bits != 32) || compression != 0)
    return std::nullopt;
  const qint64 w = static_cast<qint32>(get32(p + 18)), h = static_cast<qint32>(get32(p + 22));
  if (w <= 0 || h == 0 || h == std::numeric_limits<qint32>::min() || w > kMaxPictureSide ||
      h > kMaxPictureSide || -h > kMaxPictureSide)
    return std::nullopt;
  PlainBmpLayout layout;
  layout.width = static_cast<int>(w);
  layout.height = static_cast<int>(h < 0 ? -h : h);
  layout.topDown = h < 0;
  layout.bytesPerPixel = static_cast<int>(bits / 8);
  layout.offset = get32(p + 10);
  layout.stride = (w * bits + 31) / 32 * 4;
  if (layout.offset < 14 + infoSize || layout.offset + layout.stride * layout.height > fileSize)
    return std::nullopt;
  return layout;
}

}  // namespace cc
