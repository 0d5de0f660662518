/*
 * Reads and writes an events text file whose first line is a heading and whose other lines are
 * "[*][YYYY]/M/D,title". dateFieldOf validates the date part and titleOf normalises the title
 * through eventTitleText. eventsFileBytes loads the file under kMaxEventsBytes, and eventsOfMonth
 * and eventsOfYear match its lines against a year and month. eventLineBytes and eventSourceLine
 * produce lines that eventLineOf and eventSourceOf read back. Every line is cut to
 * kMaxEventLineBytes at a UTF-8 boundary before it is parsed.
 */
#include "calendar/events.h"

#include <QFile>
#include <algorithm>
#include <limits>

#include "files/file_ops.h"
#include "platform/regular_file.h"

namespace cc {
namespace {

constexpr int kLastStartYear = 9999;

// The date of an event line and where its title begins.
struct DateField {
  EventRepeat repeat = EventRepeat::Once;
  int year = 0;
  int month = 0;
  int day = 0;
  qsizetype titleAt = -1;  // after the first comma; -1 for a line without one
};

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

int daysOf(int month, bool leap) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must be 1..12. Both callers check this before calling.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// A line's first kMaxEventLineBytes, not ending inside a UTF-8 character.
QByteArrayView boundedLine(QByteArrayView line) {
  if (line.size() <= kMaxEventLineBytes) return line;
  qsizetype end = kMaxEventLineBytes;
  while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
  return line.first(end);
}

// "[*][YYYY]/M/D" before the first comma, blanks around it allowed: a yearly event marked
// by the star, its year optional; a dated one with its year.
std::optional<DateField> dateFieldOf(QByteArrayView line) {
  line = boundedLine(line);
  const qsizetype comma = line.indexOf(',');
  const qsizetype end = comma < 0 ? line.size() : comma;
  qsizetype i = 0;
  while (i < end && isBlank(line[i])) ++i;
  DateField f;
  if (i < end && line[i] == '*') {
    f.repeat = EventRepeat::Yearly;
    ++i;
  }
  // Up to `most` digits; -1 for none.
  const auto number = [&](int most) {
    int v = 0, n = 0;
    while (i < end && n < most && line[i] >= '0' && line[i] <= '9') {
      v = v * 10 + (line[i++] - '0');
      ++n;
    }
    return n == 0 ? -1 : v;
  };
  const int year = number(4);
  if (i >= end || line[i++] != '/') return std::nullopt;
  const int month = number(2);
  if (i >= end || line[i++] != '/') return std::nullopt;
  const int day = number(2);
  while (i < end && isBlank(line[i])) ++i;
  // Trailing text fails here, e.g. "1/1/123", where the day reads 12 and the 3 is left over.
  // Missing month or day digits fail as -1.
  if (i != end || month < 1 || month > 12 || day < 1) return std::nullopt;
  if (f.repeat == EventRepeat::Once) {
    // QDate accepts 29 February only in leap years.
    if (year < 1 || !QDate(year, month, day).isValid()) return std::nullopt;
  } else {
    if (year == 0 || year > kLastStartYear || day > daysOf(month, true)) return std::nullopt;
  }
  f.year = std::max(year, 0);
  f.month = month;
  f.day = day;
  f.titleAt = comma < 0 ? -1 : comma + 1;
  return f;
}

QString titleOf(QByteArrayView line, const DateField& f) {
  if (f.titleAt < 0) return QString();
  return eventTitleText(QString::fromUtf8(boundedLine(line).sliced(f.titleAt)));
}

EventLine eventOf(const DateField& f, QString title) {
  return EventLine{f.repeat, f.year, f.month, f.day, std::move(title)};
}

// Calls f(line) for the lines after the heading.
template <class F>
void forEachEventLine(QByteArrayView bytes, F f) {
  forEachLine(bytes, [&](qsizetype index, QByteArrayView line) {
    if (index > 0) f(line);
  });
}

// The text on one line: control characters (line breaks among them) and the line and
// paragraph separators become blanks, runs of blanks one.
QString oneLine(const QString& text) {
  QString line = text;
  for (QChar& c : line)
    if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
  return line.simplified();
}

}  // namespace

QString eventsFile() {
  return QStringLiteral("DATA\\EVENTS.TXT");
}

std::optional<EventLine> eventLineOf(QByteArrayView line) {
  const std::optional<DateField> f = dateFieldOf(line);
  if (!f) return std::nullopt;
  return eventOf(*f, titleOf(line, *f));
}

QString eventTitleText(const QString& title) {
  QString text = oneLine(title);
  if (text.size() > kMaxEventTitle) {
    // Truncating to one less leaves room for the ellipsis, giving exactly kMaxEventTitle. The
    // length is one less when a surrogate pair would have been split.
    text.truncate(kMaxEventTitle - 1);
    if (text.back().isHighSurrogate()) text.chop(1);
    text += QChar(0x2026);
  }
  return text;
}

QByteArray eventLineBytes(const EventLine& event) {
  QByteArray line;
  if (event.repeat == EventRepeat::Yearly) line += '*';
  if (event.year > 0) line += QByteArray::number(event.year);
  line += '/' + QByteArray::number(event.month) + '/' + QByteArray::number(event.day);
  // The comma is always written. A yearly event without a start year writes no year, and the title
  // passes through eventTitleText so the line reads back unchanged.
  return line + ',' + eventTitleText(event.title).toUtf8();
}

std::optional<QString> eventSourceOf(QByteArrayView line) {
  const QByteArrayView text = boundedLine(line).trimmed();
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
  return QString::fromUtf8(text.sliced(1, text.size() - 2)).trimmed();
}

QByteArray eventSourceLine(const QString& name) {
  // oneLine keeps the name from breaking the line it is written on.
  return '[' + oneLine(name).toUtf8() + ']';
}

int eventDayIn(const EventLine& event, int year, int month) {
  // 0 means the event does not fall in that month.
  if (event.month != month || month < 1 || month > 12) return 0;
  if (event.repeat == EventRepeat::Once) return event.year == year ? event.day : 0;
  const bool leap = QDate::isLeapYear(year);
  // A yearly 29 February shows on the 28th in common years.
  return std::min(event.day, daysOf(month, leap));
}

std::optional<int> eventAge(const EventLine& event, int year) {
  // The age is given only for a yearly event with a start year not after year, e.g. "*1990/5/1" in
  // 2025 gives 35.
  if (event.repeat != EventRepeat::Yearly || event.year <= 0 || event.year > year)
    return std::nullopt;
  return year - event.year;
}

bool MonthEvents::empty() const {
  return std::all_of(days.begin(), days.end(), [](const DayEvents& d) { return d.count == 0; });
}

const DayEvents& MonthEvents::of(int day) const {
  static const DayEvents kNone;
  // Index 0 of days is never filled. Out-of-range days share one empty entry.
  return day >= 1 && day <= 31 ? days[static_cast<std::size_t>(day)] : kNone;
}

MonthEvents eventsOfMonth(QByteArrayView bytes, int year, int month) {
  MonthEvents found;
  forEachEventLine(bytes, [&](QByteArrayView line) {
    const std::optional<DateField> f = dateFieldOf(line);
    if (!f) return;
    const EventLine dateOnly = eventOf(*f, QString());
    const int day = eventDayIn(dateOnly, year, month);
    if (day == 0) return;
    DayEvents& d = found.days[static_cast<std::size_t>(day)];
    // count keeps the full number of events while only the first kEventTitlesPerDay titles are
    // kept. It stops at the int maximum instead of overflowing.
    if (d.count < std::numeric_limits<int>::max()) ++d.count;
    if (d.events.size() < kEventTitlesPerDay)
      d.events.push_back({titleOf(line, *f), eventAge(dateOnly, year)});
  });
  return found;
}

QByteArray eventsFileBytes(const WorkDir& dir) {
  QFile file(dir.host(eventsFile()));
  if (!openRegular(file)) return QByteArray();
  const qint64 size = file.size();
  // Asked for the whole cap, the read would set aside megabytes for a file of a few KB.
  QByteArray bytes = file.read(size > 0 && size <= kMaxEventsBytes ? size : kMaxEventsBytes + 1);
  if (bytes.size() > kMaxEventsBytes) {
    // Cut at the limit: the line the cut falls in is left out.
    bytes.truncate(kMaxEventsBytes);
    // With no line break before the limit, lastEnd is -1 and the result is empty.
    const qsizetype lastEnd = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
    bytes.truncate(lastEnd + 1);
  }
  return bytes;
}

MonthEvents eventsOfMonth(const WorkDir& dir, int year, int month) {
  // The month is checked before the file is read.
  if (month < 1 || month > 12) return MonthEvents();
  return eventsOfMonth(eventsFileBytes(dir), year, month);
}

std::vector<DatedEvent> eventsOfYear(const WorkDir& dir, int year) {
  std::vector<DatedEvent> events;
  forEachEventLine(eventsFileBytes(dir), [&](QByteArrayView line) {
    const std::optional<DateField> f = dateFieldOf(line);
    if (!f) return;
    const EventLine event = eventOf(*f, QString());
    // Each line is matched in its own month, so the QDate built below is always valid, since
    // eventDayIn clamps the day.
    const int day = eventDayIn(event, year, f->month);
    if (day == 0) return;
    events.push_back({QDate(year, f->month, day), {titleOf(line, *f), eventAge(event, year)}});
  });
  // A stable sort keeps events with the same date in file order.
  std::stable_sort(events.begin(), events.end(),
                   [](const DatedEvent& a, const DatedEvent& b) { return a.date < b.date; });
  return events;
}

}  // namespace cc
