#include "platform/heif_grid.h"

#include <algorithm>
#include <vector>

#include "platform/bmp_file.h"

namespace cc {
namespace {

struct Box {
  qint64 payload, end;  // where its contents begin, and its end
  QByteArray type;
};

// Big-endian numbers and boxes read within the bytes; anything that does not fit clears ok.
struct Reader {
  const QByteArray& bytes;
  bool ok = true;

  quint64 number(qint64 at, int size) {
    if (size == 0) return 0;
    if (at < 0 || size > 8 || at > bytes.size() - size) {
      ok = false;
      return 0;
    }
    quint64 v = 0;
    for (int i = 0; i < size; ++i) v = (v << 8) | static_cast<uchar>(bytes[at + i]);
    return v;
  }

  std::vector<Box> boxes(qint64 from, qint64 to) {
    std::vector<Box> found;
    qint64 at = from;
    while (ok && to - at >= 8) {
      quint64 size = number(at, 4);
      qint64 header = 8;
      if (size == 1) {
        size = number(at + 8, 8);
        header = 16;
      } else if (size == 0) {
        size = static_cast<quint64>(to - at);  // to the end
      }
      if (size < static_cast<quint64>(header) || size > static_cast<quint64>(to - at)) {
        ok = false;
        break;
      }
      found.push_back({at + header, at + static_cast<qint64>(size), bytes.mid(at + 4, 4)});
      at += static_cast<qint64>(size);
    }
    return found;
  }
};

const Box* find(const std::vector<Box>& boxes, const char* type) {
  for (const Box& b : boxes)
    if (b.type == type) return &b;
  return nullptr;
}

}  // namespace

bool heifGridsWithinLimits(const QByteArray& bytes) {
  Reader r{bytes};
  const std::vector<Box> top = r.boxes(0, bytes.size());
  const Box* meta = find(top, "meta");
  if (!r.ok || meta == nullptr) return r.ok;
  const std::vector<Box> inner = r.boxes(meta->payload + 4, meta->end);  // after version, flags
  const Box* iinf = find(inner, "iinf");
  if (!r.ok || iinf == nullptr) return r.ok;

  // The items whose type is a grid (item information entries of version 2 and 3).
  std::vector<quint64> grids;
  const int iinfVersion = static_cast<int>(r.number(iinf->payload, 1));
  for (const Box& infe : r.boxes(iinf->payload + 4 + (iinfVersion == 0 ? 2 : 4), iinf->end)) {
    if (infe.type != "infe") continue;
    const int version = static_cast<int>(r.number(infe.payload, 1));
    if (version < 2) continue;
    const int idSize = version == 2 ? 2 : 4;
    const quint64 id = r.number(infe.payload + 4, idSize);
    if (bytes.mid(infe.payload + 4 + idSize + 2, 4) == "grid") grids.push_back(id);
  }
  if (!r.ok || grids.empty()) return r.ok;

  // Where each grid's description lies: the item locations, in the file or in 'idat'.
  const Box* iloc = find(inner, "iloc");
  const Box* idat = find(inner, "idat");
  if (iloc == nullptr) return false;
  const int version = static_cast<int>(r.number(iloc->payload, 1));
  if (version > 2) return false;
  qint64 at = iloc->payload + 4;
  const int sizes = static_cast<int>(r.number(at, 2));
  at += 2;
  const int offsetSize = sizes >> 12, lengthSize = (sizes >> 8) & 15, baseSize = (sizes >> 4) & 15;
  const int indexSize = version == 0 ? 0 : sizes & 15;
  const int idSize = version < 2 ? 2 : 4;
  const quint64 count = r.number(at, idSize);
  at += idSize;
  std::size_t checked = 0;
  for (quint64 i = 0; i < count && r.ok && at < iloc->end; ++i) {
    const quint64 id = r.number(at, idSize);
    at += idSize;
    int method = 0;
    if (version > 0) {
      method = static_cast<int>(r.number(at, 2) & 15);
      at += 2;
    }
    at += 2;  // data reference index
    const quint64 base = r.number(at, baseSize);
    at += baseSize;
    const quint64 extents = r.number(at, 2);
    at += 2;
    quint64 first = 0;
    for (quint64 e = 0; e < extents && r.ok && at < iloc->end; ++e) {
      at += indexSize;
      const quint64 offset = r.number(at, offsetSize);
      if (e == 0) first = offset;
      at += offsetSize + lengthSize;
    }
    if (std::find(grids.begin(), grids.end(), id) == grids.end()) continue;
    // The description: version, flags, rows - 1, columns - 1, then the whole width and
    // height in 16 bits, or 32 when the flags say so.
    const quint64 offset = base + first;
    if (extents == 0 || base > quint64(bytes.size()) || first > quint64(bytes.size())) return false;
    qint64 where = 0;
    if (method == 0) {
      where = static_cast<qint64>(offset);
    } else if (method == 1 && idat != nullptr) {
      where = idat->payload + static_cast<qint64>(offset);
      if (where + 8 > idat->end) return false;
    } else {
      return false;
    }
    const int flags = static_cast<int>(r.number(where + 1, 1));
    const int sideSize = (flags & 1) ? 4 : 2;
    const quint64 w = r.number(where + 4, sideSize), h = r.number(where + 4 + sideSize, sideSize);
    if (!r.ok || w == 0 || h == 0 || w > quint64(kMaxPictureSide) || h > quint64(kMaxPictureSide) ||
        w * h > quint64(kMaxWholePicturePixels))
      return false;
    ++checked;
  }
  return r.ok && checked >= grids.size();
}

}  // namespace cc
