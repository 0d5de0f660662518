#include "holidays/icalendar_file.h"

#include <libical/ical.h>

#include <QCoreApplication>
#include <QDateTime>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace cc {
namespace {

// Adds first..last, clipped to the years asked for.
void addDays(DaysByMonth& days, QDate first, QDate last, int fromYear, int toYear) {
  const QDate lo(fromYear, 1, 1), hi(toYear, 12, 31);
  if (first < lo) first = lo;
  if (last > hi) last = hi;
  for (QDate d = first; d <= last; d = d.addDays(1)) days.add(d);
}

struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
struct IteratorFree {
  void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};

// A recurrence rule that needs more steps than this over the years asked for (a rule every
// second over centuries) is refused rather than left to run for hours.
constexpr long kMaxSteps = 5'000'000;

QDate dateOf(const icaltimetype& t) {
  return QDate(t.year, t.month, t.day);
}

// Seconds since 1970 of a date-time in its own zone (UTC for a floating time or a date).
qint64 instantOf(const icaltimetype& t) {
  return static_cast<qint64>(icaltime_as_timet_with_zone(t, t.zone));
}

// A date-time without a zone given the zone the property's TZID names: a VTIMEZONE of the
// file, else the zone of that name in the system's time zone database; floating when
// neither knows it.
icaltimetype withTzid(icaltimetype t, icalproperty* prop, icalcomponent* event) {
  if (icaltime_is_null_time(t) || t.zone || t.is_date) return t;
  icalparameter* tzid = icalproperty_get_first_parameter(prop, ICAL_TZID_PARAMETER);
  const char* name = tzid ? icalparameter_get_tzid(tzid) : nullptr;
  if (!name) return t;
  icalcomponent* calendar = icalcomponent_get_parent(event);
  icaltimezone* zone = calendar ? icalcomponent_get_timezone(calendar, name) : nullptr;
  if (!zone) zone = icaltimezone_get_builtin_timezone(name);
  return zone ? icaltime_set_timezone(&t, zone) : t;
}

// The date or date-time a property holds, in its own zone.
icaltimetype timeOf(icalproperty* prop, icalcomponent* event) {
  return withTzid(icalproperty_get_datetime_with_component(prop, event), prop, event);
}

// What names an event in a message: its summary, else its UID, else its place in the file.
QString eventName(icalcomponent* event, int index) {
  if (const char* summary = icalcomponent_get_summary(event); summary && *summary)
    return QCoreApplication::translate("calcanvas-holidays", "予定「%1」")
        .arg(QString::fromUtf8(summary));
  if (const char* uid = icalcomponent_get_uid(event); uid && *uid)
    return QCoreApplication::translate("calcanvas-holidays", "予定（UID %1）")
        .arg(QString::fromUtf8(uid));
  return QCoreApplication::translate("calcanvas-holidays", "%1 番目の予定").arg(index);
}

// The starts an event does not happen at: its EXDATEs, and the RECURRENCE-IDs of the
// events that replace one of its occurrences.
struct Exceptions {
  std::set<QDate> dates;      // all-day exceptions: any occurrence on that date
  std::set<qint64> instants;  // timed exceptions: the occurrence at that instant

  void add(const icaltimetype& t) {
    if (icaltime_is_null_time(t)) return;
    if (t.is_date)
      dates.insert(dateOf(t));
    else
      instants.insert(instantOf(t));
  }
  bool cover(const icaltimetype& start) const {
    if (dates.count(dateOf(start))) return true;
    if (start.is_date) {
      for (qint64 instant : instants)
        if (QDateTime::fromSecsSinceEpoch(instant, Qt::UTC).date() == dateOf(start)) return true;
      return false;
    }
    return instants.count(instantOf(start)) > 0;
  }
};

// The length of each occurrence, from DTEND or DURATION: whole days for an all-day event
// (at least one), seconds for a timed one.
struct Length {
  int days = 1;
  qint64 seconds = 0;
};

Length lengthOf(icalcomponent* event, const icaltimetype& start) {
  Length length;
  icaltimetype end = icaltime_null_time();
  if (icalproperty* p = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
    end = timeOf(p, event);
  } else if (icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
    end = icaltime_add(start, icalcomponent_get_duration(event));
  }
  if (icaltime_is_null_time(end)) return length;
  if (start.is_date) {
    length.days = std::max<qint64>(1, dateOf(start).daysTo(dateOf(end)));
  } else {
    length.seconds = std::max<qint64>(0, instantOf(end) - instantOf(start));
  }
  return length;
}

// Adds the days one occurrence covers: an all-day one its days, a timed one the dates of
// its local start up to the last moment before its end, counted on the wall clock of its
// own zone.
void addOccurrence(DaysByMonth& days, const icaltimetype& start, const Length& length, int fromYear,
                   int toYear) {
  const QDate first = dateOf(start);
  if (!first.isValid()) return;
  QDate last = first.addDays(length.days - 1);
  if (!start.is_date && length.seconds > 0) {
    const QDateTime local(first, QTime(start.hour, start.minute, start.second), Qt::UTC);
    last = local.addSecs(length.seconds - 1).date();
  } else if (!start.is_date) {
    last = first;
  }
  addDays(days, first, last, fromYear, toYear);
}

struct IcalReader {
  int fromYear, toYear;
  CalendarDays result;
  // UID -> exceptions made by the events that replace single occurrences.
  std::map<QByteArray, Exceptions> replaced;

