// Loading pictures from disk, with a cache keyed by path, size and modification time that
// holds pictures at the sizes they are used at, within a budget of bytes.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "platform/picture_reader.h"

namespace cc {

// Decodes a picture file's bytes (our own 24-bit files on a fast path, every other BMP
// variant through Qt's reader) into RGB32; a null image when they are not a whole picture.
// Other content goes to the Qt reader it suits only when that is a photo's of the kind its
// first bytes say (checked as decodePhoto checks it) or a plain raster's (PPM, XPM, TGA, …):
// icons and MNG animations, which hold PNGs, are not read.
QImage decodePicture(const QByteArray& bytes);

// The picture laid over white when it has transparency (a background shows no canvas
// beneath it); the picture itself otherwise.
QImage overWhite(const QImage& picture);

struct LoadedPicture {
  QImage image;   // null when the file could not be read
  QString error;  // why, for the user; empty on success
  bool ok() const { return !image.isNull(); }
};

class Pictures {
 public:
  // Pictures that make the cache hold more than this are dropped, least recently used first.
  static constexpr qint64 kBudgetBytes = 64LL << 20;

  // The whole picture: any BMP variant (RGB32), or a photo upright and in sRGB (RGB32, or
  // ARGB32_Premultiplied when it has transparency). A changed file is read again.
  LoadedPicture load(const QString& hostPath);

  // The picture stretched to size, smooth (an empty size gives the whole picture). A plain
  // BMP that shrinks is read a strip at a time straight into the size, area-averaged; a
  // big one gives its thumbnails from its canvas-sized copy. A picture of exactly that size
  // is the picture itself; others are decoded whole and scaled by Qt.
  LoadedPicture scaled(const QString& hostPath, QSize size);
  // The picture at that size when the cache holds it for the file as it is now; a null
  // picture otherwise (nothing is decoded).
  LoadedPicture scaledIfHeld(const QString& hostPath, QSize size);
  // Takes over what another cache holds (one that decoded off the event thread), within the
  // budget; what this one holds already stays.
  void adopt(Pictures&& other);

  // A picture made from the file by `make` (a background fitted to an output, ...), kept
  // like the others under the file and `variant`, which names how it was made: `make` runs
  // again only when the file changed or the picture was dropped.
  LoadedPicture made(const QString& hostPath, const QString& variant,
                     const std::function<LoadedPicture()>& make);

  // Width and height as the picture file's header gives them (a photo's upright, as it is
  // shown); invalid when it is no picture the reader knows.
  static QSize naturalSize(const QString& hostPath);
  // The kind the file's first bytes say it is.
  static PictureKind kindOf(const QString& hostPath);
  // For a JPEG: why it cannot be read, as load would say it ("" when it can), from a decode
  // at its decoder's smallest size (an eighth a side), which still reads all of its data.
  // Nothing for files of other kinds, which this does not check.
  static std::optional<QString> jpegProblem(const QString& hostPath);

  // Bytes of the pictures held now.
  qint64 heldBytes() const { return held_; }

 private:
  struct Entry {
    qint64 size = -1;
    QDateTime modified;
    QImage image;
    quint64 used = 0;
  };
  LoadedPicture cached(const QString& key, qint64 size, const QDateTime& modified);
  void keep(const QString& key, qint64 size, const QDateTime& modified, const QImage& image);
  LoadedPicture decodeScaled(const QString& hostPath, QSize size);

  QHash<QString, Entry> cache_;
  qint64 held_ = 0;
  quint64 clock_ = 0;
};

}  // namespace cc
