// Loading pictures from disk, with a cache keyed by path, size and modification time that
// holds pictures at the sizes they are used at, within a budget of bytes.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

namespace cc {

// Decodes a picture file's bytes (our own 24-bit files on a fast path, every other BMP
// variant through Qt's reader) into RGB32; a null image when they are not a whole picture.
QImage decodePicture(const QByteArray& bytes);

struct LoadedPicture {
  QImage image;   // null when the file could not be read
  QString error;  // why, for the user; empty on success
  bool ok() const { return !image.isNull(); }
};

class Pictures {
 public:
  // Pictures that make the cache hold more than this are dropped, least recently used first.
  static constexpr qint64 kBudgetBytes = 64LL << 20;

  // The whole picture: any BMP variant (and whatever else Qt reads). A changed file is
  // read again.
  LoadedPicture load(const QString& hostPath);

  // The picture stretched to size, smooth (an empty size gives the whole picture). A plain
  // BMP that shrinks is read a strip at a time straight into the size, area-averaged; a
  // big one gives its thumbnails from its canvas-sized copy. A picture of exactly that size
  // is the picture itself; others are decoded whole and scaled by Qt.
  LoadedPicture scaled(const QString& hostPath, QSize size);

  // Width and height as the picture file's header gives them; invalid when it is no
  // picture the reader knows.
  static QSize naturalSize(const QString& hostPath);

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
