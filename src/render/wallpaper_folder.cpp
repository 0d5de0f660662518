#include "render/wallpaper_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/regular_file.h"
#include "platform/safe_file.h"

namespace cc {
namespace {

const QRegularExpression& ourName() {
  static const QRegularExpression re(
      QStringLiteral("^\\d{4}-\\d{2}_\\d{1,5}x\\d{1,5}_([1-9]\\d{0,8})\\.png$"));
  return re;
}

// Numbers run up to nine digits, then start again at 1.
constexpr int kLastNumber = 999'999'999;

// One picture of ours: its name and the file it was when it was written.
struct Listed {
  QString name;
  qulonglong inode = 0;
  qint64 size = 0;
};

// The folder locked against other runs while the list is read and written.
class FolderLock {
 public:
  explicit FolderLock(const QString& folder)
      : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // the lock goes with it
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

QString listPath(const QString& folder) {
  return QDir(folder).filePath(QString::fromLatin1(kWallpaperList));
}

std::vector<Listed> readList(const QString& folder) {
  std::vector<Listed> listed;
  QFile file(listPath(folder));
  if (!openRegular(file)) return listed;
  const QList<QByteArray> lines = file.read(1 << 20).split('\n');
  for (const QByteArray& line : lines) {
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 3) continue;
    Listed l{QFile::decodeName(fields[0]), fields[1].toULongLong(), fields[2].toLongLong()};
    // Only a name of our form, in this folder.
    if (wallpaperNumber(l.name) > 0) listed.push_back(l);
  }
  return listed;
}

bool writeList(const QString& folder, const std::vector<Listed>& listed) {
  QByteArray bytes;
  for (const Listed& l : listed)
    bytes += QFile::encodeName(l.name) + '\t' + QByteArray::number(l.inode) + '\t' +
             QByteArray::number(l.size) + '\n';
  return replaceFile(listPath(folder), bytes, false);
}

// The file at the name, when it is a plain file (not a link).
bool statPlain(const QString& path, struct stat& st) {
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

QString wallpaperFolder() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (!QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.local/share");
  return QDir::cleanPath(base + QStringLiteral("/calcanvas/wallpaper"));
}

QString wallpaperFileName(int year, int month, QSize size, int number) {
  return QStringLiteral("%1-%2_%3x%4_%5.png")
      .arg(year, 4, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(size.width())
      .arg(size.height())
      .arg(number);
}

int wallpaperNumber(const QString& fileName) {
  const QRegularExpressionMatch m = ourName().match(fileName);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString claimWallpaperName(const QString& folder, const QString& sibling, int year, int month,
                           QSize size) {
  const FolderLock lock(folder);
  std::vector<Listed> listed = readList(folder);
  int number = 0;
  for (const Listed& l : listed) number = std::max(number, wallpaperNumber(l.name));
  const QByteArray from = QFile::encodeName(sibling);
  // A hard link claims the name only when nobody has it; a name that is taken (a file of
  // the user's, a run beside this one) is passed over.
  for (int tries = 0; tries < 1000; ++tries) {
    number = number >= kLastNumber ? 1 : number + 1;
    const QString name = wallpaperFileName(year, month, size, number);
    const QString target = QDir(folder).filePath(name);
    if (::link(from.constData(), QFile::encodeName(target).constData()) != 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    ::unlink(from.constData());
    struct stat st {};
    if (statPlain(target, st)) {
      listed.push_back({name, static_cast<qulonglong>(st.st_ino), static_cast<qint64>(st.st_size)});
      writeList(folder, listed);  // unlisted, it stays for good: nothing is lost
    }
    return target;
  }
  return {};
}

void keepNewestWallpapers(const QString& folder, int keep) {
  if (QFileInfo(folder).isSymLink()) return;
  const FolderLock lock(folder);
  const std::vector<Listed> listed = readList(folder);
  // The pictures still there as they were written, oldest first.
  std::vector<Listed> present;
  for (const Listed& l : listed) {
    struct stat st {};
    if (statPlain(QDir(folder).filePath(l.name), st) &&
        static_cast<qulonglong>(st.st_ino) == l.inode && static_cast<qint64>(st.st_size) == l.size)
      present.push_back(l);
  }
  const std::size_t remove =
      present.size() > static_cast<std::size_t>(keep) ? present.size() - keep : 0;
  std::vector<Listed> kept;
  for (std::size_t i = 0; i < present.size(); ++i) {
    if (i < remove && QFile::remove(QDir(folder).filePath(present[i].name))) continue;
    kept.push_back(present[i]);
  }
  if (kept.size() != listed.size()) writeList(folder, kept);
}

}  // namespace cc
