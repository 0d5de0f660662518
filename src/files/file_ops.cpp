/*
 * Small helpers on working-directory files: line splitting built on forEachLine, a size probe,
 * removal, and a copy that normalises line ends.
 */
#include "files/file_ops.h"

#include <QFile>
#include <QFileInfo>

#include "platform/regular_file.h"
#include "platform/safe_file.h"

namespace cc {

QList<QByteArray> splitLines(const QByteArray& bytes) {
  QList<QByteArray> lines;
  forEachLine(bytes, [&](qsizetype, QByteArrayView line) { lines.append(line.toByteArray()); });
  return lines;
}

qint64 fileLength(const WorkDir& dir, const QString& name) {
  const QFileInfo info(dir.host(name));
  // Directories and unreadable files report 0, the same as an empty file, so callers cannot tell
  // these cases apart.
  if (!info.isFile() || !info.isReadable()) return 0;
  return info.size();
}

void deleteWorkFile(const WorkDir& dir, const QString& name) {
  QFile::remove(dir.host(name));
}

bool copyWorkFile(const WorkDir& dir, const QString& source, const QString& target) {
  QFile in(dir.host(source));
  if (!openRegular(in)) return false;
  QByteArray out;
  // Rebuilding through splitLines turns LF or CR endings into CR LF and ends a last unterminated
  // line too; an empty source gives an empty target.
  for (const QByteArray& line : splitLines(in.readAll())) out += line + "\r\n";
  return replaceFile(dir.host(target), out, true);
}

}  // namespace cc
