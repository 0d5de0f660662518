#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>

namespace cc {

SiblingWriter::SiblingWriter(QString hostPath)
    : target_(std::move(hostPath)), sibling_(target_ + kSiblingSuffix) {
  const QByteArray name = QFile::encodeName(sibling_);
  // The new file keeps the permissions of the one it replaces.
  struct stat old {};
  const mode_t mode =
      ::stat(QFile::encodeName(target_).constData(), &old) == 0 ? (old.st_mode & 07777) : 0666;
  fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  ok_ = fd_ >= 0;
}

SiblingWriter::~SiblingWriter() {
  discard();
}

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
  if (!ok_ || (flushToDisk && ::fdatasync(fd_) != 0)) {
    discard();
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 || ::rename(QFile::encodeName(sibling_).constData(),
                                   QFile::encodeName(target_).constData()) != 0) {
    ::unlink(QFile::encodeName(sibling_).constData());
    ok_ = false;
    return false;
  }
  ok_ = false;  // done: nothing more goes to this file
  return true;
}

bool replaceFile(const QString& hostPath, const QByteArray& bytes, bool flushToDisk) {
  SiblingWriter writer(hostPath);
  writer.write(bytes.constData(), bytes.size());
  return writer.commit(flushToDisk);
}

}  // namespace cc
