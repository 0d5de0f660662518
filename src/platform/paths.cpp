/*
 * Maps backslash-separated names onto host paths under the working root, and reports which working
 * folders are missing.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

namespace cc {

QString WorkDir::host(const QString& systemName) const {
  QString name = systemName;
  // The separators are turned into slashes first, so that isAbsolutePath and cleanPath see host
  // paths.
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (QDir::isAbsolutePath(name)) return QDir::cleanPath(name);
  return QDir::cleanPath(root_ + QLatin1Char('/') + name);
}

QStringList WorkDir::missingFolders() const {
  QStringList missing;
  for (const char* folder : {"TMP", "DATA", "BMP"})
    if (!QFileInfo(host(QString::fromLatin1(folder))).isDir())
      missing << QString::fromLatin1(folder);
  return missing;
}

}  // namespace cc
