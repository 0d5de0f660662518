// Your own days beside the holidays: DATA\EVENTS.TXT holds events with their titles, once on
// a date or every year on a day. Line 1 is a heading (not read); then, one a line:
//   2027/3/14,title      once, on 14 March 2027
//   */5/3,title          every year on 3 May
//   *1990/5/3,title      every year on 3 May, counted from 1990 (a birthday: the age)
//   [name]               the events below came from the file of that name (an import's own)
// The title is everything after the first comma, commas included. Other lines (blank ones,
// notes, broken dates) are passed over. A missing file holds no events.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/paths.h"

namespace cc {

// The working-directory name of the events file.
QString eventsFile();

// What is read of the file, whatever it holds: its first 4 MB (a line cut there is left
// out), the first 1,000 bytes of a line, the first 200 characters of a title, and of one
// day the first 8 titles; the day's other events are only counted.
inline constexpr qint64 kMaxEventsBytes = 4 << 20;
inline constexpr qsizetype kMaxEventLineBytes = 1000;
inline constexpr qsizetype kMaxEventTitle = 200;
inline constexpr int kEventTitlesPerDay = 8;

enum class EventRepeat { Once, Yearly };

// One event line of the file.
struct EventLine {
  EventRepeat repeat = EventRepeat::Once;
  int year = 0;  // Once: its year; Yearly: the year it is counted from, 0 for none
  int month = 0;
  int day = 0;
  QString title;

  bool operator==(const EventLine&) const = default;
};

// The event a line holds; nothing for a line of another kind or with a date no calendar
// has (a yearly 29 February is a date; a 30 February is not).
std::optional<EventLine> eventLineOf(QByteArrayView line);

// The line of an event, without its line end: the title on one line (line breaks and
// other control characters become blanks), at most kMaxEventTitle characters.
QByteArray eventLineBytes(const EventLine& event);

// A title as the file keeps it: on one line, blanks around it taken off, cut to
// kMaxEventTitle characters (an ellipsis where it was cut).
QString eventTitleText(const QString& title);

// The name of a source line "[name]"; nothing for any other line.
std::optional<QString> eventSourceOf(QByteArrayView line);
QByteArray eventSourceLine(const QString& name);

// The day of the month (1..12) of the year on which the event falls, or 0: a yearly event
// of 29 February falls on 28 February in a common year.
int eventDayIn(const EventLine& event, int year, int month);

// The years since a yearly event's first year (the age of a birthday); nothing for an
// event without one, or in a year before it.
std::optional<int> eventAge(const EventLine& event, int year);

struct DayEvent {
  QString title;
  std::optional<int> age;
};

// The events of one day in file order: the first kEventTitlesPerDay of them, and how many
// there are.
struct DayEvents {
  std::vector<DayEvent> events;
  int count = 0;
};

struct MonthEvents {
  std::array<DayEvents, 32> days;  // index: the day, 1..31

  bool empty() const;
  // The events of a day; none for a day outside 1..31.
  const DayEvents& of(int day) const;
};

// The events of the month (1..12) of the year in the file's bytes, or in the working
// folder's events file.
MonthEvents eventsOfMonth(QByteArrayView bytes, int year, int month);
MonthEvents eventsOfMonth(const WorkDir& dir, int year, int month);

// Every event of the year in the events file, by date, in file order within a day.
struct DatedEvent {
  QDate date;
  DayEvent event;
};
std::vector<DatedEvent> eventsOfYear(const WorkDir& dir, int year);

// The bytes of the events file as they are read (the first kMaxEventsBytes, a line cut
// there left out); empty when it is missing or cannot be read.
QByteArray eventsFileBytes(const WorkDir& dir);

}  // namespace cc
