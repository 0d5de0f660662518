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
    InUse,     // a live holder has it: holder()
    Blocked,   // a folder with something in it stands at the lock's name (lockPath())
    Unmarked,  // the lock file cannot be made (TMP write-protected): nobody can mark it
  };

  // The process that holds the lock, as its lock file says.
  struct Holder {
    qint64 pid = 0;  // 0 when unknown
    QString host;    // the computer it runs on when that is another one, else empty
  };

  // Takes the lock TMP/calcanvas.lock of the folder. Whatever cannot be read as a live
  // holder's lock is taken over: a lock whose process has ended (on this computer, or before
  // it was restarted), and, while no process holds the lock file locked, one left empty or
  // holding garbage (a power cut) or written on another computer. A FIFO, a device, a
  // socket, a link or an empty folder at the lock's name is no lock and is removed; nothing
  // there but a regular file is ever opened, so nothing can block the claim.
  Claim claim(const QString& tmpHostPath);

  bool owned() const { return lock_ != nullptr; }
  // Whether claim() has run.
  bool tried() const { return !path_.isEmpty(); }
  // Who holds the lock when claim() found it in use.
  const Holder& holder() const { return holder_; }
  // The lock file's path, once claim() has run.
  const QString& lockPath() const { return path_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  Holder holder_;
  QString path_;
};

}  // namespace cc
