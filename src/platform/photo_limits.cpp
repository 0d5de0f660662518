#include "platform/photo_limits.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace cc {
namespace {

struct Span {
  qint64 at, length;
};

using ReadAt = std::function<QByteArray(qint64 at, qint64 length)>;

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
// touch: the signature, then every chunk but the text chunks (and whatever follows where the
// chunk list ends or breaks); for the head, the critical chunks up to the first data chunk's
// length and type.
std::vector<Span> keptParts(const ReadAt& readAt, qint64 size, bool head) {
  std::vector<Span> kept;
  keep(kept, 0, std::min<qint64>(size, 8));
  qint64 at = 8;
  while (size - at >= 12) {
    const QByteArray header = readAt(at, 8);
    if (header.size() < 8) break;
    const QByteArray type = header.mid(4, 4);
    if (head && type == "IDAT") {
      keep(kept, at, 8);
      return kept;
    }
    const auto* p = reinterpret_cast<const uchar*>(header.constData());
    const qint64 length = 12 + (qint64(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]);
    if (length > size - at) break;
    if (head ? isCritical(type) : !isText(type)) keep(kept, at, length);
    at += length;
    if (type == "IEND") break;
  }
  if (!head) keep(kept, at, size - at);
  return kept;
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
  const ReadAt readAt = [&](qint64 at, qint64 length) {
    return device.seek(at) ? device.read(length) : QByteArray();
  };
  QByteArray head;
  for (const Span& s : keptParts(readAt, device.size(), true)) head += readAt(s.at, s.length);
  return head;
}

}  // namespace cc
