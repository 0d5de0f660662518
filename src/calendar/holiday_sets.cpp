#include "calendar/holiday_sets.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "files/file_ops.h"
#include "files/text_split.h"
#include "platform/regular_file.h"

namespace cc {
namespace {

constexpr int kMonthLines = 13;  // the heading and the twelve month lines
// A set file is read up to this many bytes: set 4 with its 2,400 dated lines takes about
// 40 KB, and a file of many megabytes would cost its reading at every preview.
constexpr qint64 kMaxSetBytes = 1 << 20;

QByteArray setBytes(const WorkDir& dir, std::int16_t n) {
  QFile file(dir.host(holidaySetFile(n)));
  if (!openRegular(file)) return QByteArray();
  // Asked for the whole cap, the read would set aside a megabyte for a file of a few KB.
  const qint64 size = file.size();
  return file.read(size > 0 ? std::min(size, kMaxSetBytes) : kMaxSetBytes);
}

// The day a field names, as leadingNumber and rounding take it (blanks anywhere skipped,
// a sign, digits, a point, digits), or 0 when it names none. Leading zeros are dropped and a
// number of four or more whole digits is no day, so what is copied for the conversion is
// the number's short start and its fraction, however long the field.
int dayOfField(QByteArrayView field) {
  QByteArray number;
  qsizetype i = 0;
  auto skipBlanks = [&] {
    while (i < field.size() && field[i] == ' ') ++i;
  };
  auto isDigit = [&] { return i < field.size() && field[i] >= '0' && field[i] <= '9'; };
  skipBlanks();
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) number += field[i++];
  int whole = 0;  // whole digits after the leading zeros
  bool digits = false;
  for (skipBlanks(); isDigit(); ++i, skipBlanks()) {
    digits = true;
    if (whole == 0 && field[i] == '0') continue;
    if (++whole > 3) return 0;
    number += field[i];
  }
  if (digits && whole == 0) number += '0';
  if (i < field.size() && field[i] == '.') {
    number += field[i++];
    for (skipBlanks(); isDigit(); ++i, skipBlanks()) {
      digits = true;
      number += field[i];
    }
  }
  if (!digits) return 0;  // as leadingNumber gives for no digits at all
  const double d = std::nearbyint(number.toDouble());
  return d >= 1 && d <= 31 ? static_cast<int>(d) : 0;
}

// The day fields of a line in one pass, as splitCsvTrimmed and the leading-number rule take
// them: the tag skipped, then up to 31 fields. Each field is scanned once, so a line of
// megabytes costs its length and no more.
HolidayDays daysOfLine(QByteArrayView line) {
  HolidayDays days;
  qsizetype pos = 0;
  for (int field = 0; field <= 31; ++field) {
    qsizetype comma = line.indexOf(',', pos);
    if (comma < 0) comma = line.size();
    if (field > 0) {
      if (const int d = dayOfField(line.sliced(pos, comma - pos)))
        days.set(static_cast<std::size_t>(d));
    }
    if (comma >= line.size()) break;  // the fields after the last are empty
    pos = comma + 1;
  }
  return days;
}

// Reads the tag "YYYY/M" (blanks around it allowed) at the start of a line; false when the
// first field is anything else.
bool datedTag(QByteArrayView line, int& year, int& month) {
  qsizetype i = 0;
  const qsizetype comma = line.indexOf(',');
  const qsizetype end = comma < 0 ? line.size() : comma;
  auto number = [&](int& v) {
    const qsizetype start = i;
    v = 0;
    while (i < end && i - start < 6 && line[i] >= '0' && line[i] <= '9')
      v = v * 10 + (line[i++] - '0');
    return i > start;
  };
  while (i < end && line[i] == ' ') ++i;
  if (!number(year) || i >= end || line[i++] != '/' || !number(month)) return false;
  while (i < end && line[i] == ' ') ++i;
  return i == end;
}

}  // namespace

QString holidaySetFile(std::int16_t n) {
  return QStringLiteral("DATA\\ADDITION_HOLIDAY_0") + QString::number(n) + QStringLiteral(".TXT");
}

QString holidayLine(Studio& studio, std::int16_t n, std::int16_t month) {
  const QList<QByteArray> lines = splitLines(setBytes(studio.dir, n));
  return month >= 0 && month < lines.size() ? QString::fromUtf8(lines[month]) : QString();
}

bool isListedHoliday(const QString& line, std::int16_t day) {
  QString rest = line, field;
  splitCsvTrimmed(rest, field);  // the month tag
  for (int i = 0; i < 31; ++i) {
    splitCsvTrimmed(rest, field);
    if (std::nearbyint(leadingNumber(field)) == day) return true;
  }
  return false;
}

HolidayDays holidayDaysOfLine(const QString& line) {
  return daysOfLine(line.toUtf8());
}

HolidayDays holidayDaysOf(Studio& studio, std::int16_t n, int year, std::int16_t month) {
  return holidayDaysOf(studio.dir, n, year, month);
}

HolidayDays holidayDaysOf(const WorkDir& dir, std::int16_t n, int year, std::int16_t month) {
  HolidayDays days;
  if (month < 1 || month > 12) return days;
  forEachLine(setBytes(dir, n), [&](qsizetype index, QByteArrayView line) {
    int lineYear = 0, lineMonth = 0;
    if (index == month || (index >= kMonthLines && datedTag(line, lineYear, lineMonth) &&
                           lineYear == year && lineMonth == month))
      days |= daysOfLine(line);
  });
  return days;
}

QString holidaySetHeading(Studio& studio, std::int16_t n) {
  return holidaySetHeading(studio.dir, n);
}

QString holidaySetHeading(const WorkDir& dir, std::int16_t n) {
  QFile file(dir.host(holidaySetFile(n)));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  QByteArray line = file.readLine();  // up to a LF; a file with CR line ends reads on
  for (const char end : {'\r', '\n'})
    if (const qsizetype at = line.indexOf(end); at >= 0) line.truncate(at);
  return QString::fromUtf8(line);
}

}  // namespace cc
