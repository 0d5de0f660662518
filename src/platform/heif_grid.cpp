#include "platform/heif_grid.h"

#include <algorithm>
#include <optional>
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

// The ids of the items whose type is a grid (item information entries of version 2 and 3).
std::vector<quint64> gridItems(Reader& r, const Box& iinf) {
  std::vector<quint64> grids;
  const int iinfVersion = static_cast<int>(r.number(iinf.payload, 1));
  for (const Box& infe : r.boxes(iinf.payload + 4 + (iinfVersion == 0 ? 2 : 4), iinf.end)) {
    if (infe.type != "infe") continue;
    const int version = static_cast<int>(r.number(infe.payload, 1));
    if (version < 2) continue;
    const int idSize = version == 2 ? 2 : 4;
    const quint64 id = r.number(infe.payload + 4, idSize);
    if (r.bytes.mid(infe.payload + 4 + idSize + 2, 4) == "grid") grids.push_back(id);
  }
  return grids;
}

// Where an item's data lies: its construction method (0 in the file, 1 in 'idat'), the base
// offset and its first extent's offset.
struct Location {
  quint64 id = 0;
  int method = 0;
  quint64 base = 0, first = 0, extents = 0;
};

// The entries of the item locations box, as far as they can be read; nothing for a version
// this reader does not know.
std::optional<std::vector<Location>> itemLocations(Reader& r, const Box& iloc) {
  const int version = static_cast<int>(r.number(iloc.payload, 1));
  if (version > 2) return std::nullopt;
  qint64 at = iloc.payload + 4;
  const int sizes = static_cast<int>(r.number(at, 2));
  at += 2;
  const int offsetSize = sizes >> 12, lengthSize = (sizes >> 8) & 15, baseSize = (sizes >> 4) & 15;
  const int indexSize = version == 0 ? 0 : sizes & 15;
  const int idSize = version < 2 ? 2 : 4;
  const quint64 count = r.number(at, idSize);
  at += idSize;
  std::vector<Location> found;
  for (quint64 i = 0; i < count && r.ok && at < iloc.end; ++i) {
    Location l;
    l.id = r.number(at, idSize);
    at += idSize;
    if (version > 0) {
      l.method = static_cast<int>(r.number(at, 2) & 15);
      at += 2;
    }
    at += 2;  // data reference index
    l.base = r.number(at, baseSize);
    at += baseSize;
    l.extents = r.number(at, 2);
    at += 2;
    for (quint64 e = 0; e < l.extents && r.ok && at < iloc.end; ++e) {
      at += indexSize;
      const quint64 offset = r.number(at, offsetSize);
      if (e == 0) l.first = offset;
      at += offsetSize + lengthSize;
    }
    found.push_back(l);
  }
  return found;
}

// Where a grid's description begins in the bytes; -1 where it cannot be found.
qint64 descriptionAt(const Location& l, const Box* idat, qint64 size) {
  if (l.extents == 0 || l.base > quint64(size) || l.first > quint64(size)) return -1;
  const qint64 offset = static_cast<qint64>(l.base + l.first);
  if (l.method == 0) return offset;
  if (l.method != 1 || idat == nullptr || idat->payload + offset + 8 > idat->end) return -1;
  return idat->payload + offset;
}

// Whether the description at `where` gives a whole size within the program's limits: version,
// flags, rows - 1, columns - 1, then the width and height in 16 bits, or 32 when the flags
// say so.
bool descriptionWithinLimits(Reader& r, qint64 where) {
  const int flags = static_cast<int>(r.number(where + 1, 1));
  const int sideSize = (flags & 1) ? 4 : 2;
  const quint64 w = r.number(where + 4, sideSize), h = r.number(where + 4 + sideSize, sideSize);
  return r.ok && w > 0 && h > 0 && w <= quint64(kMaxPictureSide) && h <= quint64(kMaxPictureSide) &&
         w * h <= quint64(kMaxWholePicturePixels);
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
  const std::vector<quint64> grids = gridItems(r, *iinf);
  if (!r.ok || grids.empty()) return r.ok;

  const Box* iloc = find(inner, "iloc");
  if (iloc == nullptr) return false;
  const std::optional<std::vector<Location>> locations = itemLocations(r, *iloc);
  if (!locations) return false;
  std::size_t checked = 0;
  for (const Location& l : *locations) {
    if (std::find(grids.begin(), grids.end(), l.id) == grids.end()) continue;
    const qint64 where = descriptionAt(l, find(inner, "idat"), bytes.size());
    if (where < 0 || !descriptionWithinLimits(r, where)) return false;
    ++checked;
  }
  return r.ok && checked >= grids.size();
}

}  // namespace cc
