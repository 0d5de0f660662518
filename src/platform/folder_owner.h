// Owning a working folder: one window at a time works in it, marked by a lock file in TMP.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace cc {

class FolderOwner {
 public:
  enum class Claim {
    Owned,     // the lock is ours until this object goes
    InUse,     // a live process holds it
    Unmarked,  // the lock file cannot be made (TMP write-protected): nobody can mark it
  };

  // Takes the lock TMP/calcanvas.lock of the folder; a lock left by a process that has
  // ended is taken over.
  Claim claim(const QString& tmpHostPath);

  // The process holding the lock when claim() found it in use (0 when unknown).
  qint64 holder() const { return holder_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  qint64 holder_ = 0;
};

}  // namespace cc
