// Loading pictures from disk, with a cache keyed by path, size and modification time.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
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
  // Any BMP variant (and whatever else Qt reads). A changed file is read again.
  LoadedPicture load(const QString& hostPath);

 private:
  struct Entry {
    qint64 size = -1;
    QDateTime modified;
    QImage image;
  };
  QHash<QString, Entry> cache_;
};

}  // namespace cc
