#include "holidays/holidays_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "calendar/holiday_sets.h"
#include "files/file_ops.h"
#include "platform/command_console.h"
#include "platform/headless_studio.h"
#include "platform/regular_file.h"
#include "platform/safe_file.h"
#include "platform/studio.h"

namespace cc {
namespace {

// A calendar file is read up to this size; an iCalendar file of decades of events is a
// few megabytes.
constexpr qint64 kMaxCalendarBytes = 64 << 20;
// A set file is rewritten up to this size; set 4 with every year of 1948-2200 is 40 KB.
constexpr qint64 kMaxSetBytes = 16 << 20;

Failure checkWorkDir(const WorkDir& dir) {
  const QString missing = missingWorkFolder(dir, {QStringLiteral("DATA")});
  if (missing.isEmpty()) return {};
  return {kHolidaysMissingFolder, missing};
}

// "2027/5,3,4,5": the tag, then the days.
QByteArray datedLine(int year, int month, const HolidayDays& days) {
  QByteArray line = QByteArray::number(year) + '/' + QByteArray::number(month);
  for (int d = 1; d <= 31; ++d)
    if (days.test(static_cast<std::size_t>(d))) line += ',' + QByteArray::number(d);
  return line;
}

const QRegularExpression kDatedTag(QStringLiteral("^ *(\\d+)/\\d+ *(,|$)"));

// The year of a dated line "YYYY/M,d,…"; nothing for a line of another kind. A year of
// more digits than a number holds is later than any.
std::optional<qint64> datedYear(const QByteArray& line) {
  const qsizetype comma = line.indexOf(',');
  const QRegularExpressionMatch m =
      kDatedTag.match(QString::fromUtf8(comma < 0 ? line : line.left(comma)));
  if (!m.hasMatch()) return std::nullopt;
  bool ok = false;
  const qint64 year = m.captured(1).toLongLong(&ok);
  return ok ? year : std::numeric_limits<qint64>::max();
}

// Where a write of the file lands: the file itself or, for a symbolic link, the file it
// leads to (through further links), so the link stays a link. Empty for a loop of links.
QString pathWrittenThrough(const QString& path) {
  QString at = path;
  for (int hops = 0; hops < 40; ++hops) {
    const QFileInfo info(at);
    if (!info.isSymLink()) return at;
    at = info.symLinkTarget();
  }
  return {};
}

QString dateText(const QDate& d) {
  return QStringLiteral("%1/%2/%3").arg(d.year()).arg(d.month()).arg(d.day());
}

// The bytes of the calendar file, or why they cannot be read. A FIFO or a device is not
// opened for reading: nothing would ever come from it, or never an end.
Failure readCalendarFile(const QString& path, QByteArray& bytes) {
  QFile source(path);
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
  if (source.size() > kMaxCalendarBytes)
    return {kHolidaysUnreadable,
            QCoreApplication::translate("calcanvas-holidays",
                                        "ファイルが大きすぎます（%1 MB まで）: %2")
                .arg(kMaxCalendarBytes >> 20)
                .arg(path)};
  bytes = source.readAll();
  if (source.error() != QFileDevice::NoError)
    return {
        kHolidaysUnreadable,
        QCoreApplication::translate("calcanvas-holidays", "ファイルを読めません: %1").arg(path)};
  return {};
}

// The days of the calendar file within the years asked for, or why there are none.
Failure readDays(const HolidaysOptions& options, const QByteArray& bytes, CalendarDays& read) {
  read = readCalendarDays(bytes, options.fromYear, options.toYear);
  if (read.error == CalendarError::NotCalendar || read.error == CalendarError::TooMuchWork)
    return {kHolidaysNotCalendar, QStringLiteral("%1: %2").arg(options.file, read.message)};
  if (read.error == CalendarError::NoDate)
    return {kHolidaysNoDate, QStringLiteral("%1: %2").arg(options.file, read.message)};
  if (read.days.empty())
    return {kHolidaysNoDays,
            QCoreApplication::translate("calcanvas-holidays",
                                        "%1 に %2〜%3 年の日がありません（何も書きませんでした）")
                .arg(options.file)
                .arg(options.fromYear)
                .arg(options.toYear)};
  return {};
}

// Writes the days into the set, its heading naming the file they came from. A set file
// that is a link is written where the link leads; one that is a FIFO or a device is not
// touched.
Failure writeSet(const WorkDir& dir, const HolidaysOptions& options, const DaysByMonth& days) {
  const QString name = holidaySetFile(static_cast<std::int16_t>(options.set));
  const QString target = pathWrittenThrough(dir.host(name));
  const auto refuse = [&](const QString& why) {
    return Failure{kHolidaysWriteFailed, QCoreApplication::translate(
                                             "calcanvas-holidays", "%1 %2（何も書きませんでした）")
                                             .arg(name, why)};
  };
  if (target.isEmpty())
    return refuse(QCoreApplication::translate("calcanvas-holidays", "のリンクが輪になっています"));
  QByteArray old;
  if (QFile file(target); QFileInfo::exists(target)) {
    bool special = false;
    if (!openRegular(file, &special))
      return refuse(special ? QCoreApplication::translate(
                                  "calcanvas-holidays",
                                  "は通常のファイルではありません（FIFO・デバイスなど）")
                            : QCoreApplication::translate("calcanvas-holidays", "を読めません"));
    if (file.size() > kMaxSetBytes)
      return refuse(
          QCoreApplication::translate("calcanvas-holidays", "が大きすぎます（%1 MB まで）")
              .arg(kMaxSetBytes >> 20));
    old = file.readAll();
    if (file.error() != QFileDevice::NoError)
      return refuse(QCoreApplication::translate("calcanvas-holidays", "を読めません"));
  }
  // One line: a file name with a line break in it would split the heading.
  QString sourceName = QFileInfo(options.file).fileName();
  sourceName.replace(QRegularExpression(QStringLiteral("[\\r\\n]")), QStringLiteral(" "));
  const QString heading = QStringLiteral("追加休日%1：%2 から取り込んだ日（%3〜%4、%5 日）")
                              .arg(options.set)
                              .arg(sourceName, dateText(days.first()), dateText(days.last()))
                              .arg(days.dayCount());
  if (!replaceFile(target, importedSetBytes(old, heading, days, options.fromYear, options.toYear),
                   true))
    return {kHolidaysWriteFailed,
            QCoreApplication::translate("calcanvas-holidays",
                                        "%1 に書き込めません（前のファイルはそのままです）")
                .arg(name)};
  return {};
}

int runImport(const HolidaysOptions& options, CommandConsole& console) {
  const WorkDir dir(options.dir.isEmpty() ? QStringLiteral(".") : options.dir);
  if (const Failure f = checkWorkDir(dir)) return console.report(f);
  QByteArray bytes;
  if (const Failure f = readCalendarFile(options.file, bytes)) return console.report(f);
  CalendarDays read;
  if (const Failure f = readDays(options, bytes, read)) return console.report(f);
  if (const Failure f = writeSet(dir, options, read.days)) return console.report(f);
  console.out(QCoreApplication::translate("calcanvas-holidays", "%1 に %2 日を書きました（%3〜%4）")
                  .arg(holidaySetFile(static_cast<std::int16_t>(options.set)))
                  .arg(read.days.dayCount())
                  .arg(dateText(read.days.first()), dateText(read.days.last())));
  return kHolidaysOk;
}

int runShow(const HolidaysOptions& options, CommandConsole& console) {
  const WorkDir dir(options.dir.isEmpty() ? QStringLiteral(".") : options.dir);
  if (const Failure f = checkWorkDir(dir)) return console.report(f);
  const auto n = static_cast<std::int16_t>(options.set);
  if (!QFileInfo(dir.host(holidaySetFile(n))).isFile())
    return console.report(
        {kHolidaysMissingFolder,
         QCoreApplication::translate("calcanvas-holidays", "組 %1 のファイルがありません: %2")
             .arg(n)
             .arg(holidaySetFile(n))});
  // The set files are read through a studio; nothing here shows or asks anything.
  NoPanel panel;
  CollectingDialogs dialogs;
  Studio studio(dialogs, panel, dir);
  for (std::int16_t m = 1; m <= 12; ++m)
    console.out(QString::fromLatin1(
        datedLine(options.fromYear, m, holidayDaysOf(studio, n, options.fromYear, m))));
  return kHolidaysOk;
}

}  // namespace

QByteArray importedSetBytes(const QByteArray& old, const QString& heading, const DaysByMonth& days,
                            int fromYear, int toYear) {
  const QList<QByteArray> lines = splitLines(old);
  QByteArray out = heading.toUtf8() + "\r\n";
  for (int m = 1; m <= 12; ++m)
    out += (m < lines.size() ? lines[m] : QString::number(m).toUtf8() + "月") + "\r\n";
  // Dated lines of other years stay, in date order with the imported ones.
  std::vector<std::pair<qint64, QByteArray>> dated;
  for (qsizetype i = 13; i < lines.size(); ++i) {
    const std::optional<qint64> year = datedYear(lines[i]);
    if (!year)
      out += lines[i] + "\r\n";
    else if (*year < fromYear || *year > toYear)
      dated.emplace_back(*year, lines[i]);
  }
  days.forEach([&](int year, int month, const HolidayDays& d) {
    dated.emplace_back(year, datedLine(year, month, d));
  });
  std::stable_sort(dated.begin(), dated.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [year, line] : dated) out += line + "\r\n";
  return out;
}

int runHolidays(HolidaysCommand command, const HolidaysOptions& options, CommandConsole& console) {
  return command == HolidaysCommand::Import ? runImport(options, console)
                                            : runShow(options, console);
}

}  // namespace cc
