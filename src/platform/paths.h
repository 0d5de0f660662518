// The working directory and the mapping of backslash-separated system names onto it.
#pragma once

#include <QString>
#include <QStringList>

namespace cc {

class WorkDir {
 public:
  explicit WorkDir(QString root) : root_(std::move(root)) {}

  const QString& root() const { return root_; }

  // "TMP\VALK10.TXT" -> "<root>/TMP/VALK10.TXT". A name that is already absolute (a
  // picture chosen in the browser, stored as "folder\file") keeps its own folder.
  QString host(const QString& systemName) const;

  // Which of TMP, DATA and BMP are missing, in that order.
  QStringList missingFolders() const;

 private:
  QString root_;
};

}  // namespace cc
