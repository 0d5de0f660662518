// File probes and copies on system names under the working directory.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include "platform/paths.h"

namespace cc {

// The lines of a text file's bytes without their line ends (CR LF, LF or CR); a last line
// without a line end counts, an empty file has no lines.
QList<QByteArray> splitLines(const QByteArray& bytes);

// Calls f(index, line) for the lines splitLines finds, index from 0, without copying them.
template <class F>
void forEachLine(QByteArrayView bytes, F f) {
  qsizetype pos = 0, index = 0;
  while (pos < bytes.size()) {
    qsizetype end = pos;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    f(index++, bytes.sliced(pos, end - pos));
    pos = end;
    if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
}

// Size in bytes; 0 when the file is missing, empty or cannot be opened.
qint64 fileLength(const WorkDir& dir, const QString& name);
// Removes the file; a missing file is fine.
void deleteWorkFile(const WorkDir& dir, const QString& name);
// Copies the source line by line, every line ended by CR LF. False when it cannot.
bool copyWorkFile(const WorkDir& dir, const QString& source, const QString& target);

}  // namespace cc
