/*
 * Encodes a picture as an 8-bit truecolour PNG without alpha. Each row gets one "sub" filter byte
 * followed by its RGB bytes, each stored as the difference from the pixel to its left, in a buffer
 * kept per thread. The whole buffer is then zlib-compressed in one libdeflate call at level 1.
 * Chunks are appended to `out` with their CRCs: `chunk` frames the small ones, and the IDAT chunk
 * is framed in place around the compressed stream. The thread_local buffer and compressor persist
 * between calls on the same thread.
 */
#include "platform/png_encoder.h"

#include <libdeflate.h>

#include <QtEndian>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace cc {
namespace {

// Appends v as four bytes, most significant first, which is how PNG stores lengths and CRCs.
void putBig32(QByteArray& out, quint32 v) {
  char b[4];
  qToBigEndian<quint32>(v, b);
  out.append(b, 4);
}

// A chunk: length, type, data, and the CRC of type and data.
void chunk(QByteArray& out, const char type[4], const char* data, qsizetype size) {
  putBig32(out, static_cast<quint32>(size));
  // typeAt marks where the type starts, because the CRC covers the type and data but not the
  // length; size + 4 counts exactly those bytes.
  const qsizetype typeAt = out.size();
  out.append(type, 4);
  if (size > 0) out.append(data, size);
  putBig32(out, libdeflate_crc32(0, out.constData() + typeAt, static_cast<size_t>(size + 4)));
}

// Lets unique_ptr release the compressor through libdeflate's own free function.
struct CompressorDeleter {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

bool encodePngFast(const QImage& picture, int dpi, QByteArray& out) {
  if (picture.isNull()) return false;
  // Any other format is converted to RGB32, so alpha is dropped and only RGB is written.
  const QImage rgb32 = picture.format() == QImage::Format_RGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
  const int w = rgb32.width(), h = rgb32.height();
  // One filter byte, then three bytes a pixel: a 3840-wide row takes 1 + 11520 = 11521 bytes.
  const std::size_t stride = 1 + 3 * static_cast<std::size_t>(w);
  // Each thread keeps its buffers and compressor between pictures.
  thread_local std::vector<unsigned char> rows;
  thread_local std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor;
  // Allocated once per thread at level 1. If allocation fails, the call returns false and the next
  // call tries again.
  if (!compressor) compressor.reset(libdeflate_alloc_compressor(1));
  if (!compressor) return false;
  rows.resize(stride * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
    unsigned char* to = rows.data() + stride * static_cast<std::size_t>(y);
    *to++ = 1;  // sub: each byte less the same byte of the pixel on its left
    // Starting at 0 stores the first pixel as itself, as the filter treats bytes left of the row
    // as zero. Subtraction wraps modulo 256: r = 10 after lr = 200 is stored as 66, which a
    // decoder adds back.
    unsigned char lr = 0, lg = 0, lb = 0;
    for (int x = 0; x < w; ++x) {
      const unsigned char r = static_cast<unsigned char>(qRed(from[x]));
      const unsigned char g = static_cast<unsigned char>(qGreen(from[x]));
      const unsigned char b = static_cast<unsigned char>(qBlue(from[x]));
      *to++ = static_cast<unsigned char>(r - lr);
      *to++ = static_cast<unsigned char>(g - lg);
      *to++ = static_cast<unsigned char>(b - lb);
      lr = r, lg = g, lb = b;
    }
  }

  // Emptying `out` rather than replacing it keeps its capacity for the next picture.
  out.resize(0);
  out.append("\x89PNG\r\n\x1a\n", 8);
  char header[13];
  qToBigEndian<quint32>(static_cast<quint32>(w), header);
  qToBigEndian<quint32>(static_cast<quint32>(h), header + 4);
  header[8] = 8;   // bits per sample
  header[9] = 2;   // truecolour
  header[10] = 0;  // deflate
  header[11] = 0;  // adaptive filtering (one filter byte a row)
  header[12] = 0;  // not interlaced
  chunk(out, "IHDR", header, 13);
  if (dpi > 0) {
    char phys[9];
    // pHYs counts pixels per metre: 96 dpi / 0.0254 = 3779.53…, rounded to 3780, used for both
    // axes.
    const quint32 perMetre = static_cast<quint32>(std::lround(dpi / 0.0254));
    qToBigEndian<quint32>(perMetre, phys);
    qToBigEndian<quint32>(perMetre, phys + 4);
    phys[8] = 1;  // metres
    chunk(out, "pHYs", phys, 9);
  }
  // The IDAT chunk is written in place: its length once the stream is made.
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), rows.size());
  const qsizetype lengthAt = out.size();
  // Reserves 8 bytes for the length and type plus libdeflate's worst-case stream size, so the
  // stream is compressed straight into `out`.
  out.resize(lengthAt + 8 + static_cast<qsizetype>(bound));
  std::memcpy(out.data() + lengthAt + 4, "IDAT", 4);
  const std::size_t made = libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(),
                                                    out.data() + lengthAt + 8, bound);
  // libdeflate returns 0 when the stream does not fit in the space given.
  if (made == 0) return false;
  qToBigEndian<quint32>(static_cast<quint32>(made), out.data() + lengthAt);
  // Trims the unused tail of the reservation, so the CRC follows the stream directly.
  out.resize(lengthAt + 8 + static_cast<qsizetype>(made));
  // The CRC covers "IDAT" and the stream, made + 4 bytes counted from the type.
  putBig32(out, libdeflate_crc32(0, out.constData() + lengthAt + 4, made + 4));
  // IEND carries no data, so its CRC covers only its type.
  chunk(out, "IEND", nullptr, 0);
  return true;
}

}  // namespace cc
