#include "render/wallpaper_folder.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <vector>

namespace cc {
namespace {

const QRegularExpression& ourName() {
  static const QRegularExpression re(
      QStringLiteral("^\\d{4}-\\d{2}_\\d{1,5}x\\d{1,5}_([1-9]\\d{0,8})\\.png$"));
  return re;
}

int highestNumber(const QString& folder) {
  int highest = 0;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    highest = std::max(highest, wallpaperNumber(name));
  return highest;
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
  const QByteArray from = QFile::encodeName(sibling);
  // A hard link claims the name only when nobody has it; a few tries cover runs that claim
  // the same number at the same moment.
  for (int number = highestNumber(folder) + 1, tries = 0; tries < 100; ++number, ++tries) {
    const QString target = QDir(folder).filePath(wallpaperFileName(year, month, size, number));
    if (::link(from.constData(), QFile::encodeName(target).constData()) == 0) {
      ::unlink(from.constData());
      return target;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

void keepNewestWallpapers(const QString& folder, int keep) {
  std::vector<std::pair<int, QString>> ours;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    if (const int n = wallpaperNumber(name); n > 0) ours.emplace_back(n, name);
  if (static_cast<int>(ours.size()) <= keep) return;
  std::sort(ours.begin(), ours.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = static_cast<std::size_t>(keep); i < ours.size(); ++i)
    QFile::remove(QDir(folder).filePath(ours[i].second));
}

}  // namespace cc
