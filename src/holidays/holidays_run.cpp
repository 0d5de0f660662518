#include "holidays/holidays_run.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>

#include "calendar/holiday_sets.h"
#include "files/file_ops.h"
#include "platform/headless_studio.h"
#include "platform/safe_file.h"
#include "platform/studio.h"

namespace cc {
namespace {

// A calendar file is read up to this size; an iCalendar file of decades of events is a
// few megabytes.
constexpr qint64 kMaxCalendarBytes = 64 << 20;

void writeLine(std::FILE* stream, const QString& line) {
  const QByteArray bytes = line.toLocal8Bit() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

struct Failure {
  int code = kHolidaysOk;
  QString message;
};

Failure checkWorkDir(const WorkDir& dir) {
  if (!QFileInfo(dir.root()).isDir())
    return {kHolidaysMissingFolder, QStringLiteral("作業フォルダがありません: %1").arg(dir.root())};
  if (!QFileInfo(dir.host(QStringLiteral("DATA"))).isDir())
    return {kHolidaysMissingFolder,
            QStringLiteral("作業フォルダ %1 に DATA がありません").arg(dir.root())};
  return {};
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

int runImport(const HolidaysOptions& options, HolidaysConsole& console) {
  const auto fail = [&](int code, const QString& message) {
    console.error(message);
    return code;
  };
  const WorkDir dir(options.dir.isEmpty() ? QStringLiteral(".") : options.dir);
  if (const Failure f = checkWorkDir(dir); f.code != kHolidaysOk) return fail(f.code, f.message);

  QFile source(options.file);
  if (!QFileInfo(options.file).isFile())
    return fail(kHolidaysUnreadable, QStringLiteral("ファイルがありません: %1").arg(options.file));
  if (!source.open(QIODevice::ReadOnly))
    return fail(kHolidaysUnreadable, QStringLiteral("ファイルを読めません: %1").arg(options.file));
  if (source.size() > kMaxCalendarBytes)
    return fail(kHolidaysUnreadable, QStringLiteral("ファイルが大きすぎます（%1 MB まで）: %2")
                                         .arg(kMaxCalendarBytes >> 20)
                                         .arg(options.file));
  const QByteArray bytes = source.readAll();
  if (source.error() != QFileDevice::NoError)
    return fail(kHolidaysUnreadable, QStringLiteral("ファイルを読めません: %1").arg(options.file));

  const CalendarDays read = readCalendarDays(bytes, options.fromYear, options.toYear);
  if (read.error == CalendarError::NotCalendar)
    return fail(kHolidaysNotCalendar, QStringLiteral("%1: %2").arg(options.file, read.message));
  if (read.error == CalendarError::NoDate)
    return fail(kHolidaysNoDate, QStringLiteral("%1: %2").arg(options.file, read.message));
  if (read.days.empty())
    return fail(kHolidaysNoDays,
                QStringLiteral("%1 に %2〜%3 年の日がありません（何も書きませんでした）")
                    .arg(options.file)
                    .arg(options.fromYear)
                    .arg(options.toYear));

  const QString name = holidaySetFile(static_cast<std::int16_t>(options.set));
  const QString target = dir.host(name);
  QByteArray old;
  if (QFile file(target); file.exists()) {
    if (!file.open(QIODevice::ReadOnly))
      return fail(kHolidaysWriteFailed,
                  QStringLiteral("%1 を読めません（何も書きませんでした）").arg(name));
    old = file.readAll();
  }
  // One line: a file name with a line break in it would split the heading.
  QString sourceName = QFileInfo(options.file).fileName();
  sourceName.replace(QRegularExpression(QStringLiteral("[\\r\\n]")), QStringLiteral(" "));
  const QString heading =
      QStringLiteral("追加休日%1：%2 から取り込んだ日（%3〜%4、%5 日）")
          .arg(options.set)
          .arg(sourceName, dateText(read.days.first()), dateText(read.days.last()))
          .arg(read.days.dayCount());
  if (!replaceFile(target, importedSetBytes(old, heading, read.days), true))
    return fail(kHolidaysWriteFailed,
                QStringLiteral("%1 に書き込めません（前のファイルはそのままです）").arg(name));
  console.out(QStringLiteral("%1 に %2 日を書きました（%3〜%4）")
                  .arg(name)
                  .arg(read.days.dayCount())
                  .arg(dateText(read.days.first()), dateText(read.days.last())));
  return kHolidaysOk;
}

int runShow(const HolidaysOptions& options, HolidaysConsole& console) {
  const auto fail = [&](int code, const QString& message) {
    console.error(message);
    return code;
  };
  const WorkDir dir(options.dir.isEmpty() ? QStringLiteral(".") : options.dir);
  if (const Failure f = checkWorkDir(dir); f.code != kHolidaysOk) return fail(f.code, f.message);
  const auto n = static_cast<std::int16_t>(options.set);
  if (!QFileInfo(dir.host(holidaySetFile(n))).isFile())
    return fail(kHolidaysMissingFolder,
                QStringLiteral("組 %1 のファイルがありません: %2").arg(n).arg(holidaySetFile(n)));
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

void StdHolidaysConsole::out(const QString& line) {
  writeLine(stdout, line);
}

void StdHolidaysConsole::error(const QString& line) {
  writeLine(stderr, QStringLiteral("calcanvas-holidays: ") + line);
}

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

int runHolidays(HolidaysCommand command, const HolidaysOptions& options, HolidaysConsole& console) {
  return command == HolidaysCommand::Import ? runImport(options, console)
                                            : runShow(options, console);
}

}  // namespace cc
