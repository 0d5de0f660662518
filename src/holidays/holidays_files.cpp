/*
 * Shared file steps of the holidays command: checking the work folder, reading a calendar file
 * within limits, turning reader errors into exit codes and rewriting a data file. rewriteDataFile
 * reads the old content, hands it to the caller's maker and only then replaces the file. A refused
 * read or a failing maker therefore writes nothing. The helpers format dates and source names for
 * single lines of the events file.
 */
#include "holidays/holidays_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "holidays/holidays_options.h"
#include "platform/regular_file.h"
#include "platform/safe_file.h"

namespace cc {
namespace {

// A calendar file is read up to this size; an iCalendar file of decades of events is a
// few megabytes.
constexpr qint64 kMaxCalendarBytes = 64 << 20;

// Where a write of the file lands: the file itself or, for a symbolic link, the file it
// leads to (through further links), so the link stays a link. Empty for a loop of links.
QString pathWrittenThrough(const QString& path) {
  QString at = path;
  // At most 40 links are followed, and a longer chain is treated as a loop.
  // QFileInfo::symLinkTarget gives an absolute path, so relative links resolve from the link's own
  // folder.
  for (int hops = 0; hops < 40; ++hops) {
    const QFileInfo info(at);
    if (!info.isSymLink()) return at;
    at = info.symLinkTarget();
  }
  return {};
}

}  // namespace

Failure checkWorkDir(const WorkDir& dir) {
  // Only the DATA folder is required. The returned text names what is missing and is empty when
  // nothing is.
  const QString missing = missingWorkFolder(dir, {QStringLiteral("DATA")});
  if (missing.isEmpty()) return {};
  return {kHolidaysMissingFolder, missing};
}

Failure readCalendarFile(const QString& path, QByteArray& bytes) {
  QFile source(path);
  // Existence is checked first so a missing file gets its own message. openRegular reports through
  // special when the path is a FIFO, a device or the like, and such a file is refused instead of
  // read.
  if (!QFileInfo::exists(path))
    return {
        kHolidaysUnreadable,
        QCoreApplication::translate("calcanvas-holidays", "ファイルがありません: %1").arg(path)};
  bool special = false;
  if (!openRegular(source, &special))
    return {kHolidaysUnreadable,
            special ? QCoreApplication::translate(
                          "calcanvas-holidays",
                          "通常のファイルではありません（FIFO・デバイスなど）: %1")
                          .arg(path)
                    : QCoreApplication::translate("calcanvas-holidays", "ファイルを読めません: %1")
                          .arg(path)};
  // The size is checked after opening but before reading, so an oversized file is never loaded; 64
  // << 20 is 64 MB.
  if (source.size() > kMaxCalendarBytes)
    return {kHolidaysUnreadable,
            QCoreApplication::translate("calcanvas-holidays",
                                        "ファイルが大きすぎます（%1 MB まで）: %2")
                .arg(kMaxCalendarBytes >> 20)
                .arg(path)};
  bytes = source.readAll();
  // Checking error after readAll catches a read that fails partway, which would otherwise return
  // short content.
  if (source.error() != QFileDevice::NoError)
    return {
        kHolidaysUnreadable,
        QCoreApplication::translate("calcanvas-holidays", "ファイルを読めません: %1").arg(path)};
  return {};
}

Failure calendarFailure(const QString& file, CalendarError error, const QString& message) {
  // NoDate has its own exit code, while NotCalendar and TooMuchWork share kHolidaysNotCalendar;
  // either way the message is prefixed with the file name.
  switch (error) {
    case CalendarError::None:
      return {};
    case CalendarError::NoDate:
      return {kHolidaysNoDate, QStringLiteral("%1: %2").arg(file, message)};
    case CalendarError::NotCalendar:
    case CalendarError::TooMuchWork:
      break;
  }
  return {kHolidaysNotCalendar, QStringLiteral("%1: %2").arg(file, message)};
}

Failure rewriteDataFile(const WorkDir& dir, const QString& name, qint64 maxBytes,
                        const MakeContent& make) {
  // Reading and writing both go to the link's final target, so a symbolic link in the work folder
  // is kept and the file it leads to is rewritten.
  const QString target = pathWrittenThrough(dir.host(name));
  const auto refuse = [&](const QString& why) {
    return Failure{kHolidaysWriteFailed, QCoreApplication::translate(
                                             "calcanvas-holidays", "%1 %2（何も書きませんでした）")
                                             .arg(name, why)};
  };
  if (target.isEmpty())
    return refuse(QCoreApplication::translate("calcanvas-holidays", "のリンクが輪になっています"));
  QByteArray old;
  // A file that does not exist yet is no error: the maker gets empty old content.
  if (QFile file(target); QFileInfo::exists(target)) {
    bool special = false;
    if (!openRegular(file, &special))
      return refuse(special ? QCoreApplication::translate(
                                  "calcanvas-holidays",
                                  "は通常のファイルではありません（FIFO・デバイスなど）")
                            : QCoreApplication::translate("calcanvas-holidays", "を読めません"));
    // The same size limit applies to the old content before it is read.
    if (file.size() > maxBytes)
      return refuse(
          QCoreApplication::translate("calcanvas-holidays", "が大きすぎます（%1 MB まで）")
              .arg(maxBytes >> 20));
    old = file.readAll();
    if (file.error() != QFileDevice::NoError)
      return refuse(QCoreApplication::translate("calcanvas-holidays", "を読めません"));
  }
  QByteArray bytes;
  // A failure from the maker is returned as it is, and nothing is written.
  if (const Failure f = make(old, bytes)) return f;
  if (!replaceFile(target, bytes, true))
    return {kHolidaysWriteFailed,
            QCoreApplication::translate("calcanvas-holidays",
                                        "%1 に書き込めません（前のファイルはそのままです）")
                .arg(name)};
  return {};
}

QString dateText(const QDate& d) {
  // No zero padding, so 5 March 2024 is "2024/3/5", a form kDateField accepts.
  return QStringLiteral("%1/%2/%3").arg(d.year()).arg(d.month()).arg(d.day());
}

QString sourceNameOf(const QString& path) {
  // One line: a file name with a line break in it would split the line it stands on.
  QString name = QFileInfo(path).fileName();
  // Each CR or LF becomes one space.
  name.replace(QRegularExpression(QStringLiteral("[\\r\\n]")), QStringLiteral(" "));
  return name;
}

}  // namespace cc
