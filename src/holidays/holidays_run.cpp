#include "holidays/holidays_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "calendar/holiday_sets.h"
#include "files/file_ops.h"
#include "platform/command_console.h"
#include "platform/headless_studio.h"
#include "platform/safe_file.h"
#include "platform/studio.h"

namespace cc {
namespace {

// A calendar file is read up to this size; an iCalendar file of decades of events is a
// few megabytes.
constexpr qint64 kMaxCalendarBytes = 64 << 20;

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

const QRegularExpression kDatedTag(QStringLiteral("^ *\\d+/\\d+ *(,|$)"));

QString dateText(const QDate& d) {
  return QStringLiteral("%1/%2/%3").arg(d.year()).arg(d.month()).arg(d.day());
}

// The bytes of the calendar file, or why they cannot be read.
Failure readCalendarFile(const QString& path, QByteArray& bytes) {
  QFile source(path);
  if (!QFileInfo(path).isFile())
    return {
        kHolidaysUnreadable,
        QCoreApplication::translate("calcanvas-holidays", "ファイルがありません: %1").arg(path)};
  if (!source.open(QIODevice::ReadOnly))
    return {
        kHolidaysUnreadable,
        QCoreApplication::translate("calcanvas-holidays", "ファイルを読めません: %1").arg(path)};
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
  if (read.error == CalendarError::NotCalendar)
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

// Writes the days into the set, its heading naming the file they came from.
Failure writeSet(const WorkDir& dir, const HolidaysOptions& options, const DaysByMonth& days) {
  const QString name = holidaySetFile(static_cast<std::int16_t>(options.set));
  const QString target = dir.host(name);
  QByteArray old;
  if (QFile file(target); file.exists()) {
    if (!file.open(QIODevice::ReadOnly))
      return {kHolidaysWriteFailed,
              QCoreApplication::translate("calcanvas-holidays",
                                          "%1 を読めません（何も書きませんでした）")
                  .arg(name)};
    old = file.readAll();
  }
  // One line: a file name with a line break in it would split the heading.
  QString sourceName = QFileInfo(options.file).fileName();
  sourceName.replace(QRegularExpression(QStringLiteral("[\\r\\n]")), QStringLiteral(" "));
  const QString heading = QStringLiteral("追加休日%1：%2 から取り込んだ日（%3〜%4、%5 日）")
                              .arg(options.set)
                              .arg(sourceName, dateText(days.first()), dateText(days.last()))
                              .arg(days.dayCount());
  if (!replaceFile(target, importedSetBytes(old, heading, days), true))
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

QByteArray importedSetBytes(const QByteArray& old, const QString& heading,
                            const DaysByMonth& days) {
  const QList<QByteArray> lines = splitLines(old);
  QByteArray out = heading.toUtf8() + "\r\n";
  for (int m = 1; m <= 12; ++m)
    out += (m < lines.size() ? lines[m] : QString::number(m).toUtf8() + "月") + "\r\n";
  for (qsizetype i = 13; i < lines.size(); ++i)
    if (!kDatedTag.match(QString::fromUtf8(lines[i])).hasMatch()) out += lines[i] + "\r\n";
  days.forEach([&](int year, int month, const HolidayDays& d) {
    out += datedLine(year, month, d) + "\r\n";
  });
  return out;
}

int runHolidays(HolidaysCommand command, const HolidaysOptions& options, CommandConsole& console) {
  return command == HolidaysCommand::Import ? runImport(options, console)
                                            : runShow(options, console);
}

}  // namespace cc
