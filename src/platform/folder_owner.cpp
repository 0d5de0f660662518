#include "platform/folder_owner.h"

#include <QDir>

namespace cc {

FolderOwner::Claim FolderOwner::claim(const QString& tmpHostPath) {
  lock_ = std::make_unique<QLockFile>(QDir(tmpHostPath).filePath(QStringLiteral("calcanvas.lock")));
  // Held as long as the window is open, so age says nothing: only a lock whose process has
  // ended is stale.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) return Claim::Owned;
  const QLockFile::LockError error = lock_->error();
  if (error == QLockFile::LockFailedError) {
    QString host, application;
    if (!lock_->getLockInfo(&holder_, &host, &application)) holder_ = 0;
    lock_.reset();
    return Claim::InUse;
  }
  lock_.reset();
  return Claim::Unmarked;
}

}  // namespace cc
