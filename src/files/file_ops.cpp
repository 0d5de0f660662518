#include "files/file_ops.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace cc {

qint64 FILE_LEN(const WorkDir& dir, const QString& name) {
  const QFileInfo info(dir.host(name));
  if (!info.isFile() || !info.isReadable()) return 0;
  return info.size();
}

void FILE_DELETE(const WorkDir& dir, const QString& name) {
  QFile::remove(dir.host(name));
}

bool FILE_COPY(const WorkDir& dir, const QString& source, const QString& target) {
  QFile in(dir.host(source));
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = in.readAll();
  QByteArray out;
  out.reserve(bytes.size() + 2);
  qsizetype pos = 0;
  while (pos < bytes.size()) {
    qsizetype end = pos;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    out += bytes.mid(pos, end - pos);
    out += "\r\n";
    pos = end;
    if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
  QSaveFile file(dir.host(target));
  if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) return false;
  return file.commit();
}

}  // namespace cc
