/*
 * Implements replacing a file through its sibling. The constructor opens the sibling with the
 * target's permission bits, and write loops until every byte is out or a write fails. commitWith
 * optionally flushes, then closes the sibling and hands it to a placing function, unlinking it on
 * any failure; commit places it by rename over the target. fd_ and ok_ carry the state between
 * calls: once ok_ is false, write does nothing and commit fails. moveNoReplace and
 * removeDeadSiblings work with the same sibling names.
 */
#include "platform/safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>

namespace cc {

// sibling_ is built from target_, which depends on target_ being declared before sibling_, as it
// is.
SiblingWriter::SiblingWriter(QString hostPath)
    : target_(std::move(hostPath)), sibling_(siblingPathOf(target_)) {
  const QByteArray name = QFile::encodeName(sibling_);
  // The new file keeps the permissions of the one it replaces.
  struct stat old {};
  // Copies only the permission, setuid, setgid and sticky bits; with no target yet it asks for
  // 0666, which the umask reduces. O_TRUNC empties a sibling this same process left.
  const mode_t mode =
      ::stat(QFile::encodeName(target_).constData(), &old) == 0 ? (old.st_mode & 07777) : 0666;
  fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  // A failed open leaves ok_ false, so write and commit then fail without touching the target.
  ok_ = fd_ >= 0;
}

SiblingWriter::~SiblingWriter() {
  discard();
}

// Closes and unlinks only while the descriptor is still open. After commitWith has taken the
// descriptor, the destructor leaves the placed file alone.
void SiblingWriter::discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
    ::unlink(QFile::encodeName(sibling_).constData());
  }
  ok_ = false;
}

bool SiblingWriter::write(const char* data, qint64 size) {
  while (ok_ && size > 0) {
    // A short write advances data and size and loops again; EINTR retries the same bytes; zero or
    // any other error stops writing for good.
    const ssize_t n = ::write(fd_, data, static_cast<size_t>(size));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok_ = false;
      break;
    }
    data += n;
    size -= n;
  }
  return ok_;
}

bool SiblingWriter::commit(bool flushToDisk) {
  return commitWith(flushToDisk, [this](const QString& sibling) {
    return ::rename(QFile::encodeName(sibling).constData(),
                    QFile::encodeName(target_).constData()) == 0;
  });
}

bool SiblingWriter::commitWith(bool flushToDisk, const std::function<bool(const QString&)>& place) {
  // A failed write or a failed fdatasync removes the sibling before anything is placed.
  if (!ok_ || (flushToDisk && ::fdatasync(fd_) != 0)) {
    discard();
    return false;
  }
  const int fd = fd_;
  // fd_ is cleared before the close, so the destructor's discard neither closes nor unlinks a
  // second time.
  fd_ = -1;
  ok_ = false;  // done: nothing more goes to this file
  if (::close(fd) != 0 || !place(sibling_)) {
    // errno is saved across the unlink, so the caller sees why the close or the placing failed.
    const int error = errno;
    ::unlink(QFile::encodeName(sibling_).constData());
    errno = error;
    return false;
  }
  return true;
}

bool replaceFile(const QString& hostPath, const QByteArray& bytes, bool flushToDisk) {
  SiblingWriter writer(hostPath);
  // The result of write is not checked here: a failed write leaves ok_ false, and commit then
  // reports it.
  writer.write(bytes.constData(), bytes.size());
  return writer.commit(flushToDisk);
}

QString siblingPathOf(const QString& hostPath) {
  const QFileInfo info(hostPath);
  // For example, "/a/b/rec.txt" written by process 4242 gives "/a/b/.rec.txt.calcanvas-4242.part".
  return info.path() + QStringLiteral("/.") + info.fileName() +
         QStringLiteral(".calcanvas-%1.part").arg(::getpid());
}

bool moveNoReplace(const QString& from, const QString& to) {
  const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
  // With RENAME_NOREPLACE the rename fails with EEXIST when `to` exists, leaving both names as
  // they were.
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
      0)
    return true;
  // EINVAL or ENOSYS means the file system or kernel lacks the flag; any other errno is returned
  // as the failure.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a hard link fails the same way when the
  // name is taken, and the sibling's own name goes after it.
  if (::link(source.constData(), target.constData()) != 0) return false;
  ::unlink(source.constData());
  return true;
}

void removeDeadSiblings(const QString& folderHostPath) {
  // ".<name>.calcanvas-<pid>.part", and the renderer's older ".calcanvas-render-<pid>-<i>.part".
  static const QRegularExpression kOurs(
      QStringLiteral("^\\.(?:.+\\.calcanvas-(\\d+)|calcanvas-render-(\\d+)-\\d+)\\.part$"));
  const QDir dir(folderHostPath);
  const QStringList names =
      dir.entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : names) {
    // Capture 1 holds the pid in the current naming, capture 2 the pid in the renderer's older
    // naming.
    const QRegularExpressionMatch m = kOurs.match(name);
    if (!m.hasMatch()) continue;
    bool number = false;
    const qint64 pid =
        (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toLongLong(&number);
    // Rejecting 0, negatives and values past INT32_MAX keeps kill from targeting process groups or
    // a truncated pid.
    if (!number || pid <= 0 || pid > INT32_MAX) continue;
    const bool gone =
        pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
    if (gone) QFile::remove(dir.filePath(name));
  }
}

}  // namespace cc
