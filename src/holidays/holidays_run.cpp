#include "holidays/holidays_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "calendar/holiday_sets.h"
#include "files/file_ops.h"
#include "holidays/events_run.h"
#include "holidays/holidays_files.h"
#include "platform/command_console.h"
#include "platform/headless_studio.h"
#include "platform/studio.h"

namespace cc {
namespace {

// A set file is rewritten up to this size; set 4 with every year of 1948-2200 is 40 KB.
constexpr qint64 kMaxSetBytes = 16 << 20;
// A heading that grows with every --add and remove keeps its first part and its newest
// within about this many characters.
constexpr qsizetype kMaxHeading = 400;
const QString kHeadingJoin = QStringLiteral(" ／ ");

// "2027/5,3,4,5": the tag, then the days.
QByteArray datedLine(int year, int month, const HolidayDays& days) {
  QByteArray line = QByteArray::number(year) + '/' + QByteArray::number(month);
  for (int d = 1; d <= 31; ++d)
    if (days.test(static_cast<std::size_t>(d))) line += ',' + QByteArray::number(d);
  return line;
}

const QRegularExpression kDatedTag(QStringLiteral("^ *(\\d+)/(\\d+) *(,|$)"));

// The year and month of a dated line "YYYY/M,d,…"; nothing for a line of another kind. A
// number of more digits than a number holds is later than any.
std::optional<std::pair<qint64, qint64>> datedTag(const QByteArray& line) {
  const qsizetype comma = line.indexOf(',');
  const QRegularExpressionMatch m =
      kDatedTag.match(QString::fromUtf8(comma < 0 ? line : line.left(comma)));
  if (!m.hasMatch()) return std::nullopt;
  const auto number = [&](int i) {
    bool ok = false;
    const qint64 n = m.captured(i).toLongLong(&ok);
    return ok ? n : std::numeric_limits<qint64>::max();
  };
  return std::make_pair(number(1), number(2));
}

// The dated lines of the years of a set file.
int datedLinesIn(const QByteArray& set, int fromYear, int toYear) {
  const QList<QByteArray> lines = splitLines(set);
  int n = 0;
  for (qsizetype i = 13; i < lines.size(); ++i)
    if (const auto tag = datedTag(lines[i]); tag && tag->first >= fromYear && tag->first <= toYear)
      ++n;
  return n;
}

// The heading of set n made of the old one's description with `part` after it; earlier
// parts that start as `same` does are taken out, so doing the same again says it once.
QString headingWith(const QByteArray& oldSet, int n, const QString& part, const QString& same) {
  const QString prefix = QStringLiteral("追加休日%1：").arg(n);
  QString old = QString::fromUtf8(splitLines(oldSet).value(0));
  if (old.startsWith(prefix)) old.remove(0, prefix.size());
  QStringList parts = old.split(kHeadingJoin, Qt::SkipEmptyParts);
  parts.removeIf([&](const QString& p) { return p.startsWith(same); });
  parts << part;
  while (parts.size() > 2 && parts.join(kHeadingJoin).size() > kMaxHeading) parts.removeAt(1);
  return prefix + parts.join(kHeadingJoin);
}

// The days of the calendar file within the years asked for, or why there are none.
Failure readDays(const HolidaysOptions& options, const QByteArray& bytes, CalendarDays& read) {
  read = readCalendarDays(bytes, options.fromYear, options.toYear);
  if (const Failure f = calendarFailure(options.file, read.error, read.message)) return f;
  if (read.days.empty())
    return {kHolidaysNoDays,
            QCoreApplication::translate("calcanvas-holidays",
                                        "%1 に %2〜%3 年の日がありません（何も書きませんでした）")
                .arg(options.file)
                .arg(options.fromYear)
                .arg(options.toYear)};
  return {};
}

// Writes the days into the set, its heading naming the file they came from (and, with
// --add, what the set held before).
Failure writeSet(const WorkDir& dir, const HolidaysOptions& options, const DaysByMonth& days) {
  const QString name = holidaySetFile(static_cast<std::int16_t>(options.set));
  const QString source = sourceNameOf(options.file);
  const QString span = QStringLiteral("%1〜%2").arg(dateText(days.first()), dateText(days.last()));
  return rewriteDataFile(dir, name, kMaxSetBytes, [&](const QByteArray& old, QByteArray& bytes) {
    const QString heading = options.add
                                ? headingWith(old, options.set,
                                              QStringLiteral("%1 から足した日（%2、%3 日）")
                                                  .arg(source, span)
                                                  .arg(days.dayCount()),
                                              source + QStringLiteral(" から足した日（"))
                                : QStringLiteral("追加休日%1：%2 から取り込んだ日（%3、%4 日）")
                                      .arg(options.set)
                                      .arg(source, span)
                                      .arg(days.dayCount());
    bytes = importedSetBytes(old, heading, days, options.fromYear, options.toYear, options.add);
    return Failure{};
  });
}

int runImport(const HolidaysOptions& options, CommandConsole& console) {
  const WorkDir dir(options.dir.isEmpty() ? QStringLiteral(".") : options.dir);
  if (const Failure f = checkWorkDir(dir)) return console.report(f);
  QByteArray bytes;
  if (const Failure f = readCalendarFile(options.file, bytes)) return console.report(f);
  CalendarDays read;
  if (const Failure f = readDays(options, bytes, read)) return console.report(f);
  if (const Failure f = writeSet(dir, options, read.days)) return console.report(f);
  const QString name = holidaySetFile(static_cast<std::int16_t>(options.set));
  console.out(
      (options.add
           ? QCoreApplication::translate("calcanvas-holidays", "%1 に %2 日を足しました（%3〜%4）")
           : QCoreApplication::translate("calcanvas-holidays", "%1 に %2 日を書きました（%3〜%4）"))
          .arg(name)
          .arg(read.days.dayCount())
          .arg(dateText(read.days.first()), dateText(read.days.last())));
  return kHolidaysOk;
}

// The set file of a show or a remove, which must be there.
Failure checkSetFile(const WorkDir& dir, std::int16_t n) {
  if (QFileInfo(dir.host(holidaySetFile(n))).isFile()) return {};
  return {kHolidaysMissingFolder,
          QCoreApplication::translate("calcanvas-holidays", "組 %1 のファイルがありません: %2")
              .arg(n)
              .arg(holidaySetFile(n))};
}

int runShow(const HolidaysOptions& options, CommandConsole& console) {
  const WorkDir dir(options.dir.isEmpty() ? QStringLiteral(".") : options.dir);
  if (const Failure f = checkWorkDir(dir)) return console.report(f);
  const auto n = static_cast<std::int16_t>(options.set);
  if (const Failure f = checkSetFile(dir, n)) return console.report(f);
  // The set files are read through a studio; nothing here shows or asks anything.
  NoPanel panel;
  CollectingDialogs dialogs;
  Studio studio(dialogs, panel, dir);
  for (std::int16_t m = 1; m <= 12; ++m)
    console.out(QString::fromLatin1(
        datedLine(options.fromYear, m, holidayDaysOf(studio, n, options.fromYear, m))));
  return kHolidaysOk;
}

// Takes the dated lines of the years out of the set; its month lines and other lines stay.
int runRemove(const HolidaysOptions& options, CommandConsole& console) {
  const WorkDir dir(options.dir.isEmpty() ? QStringLiteral(".") : options.dir);
  if (const Failure f = checkWorkDir(dir)) return console.report(f);
  const auto n = static_cast<std::int16_t>(options.set);
  if (const Failure f = checkSetFile(dir, n)) return console.report(f);
  const QString name = holidaySetFile(n);
  const QString years = QStringLiteral("%1〜%2").arg(options.fromYear).arg(options.toYear);
  int removed = 0;
  const Failure f =
      rewriteDataFile(dir, name, kMaxSetBytes, [&](const QByteArray& old, QByteArray& bytes) {
        removed = datedLinesIn(old, options.fromYear, options.toYear);
        if (removed == 0)
          return Failure{kHolidaysNoDays, QCoreApplication::translate(
                                              "calcanvas-holidays",
                                              "%1 に %2〜%3 年の日付つきの行がありません（何も"
                                              "書きませんでした）")
                                              .arg(name)
                                              .arg(options.fromYear)
                                              .arg(options.toYear)};
        const QString heading =
            headingWith(old, n, QStringLiteral("%1 年の日付つきの行を除いた").arg(years),
                        QStringLiteral("%1 年の").arg(years));
        bytes = importedSetBytes(old, heading, DaysByMonth(), options.fromYear, options.toYear);
        return Failure{};
      });
  if (f) return console.report(f);
  console.out(QCoreApplication::translate("calcanvas-holidays",
                                          "%1 から %2〜%3 年の日付つきの行を %4 行除きました")
                  .arg(name)
                  .arg(options.fromYear)
                  .arg(options.toYear)
                  .arg(removed));
  return kHolidaysOk;
}

}  // namespace

QByteArray importedSetBytes(const QByteArray& old, const QString& heading, const DaysByMonth& days,
                            int fromYear, int toYear, bool add) {
  const QList<QByteArray> lines = splitLines(old);
  QByteArray out = heading.toUtf8() + "\r\n";
  for (int m = 1; m <= 12; ++m)
    out += (m < lines.size() ? lines[m] : QString::number(m).toUtf8() + "月") + "\r\n";
  // The imported days by year and month; with `add`, the days of the dated lines of those
  // months join them.
  std::map<std::pair<qint64, qint64>, HolidayDays> months;
  days.forEach([&](int year, int month, const HolidayDays& d) { months[{year, month}] = d; });
  // Dated lines that stay, in the order of their years (and, with `add`, months) with the
  // imported ones.
  std::vector<std::pair<std::pair<qint64, qint64>, QByteArray>> dated;
  for (qsizetype i = 13; i < lines.size(); ++i) {
    const std::optional<std::pair<qint64, qint64>> tag = datedTag(lines[i]);
    if (!tag) {
      out += lines[i] + "\r\n";
    } else if (add) {
      if (const auto it = months.find(*tag); it != months.end())
        it->second |= holidayDaysOfLine(QString::fromUtf8(lines[i]));
      else
        dated.emplace_back(*tag, lines[i]);
    } else if (tag->first < fromYear || tag->first > toYear) {
      dated.emplace_back(std::make_pair(tag->first, qint64{0}), lines[i]);
    }
  }
  for (const auto& [key, d] : months) {
    const auto year = static_cast<int>(key.first), month = static_cast<int>(key.second);
    dated.emplace_back(std::make_pair(key.first, add ? key.second : 0), datedLine(year, month, d));
  }
  std::stable_sort(dated.begin(), dated.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [key, line] : dated) out += line + "\r\n";
  return out;
}

int runHolidays(HolidaysCommand command, const HolidaysOptions& options, CommandConsole& console) {
  switch (command) {
    case HolidaysCommand::Import:
      return options.events ? runImportEvents(options, console) : runImport(options, console);
    case HolidaysCommand::Remove:
      return runRemove(options, console);
    case HolidaysCommand::Events:
      return runListEvents(options, console);
    default:
      return runShow(options, console);
  }
}

}  // namespace cc