  bool fail(CalendarError error, const QString& message) {
    result.error = error;
    result.message = message;
    return false;
  }

  // Expands one rule from start, adding every occurrence not excepted; false when the rule
  // needs too many steps.
  bool expandRule(icalcomponent* event, int index, icalrecurrencetype rule,
                  const icaltimetype& start, const Length& length, const Exceptions& except,
                  std::set<std::pair<QDate, qint64>>& seen) {
    std::unique_ptr<icalrecur_iterator, IteratorFree> it(icalrecur_iterator_new(rule, start));
    if (!it) return true;  // a rule libical cannot follow: DTSTART alone stands
    // A rule without COUNT can start near the first year asked for instead of at DTSTART.
    if (rule.count == 0) {
      // Early enough for an occurrence that reaches into that year.
      const qint64 span = start.is_date ? length.days : length.seconds / 86400 + 1;
      const QDate near = QDate(fromYear, 1, 1).addDays(-span - 2);
      if (near > dateOf(start)) {
        icaltimetype from = start;
        from.year = near.year();
        from.month = near.month();
        from.day = near.day();
        icalrecur_iterator_set_start(it.get(), from);
      }
    }
    for (long steps = 0;; ++steps) {
      const icaltimetype occurrence = icalrecur_iterator_next(it.get());
      if (icaltime_is_null_time(occurrence) || occurrence.year > toYear) return true;
      if (steps > kMaxSteps)
        return fail(CalendarError::NotCalendar,
                    QCoreApplication::translate(
                        "calcanvas-holidays",
                        "%1の繰り返しが多すぎます（--from と --to で年を絞ってください）")
                        .arg(eventName(event, index)));
      addOnce(occurrence, length, except, seen);
    }
  }

  void addOnce(const icaltimetype& start, const Length& length, const Exceptions& except,
               std::set<std::pair<QDate, qint64>>& seen) {
    const qint64 at = start.is_date ? 0 : instantOf(start);
    if (!seen.insert({dateOf(start), at}).second || except.cover(start)) return;
    addOccurrence(result.days, start, length, fromYear, toYear);
  }

  bool readEvent(icalcomponent* event, int index) {
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) return true;
    icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    const icaltimetype start = dtstart ? timeOf(dtstart, event) : icaltime_null_time();
    if (icaltime_is_null_time(start) || !dateOf(start).isValid())
      return fail(
          CalendarError::NoDate,
          QCoreApplication::translate("calcanvas-holidays", "%1に日付（DTSTART）がありません")
              .arg(eventName(event, index)));
    const Length length = lengthOf(event, start);

    Exceptions except;
    if (const char* uid = icalcomponent_get_uid(event);
        uid && !icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
      if (const auto it = replaced.find(QByteArray(uid)); it != replaced.end()) except = it->second;
    }
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
      except.add(timeOf(p, event));

    std::set<std::pair<QDate, qint64>> seen;
    addOnce(start, length, except, seen);  // DTSTART is always the first occurrence
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
      if (!expandRule(event, index, icalproperty_get_rrule(p), start, length, except, seen))
        return false;
    }
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
      const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
      icaltimetype at = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
      if (icaltime_is_null_time(at)) continue;
      at = withTzid(at, p, event);
      if (!at.is_date && !at.zone) at.zone = start.zone;  // no TZID: DTSTART's zone
      // Seen in the event's own zone, as its other occurrences are.
      if (!at.is_date && at.zone && start.zone)
        at = icaltime_convert_to_zone(at, const_cast<icaltimezone*>(start.zone));
      addOnce(at, length, except, seen);
    }
    return true;
  }

  bool readCalendar(icalcomponent* calendar) {
    std::vector<icalcomponent*> events;
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
      events.push_back(c);
    // The occurrences that other events replace (or cancel) are not the rule's any more.
    for (icalcomponent* event : events) {
      icalproperty* rid = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
      const char* uid = icalcomponent_get_uid(event);
      if (rid && uid) replaced[QByteArray(uid)].add(timeOf(rid, event));
    }
    int index = 0;
    for (icalcomponent* event : events)
      if (!readEvent(event, ++index)) return false;
    return true;
  }
};

}  // namespace

CalendarDays readICalendar(const QByteArray& bytes, int fromYear, int toYear) {
  icalerror_set_errors_are_fatal(0);
  IcalReader reader{fromYear, toYear, {}, {}};
  reader.result.kind = CalendarKind::ICalendar;
  std::unique_ptr<icalcomponent, ComponentFree> root(icalparser_parse_string(bytes.constData()));
  icalerror_clear_errno();
  std::vector<icalcomponent*> calendars;
  if (root && icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
    calendars.push_back(root.get());
  } else if (root && icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT) {
    for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
         c; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
      calendars.push_back(c);
  }
  if (calendars.empty()) {
    reader.fail(CalendarError::NotCalendar,
                QCoreApplication::translate(
                    "calcanvas-holidays", "iCalendar として読めません（VCALENDAR がありません）"));
    return reader.result;
  }
  for (icalcomponent* calendar : calendars) {
    if (!reader.readCalendar(calendar)) {
      reader.result.days = DaysByMonth();
      break;
    }
  }
  return reader.result;
}

bool looksLikeICalendar(const QByteArray& bytes) {
  QByteArray start = bytes.left(64);
  if (start.startsWith("\xEF\xBB\xBF")) start.remove(0, 3);
  return start.trimmed().toUpper().startsWith("BEGIN:VCALENDAR");
}

}  // namespace cc
