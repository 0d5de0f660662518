#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cc {

bool openRegular(QFile& file, bool* special) {
  if (special) *special = false;
  // Opened without waiting (a FIFO without a writer would block the open itself), checked
  // on the open descriptor, then switched back to ordinary reads.
  const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                        O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (special) *special = !S_ISDIR(st.st_mode);
    ::close(fd);
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

bool isSpecialFile(const QString& hostPath) {
  struct stat st {};
  return ::stat(QFile::encodeName(hostPath).constData(), &st) == 0 && !S_ISREG(st.st_mode) &&
         !S_ISDIR(st.st_mode);
}

QString specialFileMessage(const QString& hostPath) {
  return QStringLiteral(
             "%1 は通常のファイルではありません（FIFO・デバイス・ソケットなど）。"
             "画像やデータとしては読みません。")
      .arg(hostPath);
}

}  // namespace cc
