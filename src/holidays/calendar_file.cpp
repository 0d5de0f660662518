/*
 * Keeps calendar days as one HolidayDays set per month, keyed by year * 12 + month - 1, and routes
 * a file's bytes to the iCalendar, vCard or holiday-CSV reader by checking its form in that order.
 * A UTF-8 byte order mark is stripped only for the iCalendar reader. Reading days refuses an
 * address book, while reading events turns it into birthdays.
 */
#include "holidays/calendar_file.h"

#include <QCoreApplication>

#include "holidays/holiday_csv.h"
#include "holidays/icalendar_file.h"
#include "holidays/vcard_file.h"

namespace cc {

void DaysByMonth::add(const QDate& date) {
  // The day number 1..31 is used directly as the position, so position 0 stays clear. The key
  // orders months by date: March 2024 is 2024*12+2 = 24290, and 24290/12 = 2024, 24290%12+1 = 3.
  months_[date.year() * 12 + date.month() - 1].set(static_cast<std::size_t>(date.day()));
}

int DaysByMonth::dayCount() const {
  int n = 0;
  for (const auto& [key, days] : months_) n += static_cast<int>(days.count());
  return n;
}

QDate DaysByMonth::first() const {
  // std::map keeps its keys ascending, so the first entry is the earliest month and scanning its
  // days upward finds the earliest day.
  if (months_.empty()) return {};
  const auto& [key, days] = *months_.begin();
  for (int d = 1; d <= 31; ++d)
    if (days.test(static_cast<std::size_t>(d))) return QDate(key / 12, key % 12 + 1, d);
  return {};
}

QDate DaysByMonth::last() const {
  if (months_.empty()) return {};
  const auto& [key, days] = *months_.rbegin();
  for (int d = 31; d >= 1; --d)
    if (days.test(static_cast<std::size_t>(d))) return QDate(key / 12, key % 12 + 1, d);
  return {};
}

HolidayDays DaysByMonth::of(int year, int month) const {
  const auto it = months_.find(year * 12 + month - 1);
  // A month with no days reads as an empty set, not as an error.
  return it == months_.end() ? HolidayDays() : it->second;
}

CalendarDays readCalendarDays(const QByteArray& bytes, int fromYear, int toYear, long budget) {
  if (looksLikeICalendar(bytes)) {
    QByteArray text = bytes;
    // looksLikeICalendar is given the bytes with the byte order mark; only the parser gets them
    // without it.
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    return readICalendar(text, fromYear, toYear, budget);
  }
  if (looksLikeVCard(bytes)) {
    CalendarDays refused;
    refused.kind = CalendarKind::VCard;
    refused.error = CalendarError::NotCalendar;
    refused.message = QCoreApplication::translate(
        "calcanvas-holidays", "住所録（vCard）の誕生日は --events で予定として取り込みます");
    return refused;
  }
  return readHolidayCsv(bytes, fromYear, toYear);
}

CalendarEvents readCalendarEvents(const QByteArray& bytes, int fromYear, int toYear, long budget) {
  if (looksLikeICalendar(bytes)) {
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    return readICalendarEvents(text, fromYear, toYear, budget);
  }
  if (looksLikeVCard(bytes)) return readVCardBirthdays(bytes);
  CalendarEvents read;
  // Given an events vector, the CSV reader fills it instead of its days; the error and message are
  // carried over into the event result.
  const CalendarDays days = readHolidayCsv(bytes, fromYear, toYear, &read.events);
  read.error = days.error;
  read.message = days.message;
  read.kind = CalendarKind::Csv;
  return read;
}

QString eventTitleOf(const char* text) {
  if (!text) return QString();
  // Enough bytes for a title longer than the file keeps, whatever the characters.
  constexpr std::size_t kBytes = 4 * kMaxEventTitle + 4;
  return eventTitleText(QString::fromUtf8(text, static_cast<qsizetype>(qstrnlen(text, kBytes))));
}

}  // namespace cc
