// What the benchmarks share: a panel that does nothing (they measure drawing and files, not
// the widgets) and a copy of the shipped working directory.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include "platform/headless_studio.h"

namespace bench {

using NullPanel = cc::NoPanel;

// Copies the folder tree from into to (created when missing).
inline void copyTree(const QString& from, const QString& to) {
  QDir().mkpath(to);
  const QDir source(from);
  for (const QString& name : source.entryList(QDir::Files))
    QFile::copy(source.filePath(name), to + '/' + name);
  for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    copyTree(source.filePath(name), to + '/' + name);
}

}  // namespace bench
