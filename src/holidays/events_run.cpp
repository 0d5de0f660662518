/*
 * Merges a calendar file's events into the events file and lists the events of a year.
 * runImportEvents checks the work folder, reads and parses the calendar file, then passes a maker
 * to rewriteDataFile, so the old file is read, merged and replaced in one pass. A failure at any
 * of these steps writes nothing. importedEventsBytes sorts the old lines into those of no import
 * and one group per import, marked by source lines. It then replaces or extends this source's
 * group, sorts that group by date key and writes everything back under a fresh heading with the
 * event count.
 */
#include "holidays/events_run.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "files/file_ops.h"
#include "holidays/calendar_file.h"
#include "holidays/holidays_files.h"

namespace cc {
namespace {

// The file names a heading lists, in about this many characters.
constexpr qsizetype kMaxHeadingNames = 200;

// The lines of one import in the events file.
struct Source {
  QString name;
  QList<QByteArray> lines;
};

// The index of the import of that name, a new one at the end when there is none.
std::size_t sourceIndex(std::vector<Source>& sources, const QString& name) {
  // The search is linear and names must match exactly, so the order in which names first appear
  // fixes the order in which imports are written.
  for (std::size_t i = 0; i < sources.size(); ++i)
    if (sources[i].name == name) return i;
  sources.push_back({name, {}});
  return sources.size() - 1;
}

// Yearly events first, by day; then dated ones by date.
using DateKey = std::tuple<int, int, int, int>;
DateKey keyOf(const EventLine& e) {
  // The leading 0 or 1 puts every yearly event before every dated one; for yearly events the year
  // is left out of the key.
  return e.repeat == EventRepeat::Yearly ? DateKey{0, 0, e.month, e.day}
                                         : DateKey{1, e.year, e.month, e.day};
}

// "予定（12 件）：家族.vcf、店.ics から取り込んだもの".
QString eventsHeading(int count, bool ownLines, const std::vector<Source>& sources) {
  QString names;
  for (const Source& s : sources) {
    // The first name always goes in, whatever its length. After that, a name that would take the
    // list past kMaxHeadingNames ends it with "、ほか", and the remaining names are left out.
    if (!names.isEmpty() && names.size() + s.name.size() > kMaxHeadingNames) {
      names += QStringLiteral("、ほか");
      break;
    }
    names += (names.isEmpty() ? QString() : QStringLiteral("、")) + s.name;
  }
  // With no imports, the heading gives only the count.
  if (names.isEmpty()) return QStringLiteral("予定（%1 件）").arg(count);
  return (ownLines ? QStringLiteral("予定（%1 件）：手で書いたものと %2 から取り込んだもの")
                   : QStringLiteral("予定（%1 件）：%2 から取り込んだもの"))
      .arg(count)
      .arg(names);
}

// The events of the calendar file, or why there are none to write.
Failure readEvents(const HolidaysOptions& options, const QByteArray& bytes, CalendarEvents& read) {
  // A read error becomes the command's failure through calendarFailure. An empty result is also a
  // failure, so nothing is written.
  read = readCalendarEvents(bytes, options.fromYear, options.toYear);
  if (const Failure f = calendarFailure(options.file, read.error, read.message)) return f;
  if (!read.events.empty()) return {};
  // Birthdays from an address book are not limited to the years, so this message says no card has
  // a BDAY instead of naming the years.
  if (read.kind == CalendarKind::VCard)
    return {kHolidaysNoDays, QCoreApplication::translate("calcanvas-holidays",
                                                         "%1 に誕生日（BDAY）のあるカードが"
                                                         "ありません（何も書きませんでした）")
                                 .arg(options.file)};
  return {kHolidaysNoDays,
          QCoreApplication::translate("calcanvas-holidays",
                                      "%1 に %2〜%3 年の予定がありません（何も書きませんでした）")
              .arg(options.file)
              .arg(options.fromYear)
              .arg(options.toYear)};
}

}  // namespace

QByteArray importedEventsBytes(const QByteArray& old, const QString& source,
                               const std::vector<EventLine>& events, int fromYear, int toYear,
                               bool add, AddedEvents* added) {
  const QList<QByteArray> lines = splitLines(old);
  QList<QByteArray> own;  // lines of no import
  std::vector<Source> sources;
  std::optional<std::size_t> at;  // the import whose lines these are
  // A first line that is an event (a file begun by hand without a heading) is kept.
  if (!lines.isEmpty() && eventLineOf(lines[0])) own << lines[0];
  for (qsizetype i = 1; i < lines.size(); ++i) {
    // A source line switches which group the following lines go to. An empty name, "[]", switches
    // back to the lines of no import, and a name seen again adds to its first group.
    if (const std::optional<QString> name = eventSourceOf(lines[i])) {
      at = name->isEmpty() ? std::nullopt : std::optional(sourceIndex(sources, *name));
      continue;
    }
    // Blank lines are dropped in every group.
    if (lines[i].trimmed().isEmpty()) continue;
    (at ? sources[*at].lines : own) << lines[i];
  }

  // The name as the file reads it back.
  Source& target =
      sources[sourceIndex(sources, eventSourceOf(eventSourceLine(source)).value_or(source))];
  QList<QByteArray> notes;  // lines of the import that hold no event
  std::vector<std::pair<DateKey, QByteArray>> kept;
  QSet<QByteArray> present;
  for (const QByteArray& line : target.lines) {
    const std::optional<EventLine> e = eventLineOf(line);
    if (!e) {
      notes << line;
    } else if (add ||
               (e->repeat == EventRepeat::Once && (e->year < fromYear || e->year > toYear))) {
      kept.emplace_back(keyOf(*e), line);
      // present holds each kept event in its written form, so a new event equal to a kept one, or
      // to an earlier new one, is skipped and not counted in added.
      present.insert(eventLineBytes(*e));
    }
  }
  for (const EventLine& e : events) {
    const QByteArray line = eventLineBytes(e);
    if (present.contains(line)) continue;
    present.insert(line);
    kept.emplace_back(keyOf(e), line);
    // Only events that are actually written count toward added.
    if (added) ++(e.repeat == EventRepeat::Yearly ? added->yearly : added->once);
  }
  // stable_sort keeps events with the same date key in their earlier order: kept old lines before
  // new ones, and new ones in the reader's order.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Lines of the group that hold no event go first, ahead of its sorted events.
  target.lines = notes;
  for (const auto& [key, line] : kept) target.lines << line;

  // The heading counts the event lines of every group, not only the new ones. ownEvents decides
  // whether the heading mentions hand-written lines.
  int count = 0;
  bool ownEvents = false;
  for (const QByteArray& line : own)
    if (eventLineOf(line)) ++count, ownEvents = true;
  for (const Source& s : sources)
    for (const QByteArray& line : s.lines)
      if (eventLineOf(line)) ++count;
  QByteArray out = eventsHeading(count, ownEvents, sources).toUtf8() + "\r\n";
  for (const QByteArray& line : own) out += line + "\r\n";
  for (const Source& s : sources) {
    out += eventSourceLine(s.name) + "\r\n";
    for (const QByteArray& line : s.lines) out += line + "\r\n";
  }
  // A final "[]" closes the last import, so lines later written below it belong to no import.
  return out + eventSourceLine(QString()) + "\r\n";
}

int runImportEvents(const HolidaysOptions& options, CommandConsole& console) {
  // An empty dir option means the current folder.
  const WorkDir dir(options.dir.isEmpty() ? QStringLiteral(".") : options.dir);
  if (const Failure f = checkWorkDir(dir)) return console.report(f);
  QByteArray bytes;
  if (const Failure f = readCalendarFile(options.file, bytes)) return console.report(f);
  CalendarEvents read;
  if (const Failure f = readEvents(options, bytes, read)) return console.report(f);
  // Only the parsed events are needed from here on, so the calendar file's bytes are released
  // before the rewrite.
  bytes.clear();
  AddedEvents added;
  const Failure f = rewriteDataFile(
      dir, eventsFile(), kMaxEventsBytes, [&](const QByteArray& old, QByteArray& out) {
        out = importedEventsBytes(old, sourceNameOf(options.file), read.events, options.fromYear,
                                  options.toYear, options.add, &added);
        // The limit is checked on the merged content inside the maker, so an oversized result
        // stops rewriteDataFile before anything is replaced. kMaxEventsBytes >> 20 gives the limit
        // in MB.
        if (out.size() <= kMaxEventsBytes) return Failure{};
        return Failure{kHolidaysNotCalendar,
                       QCoreApplication::translate(
                           "calcanvas-holidays",
                           "予定が多すぎます: %1 は %2 MB までです（何も書きませんでした）。"
                           "--from と --to で年を絞ってください")
                           .arg(eventsFile())
                           .arg(kMaxEventsBytes >> 20)};
      });
  if (f) return console.report(f);
  QString said =
      (options.add
           ? QCoreApplication::translate(
                 "calcanvas-holidays", "%1 に %2 の予定を足しました（毎年 %3 件、日付つき %4 件）")
           : QCoreApplication::translate(
                 "calcanvas-holidays", "%1 に %2 の予定を書きました（毎年 %3 件、日付つき %4 件）"))
          .arg(eventsFile(), sourceNameOf(options.file))
          .arg(added.yearly)
          .arg(added.once);
  // Cards skipped because their birthday is no date are added to the message.
  if (read.skipped > 0)
    said += QCoreApplication::translate("calcanvas-holidays",
                                        "。誕生日が日付でないカード %1 枚は飛ばしました")
                .arg(read.skipped);
  console.out(said);
  return kHolidaysOk;
}

int runListEvents(const HolidaysOptions& options, CommandConsole& console) {
  const WorkDir dir(options.dir.isEmpty() ? QStringLiteral(".") : options.dir);
  if (const Failure f = checkWorkDir(dir)) return console.report(f);
  if (!QFileInfo(dir.host(eventsFile())).isFile())
    return console.report(
        {kHolidaysMissingFolder,
         QCoreApplication::translate("calcanvas-holidays", "予定のファイルがありません: %1")
             .arg(eventsFile())});
  // The year to list comes from options.fromYear; each line shows the date, the title and, when
  // there is one, the age in parentheses.
  for (const DatedEvent& e : eventsOfYear(dir, options.fromYear)) {
    QString line = dateText(e.date) + QLatin1Char(',') + e.event.title;
    if (e.event.age) line += QStringLiteral(" (%1)").arg(*e.event.age);
    console.out(line);
  }
  return kHolidaysOk;
}

}  // namespace cc
