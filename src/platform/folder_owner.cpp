#include "platform/folder_owner.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <ctime>

namespace cc {
namespace {

// Claims are tried again this often when what stood in the way went (another program may be
// claiming the folder at the same moment).
constexpr int kAttempts = 4;
// A lock file a holder has only just made may not hold its lines yet.
constexpr qint64 kWritingSeconds = 10;
// More than a lock's lines ever take.
constexpr qint64 kLockBytes = 4096;

enum class Found { Nothing, File, Folder, Other };

// What stands at the path, links not followed.
Found foundAt(const QByteArray& path) {
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0) return errno == ENOENT ? Found::Nothing : Found::Other;
  if (S_ISREG(st.st_mode)) return Found::File;
  if (S_ISDIR(st.st_mode)) return Found::Folder;
  return Found::Other;
}

// The holder a lock file names: QLockFile writes its process, program, computer and the
// computer's id on lines of their own. None when the lines are not a lock's.
struct Written {
  bool readable = false;
  FolderOwner::Holder holder;
};

Written writtenHolder(const QByteArray& bytes) {
  const QList<QByteArray> lines = bytes.split('\n');
  Written w;
  bool number = false;
  w.holder.pid = lines.value(0).toLongLong(&number);
  w.readable = number && w.holder.pid > 0 && lines.size() >= 3;
  if (!w.readable) return {};
  const QString host = QString::fromUtf8(lines.value(2));
  const QByteArray id = lines.value(3);
  const bool here = !id.isEmpty() ? id == QSysInfo::machineUniqueId()
                                  : host.isEmpty() || host == QSysInfo::machineHostName();
  if (!here) w.holder.host = host.isEmpty() ? QString::fromLatin1(id) : host;
  return w;
}

enum class Verdict {
  Live,     // a holder has it
  Cleared,  // it was stale and is gone, or something else stands there now: look again
};

// Looks at a lock file QLockFile found held. Every QLockFile holder keeps its lock file
// locked (flock) from just after making it until it lets it go, and writes its lines after
// locking it: a lock file nobody has locked is stale whatever it says, unless it names no
// holder and was just made (its holder may be between making and locking it). A stale lock
// is removed, unless another file has taken its name meanwhile. Where the file system has no
// such locks, only a lock that names no holder and was not just made is stale.
Verdict judge(const QByteArray& path, FolderOwner::Holder& holder) {
  const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ELOOP ? Verdict::Cleared : Verdict::Live;
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    return Verdict::Cleared;  // no longer a file: what stands there is looked at again
  }
  QByteArray bytes(kLockBytes, '\0');
  const ssize_t n = ::pread(fd, bytes.data(), kLockBytes, 0);
  bytes.truncate(n > 0 ? n : 0);
  const Written written = writtenHolder(bytes);
  holder = written.holder;
  const bool old = std::time(nullptr) - opened.st_mtim.tv_sec > kWritingSeconds;
  bool stale = false;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
    stale = written.readable || old;
  else if (errno != EWOULDBLOCK)
    stale = !written.readable && old;
  Verdict verdict = Verdict::Live;
  if (stale) {
    struct stat there {};
    const bool same = ::lstat(path.constData(), &there) == 0 && there.st_ino == opened.st_ino &&
                      there.st_dev == opened.st_dev;
    verdict = same && ::unlink(path.constData()) != 0 && errno != ENOENT ? Verdict::Live
                                                                         : Verdict::Cleared;
  }
  ::close(fd);
  return verdict;
}

}  // namespace

FolderOwner::Claim FolderOwner::claim(const QString& tmpHostPath) {
  path_ = QDir(tmpHostPath).filePath(QStringLiteral("calcanvas.lock"));
  const QByteArray path = QFile::encodeName(path_);
  holder_ = {};
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // Only a regular file can be a lock: QLockFile would open anything else to read it (and
    // wait for ever on a FIFO). A folder is removed only when empty.
    const Found found = foundAt(path);
    if (found == Found::Folder) {
      if (::rmdir(path.constData()) != 0 && errno != ENOENT) return Claim::Blocked;
      continue;
    }
    if (found == Found::Other) {
      if (::unlink(path.constData()) != 0 && errno != ENOENT) return Claim::Unmarked;
      continue;
    }
    // QLockFile takes "<lock>.rmlock" the same way before it removes a stale lock.
    const QByteArray removing = path + ".rmlock";
    if (foundAt(removing) == Found::Other) ::unlink(removing.constData());
    lock_ = std::make_unique<QLockFile>(path_);
    // Held as long as the window is open, so age says nothing: only a lock whose process has
    // ended is stale, as QLockFile finds for a holder on this computer.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return Claim::Owned;
    const QLockFile::LockError error = lock_->error();
    lock_.reset();
    if (error != QLockFile::LockFailedError) return Claim::Unmarked;
    if (judge(path, holder_) == Verdict::Live) return Claim::InUse;
  }
  return Claim::InUse;
}

}  // namespace cc
