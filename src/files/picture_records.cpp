#include "files/picture_records.h"

#include <QFile>

#include "files/file_ops.h"
#include "files/record_io.h"
#include "platform/bmp_file.h"

namespace cc {
namespace {

void pictureRecord(Studio& studio, const QString& record, std::int16_t ib, QString& path) {
  if (ib == 2) {
    if (!path.isEmpty()) RecordWriter().line(path).commit(studio, record);
    return;
  }
  if (ib != 1) return;
  RecordReader reader;
  if (FILE_LEN(studio.dir, record) == 0 || !reader.open(studio, record)) {
    path = kDefaultPicture;
    pictureRecord(studio, record, 2, path);
    return;
  }
  path.clear();
  reader.readLine(path);
  if (FILE_LEN(studio.dir, path) != 0) return;
  path = kPlaceholderPicture;
  studio.canvas.fillBox(0, 0, Canvas::kWidth, Canvas::kHeight, QB_COLOR(1));
  writeBmp24(studio.canvas.image(), studio.dir.host(path));
  pictureRecord(studio, record, 2, path);
}

std::int32_t le32(const QByteArray& bytes, int at) {
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + at;
  return static_cast<std::int32_t>(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 |
                                   quint32(p[3]) << 24);
}

}  // namespace

void VALK_10_GA(Studio& studio, std::int16_t ib, QString& path) {
  pictureRecord(studio, QStringLiteral("TMP\\VALK_10_GA.TXT"), ib, path);
}

void VALK_80_GA(Studio& studio, std::int16_t ib, QString& path) {
  pictureRecord(studio, QStringLiteral("TMP\\VALK_80_GA.TXT"), ib, path);
}

BmpSize BMP_SIZE(Studio& studio, const QString& name) {
  BmpSize size;
  size.length = FILE_LEN(studio.dir, name);
  if (size.length == 0) return size;
  QFile file(studio.dir.host(name));
  if (!file.open(QIODevice::ReadOnly)) return size;
  const QByteArray header = file.read(26);
  if (header.size() >= 22) size.width = static_cast<float>(le32(header, 18));
  if (header.size() >= 26) size.height = static_cast<float>(le32(header, 22));
  return size;
}

}  // namespace cc
