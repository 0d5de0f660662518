#include "platform/photo_limits.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace cc {
namespace {

struct Span {
  qint64 at, length;
};

using ReadAt = std::function<QByteArray(qint64 at, qint64 length)>;

QByteArray readAt(QIODevice& device, qint64 at, qint64 length) {
  return device.seek(at) ? device.read(length) : QByteArray();
}

void keep(std::vector<Span>& kept, qint64 at, qint64 length) {
  if (length <= 0) return;
  if (!kept.empty() && kept.back().at + kept.back().length == at)
    kept.back().length += length;
  else
    kept.push_back({at, length});
}

bool isText(const QByteArray& type) {
  return type == "tEXt" || type == "zTXt" || type == "iTXt";
}
// A chunk the reader cannot do without: its type's first letter is upper case.
bool isCritical(const QByteArray& type) {
  return (static_cast<uchar>(type[0]) & 0x20) == 0;
}

// The parts of a PNG of `size` bytes handed to the reader, in order, merged where they
// touch: the signature, then every chunk but the text chunks, and whatever follows the end
// chunk; for the head, the critical chunks up to the first data chunk's length and type. A
// chunk that runs past the file's end is left out with all that follows: the reader would
// first allocate (and clear) what its length claims, up to 2 GB, then refuse the picture for
// being cut short all the same.
std::vector<Span> keptParts(const ReadAt& read, qint64 size, bool head) {
  std::vector<Span> kept;
  keep(kept, 0, std::min<qint64>(size, 8));
  qint64 at = 8;
  while (size - at >= 12) {
    const QByteArray header = read(at, 8);
    if (header.size() < 8) break;
    const QByteArray type = header.mid(4, 4);
    if (head && type == "IDAT") {
      keep(kept, at, 8);
      break;
    }
    const auto* p = reinterpret_cast<const uchar*>(header.constData());
    const qint64 length = 12 + (qint64(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]);
    if (length > size - at) break;
    if (head ? isCritical(type) : !isText(type)) keep(kept, at, length);
    at += length;
    if (type == "IEND") {
      if (!head) keep(kept, at, size - at);
      break;
    }
  }
  return kept;
}

// Bytes a value of a TIFF field type takes; 0 for types libtiff ignores.
int tiffTypeSize(quint32 type) {
  switch (type) {
    case 1:  // byte
    case 2:  // ASCII
    case 6:  // signed byte
    case 7:  // undefined
      return 1;
    case 3:  // short
    case 8:  // signed short
      return 2;
    case 4:   // long
    case 9:   // signed long
    case 11:  // float
    case 13:  // directory offset
      return 4;
    case 5:   // rational
    case 10:  // signed rational
    case 12:  // double
    case 16:  // BigTIFF's long
    case 17:  // BigTIFF's signed long
    case 18:  // BigTIFF's directory offset
      return 8;
    default:
      return 0;
  }
}

// The first marker at or after `from`: a 0xFF followed by a byte that is neither a stuffed
// zero nor another 0xFF (fill before a marker), nor, inside scan data, a restart marker. The
// size when there is none.
qint64 nextMarker(const uchar* p, qint64 size, qint64 from, bool inScan) {
  for (qint64 at = from; at < size - 1;) {
    const void* ff = std::memchr(p + at, 0xFF, static_cast<std::size_t>(size - 1 - at));
    if (ff == nullptr) break;
    at = static_cast<const uchar*>(ff) - p;
    const uchar next = p[at + 1];
    if (next == 0xFF) {
      at += 1;
    } else if (next == 0x00 || (inScan && next >= 0xD0 && next <= 0xD7)) {
      at += 2;
    } else {
      return at;
    }
  }
  return size;
}

// The start of a frame: SOF0 to SOF15 but for the Huffman (C4), arithmetic (CC) tables and the
// reserved C8.
bool isFrameHeader(uchar marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool standalone(uchar marker) {
  return (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01;  // restarts, start, TEM
}

struct JpegWalk {
  int scans = 0;
  QSize frame;  // as the first frame header gives it
};

// The JPEG's markers walked as a decoder meets them: segments by their lengths, scan data up
// to the next marker, to the end of the picture.
JpegWalk walkJpeg(const QByteArray& jpeg) {
  const auto* p = reinterpret_cast<const uchar*>(jpeg.constData());
  const qint64 size = jpeg.size();
  JpegWalk walk;
  for (qint64 at = nextMarker(p, size, 2, false); at < size - 1;
       at = nextMarker(p, size, at, false)) {
    const uchar marker = p[at + 1];
    if (marker == 0xD9) break;  // end of the picture
    if (standalone(marker)) {
      at += 2;
      continue;
    }
    if (size - at < 4) break;
    const qint64 length = p[at + 2] << 8 | p[at + 3];
    if (length < 2) break;
    if (isFrameHeader(marker) && !walk.frame.isValid() && length >= 7 && size - at >= 9)
      walk.frame = QSize(p[at + 7] << 8 | p[at + 8], p[at + 5] << 8 | p[at + 6]);
    at += 2 + length;
    if (marker == 0xDA) {
      ++walk.scans;
      at = nextMarker(p, size, at, true);
    }
  }
  return walk;
}

}  // namespace

QByteArray pngWithoutText(const QByteArray& png) {
  const std::vector<Span> kept =
      keptParts([&](qint64 at, qint64 length) { return png.mid(at, length); }, png.size(), false);
  if (kept.size() == 1 && kept[0].length == png.size()) return png;
  QByteArray out;
  qint64 total = 0;
  for (const Span& s : kept) total += s.length;
  out.reserve(total);
  for (const Span& s : kept) out.append(png.constData() + s.at, s.length);
  return out;
}

QByteArray pngHeadWithoutText(QIODevice& device) {
  QByteArray head;
  const ReadAt read = [&](qint64 at, qint64 length) { return readAt(device, at, length); };
  for (const Span& s : keptParts(read, device.size(), true)) head += read(s.at, s.length);
  return head;
}

bool tiffTagsWithinFile(QIODevice& device) {
  const QByteArray header = readAt(device, 0, 16);
  if (header.size() < 8) return true;
  const bool little = header.startsWith("II");
  auto number = [little](const QByteArray& b, qint64 at, int size) {
    quint64 v = 0;
    for (int i = 0; i < size; ++i)
      v |= quint64(static_cast<uchar>(b[at + (little ? i : size - 1 - i)])) << (8 * i);
    return v;
  };
  // A BigTIFF's offsets, counts and values in an entry take 8 bytes, a TIFF's 4.
  const bool big = number(header, 2, 2) == 43;
  if (big && header.size() < 16) return true;
  const int wide = big ? 8 : 4, countSize = big ? 8 : 2, entrySize = big ? 20 : 12;
  const qint64 size = device.size();
  const quint64 directory = number(header, big ? 8 : 4, wide);
  if (directory > quint64(size)) return true;
  const QByteArray count = readAt(device, qint64(directory), countSize);
  if (count.size() < countSize) return true;
  const quint64 entries = std::min<quint64>(number(count, 0, countSize), quint64(size) / entrySize);
  const QByteArray list =
      readAt(device, qint64(directory) + countSize, qint64(entries) * entrySize);
  qint64 total = 0;
  for (qint64 at = 0; at + entrySize <= list.size(); at += entrySize) {
    const int typeSize = tiffTypeSize(number(list, at + 2, 2));
    const quint64 values = number(list, at + 4, wide);
    if (typeSize > 0 && values > quint64(size)) return false;
    const qint64 bytes = typeSize * qint64(values);
    if (bytes > wide) total += bytes;  // fewer stand in the entry itself
    if (total > size) return false;
  }
  return true;
}

int jpegScansAllowed(QSize stored) {
  const qint64 pixels = std::max<qint64>(1, qint64(stored.width()) * stored.height());
  return static_cast<int>(std::min<qint64>(kMaxJpegScans, kMaxJpegScanPixels / pixels));
}

int jpegScanCount(const QByteArray& jpeg) {
  return walkJpeg(jpeg).scans;
}

bool jpegScansWithinLimits(const QByteArray& jpeg) {
  const JpegWalk walk = walkJpeg(jpeg);
  return walk.scans <= jpegScansAllowed(walk.frame);
}

}  // namespace cc
