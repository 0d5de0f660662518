#include "holidays/icalendar_file.h"

#include <libical/ical.h>

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace cc {
namespace {

// Time-zone transitions are looked at only within these years (see boundObservance).
constexpr int kFirstTransitionYear = 1800;
constexpr int kLastTransitionYear = 2200;
// libical steps a rule that finds nothing more up to this year before it gives up.
constexpr int kRuleHorizonYear = 2583;

struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
struct IteratorFree {
  void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};

// The file's bytes handed to libical a piece at a time: up to a line end, never more than
// the parser's buffer, found without looking past the piece. (libical's own string reader
// searches to the end of the line for every piece: minutes for a line of megabytes.) As a
// C string, the text ends at the first NUL byte.
struct LineSource {
  const char* at;
  const char* end;
};

char* nextPiece(char* out, size_t size, void* data) {
  auto* source = static_cast<LineSource*>(data);
  if (source->at >= source->end || size < 2) return nullptr;
  const auto span =
      std::min<std::size_t>(size - 1, static_cast<std::size_t>(source->end - source->at));
  const void* newline = std::memchr(source->at, '\n', span);
  const std::size_t n =
      newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - source->at) + 1 : span;
  std::memcpy(out, source->at, n);
  out[n] = '\0';
  source->at += n;
  return out;
}

icalcomponent* parseCalendar(const QByteArray& bytes) {
  LineSource source{
      bytes.constData(),
      bytes.constData() + qstrnlen(bytes.constData(), static_cast<std::size_t>(bytes.size()))};
  icalparser* parser = icalparser_new();
  if (!parser) return nullptr;
  icalparser_set_gen_data(parser, &source);
  const icalerrorstate was = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
  icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
  icalcomponent* root = icalparser_parse(parser, nextPiece);
  icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, was);
  icalparser_free(parser);
  return root;
}

QDate dateOf(const icaltimetype& t) {
  return QDate(t.year, t.month, t.day);
}

// Days from 1 March of year 0 in the proleptic Gregorian calendar, for any year libical
// holds (QDate has no year 0).
qint64 dayNumber(int year, int month, int day) {
  const qint64 y = month <= 2 ? year - 1 : year;
  const qint64 era = (y >= 0 ? y : y - 399) / 400;
  const qint64 yearOfEra = y - era * 400;
  const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
}

// What libical did to step a rule from one wall-clock time to a later one, at least 1:
// the rule's periods (its frequency times its interval) in between, a month counting 3 and
// a year 4 (libical works out the days of each), or every day in between when `byDay`.
long stepsBetween(const icaltimetype& from, const icaltimetype& to, const icalrecurrencetype& rule,
                  bool byDay = false) {
  const qint64 days =
      dayNumber(to.year, to.month, to.day) - dayNumber(from.year, from.month, from.day);
  const qint64 seconds = days * 86400 + (to.hour - from.hour) * 3600 +
                         (to.minute - from.minute) * 60 + (to.second - from.second);
  qint64 steps = days;
  if (!byDay) {
    switch (rule.freq) {
      case ICAL_SECONDLY_RECURRENCE:
        steps = seconds;
        break;
      case ICAL_MINUTELY_RECURRENCE:
        steps = seconds / 60;
        break;
      case ICAL_HOURLY_RECURRENCE:
        steps = seconds / 3600;
        break;
      case ICAL_DAILY_RECURRENCE:
        steps = days;
        break;
      case ICAL_WEEKLY_RECURRENCE:
        steps = days / 7;
        break;
      case ICAL_MONTHLY_RECURRENCE:
        steps = 3 * ((to.year - from.year) * 12 + to.month - from.month);
        break;
      default:
        steps = 4 * (to.year - from.year);
        break;
    }
    steps /= std::max<short>(rule.interval, 1);
  }
  return static_cast<long>(std::clamp<qint64>(steps, 1, LONG_MAX / 4));
}

bool hasPart(const short* part) {
  return part[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

// A rule by the second, minute or hour that also picks: libical tries every period until
// one is picked, and one that is never picked (second 60, a day that never comes) is
// looked for up to the year 2583, which takes hours. Calendars of days have no use for
// them.
bool picksWithinDays(const icalrecurrencetype& rule) {
  return rule.freq <= ICAL_HOURLY_RECURRENCE &&
         (hasPart(rule.by_second) || hasPart(rule.by_minute) || hasPart(rule.by_hour) ||
          hasPart(rule.by_day) || hasPart(rule.by_month) || hasPart(rule.by_month_day) ||
          hasPart(rule.by_year_day) || hasPart(rule.by_week_no) || hasPart(rule.by_set_pos));
}

// A rule that picks days out of its periods.
bool picksDays(const icalrecurrencetype& rule) {
  return hasPart(rule.by_day) || hasPart(rule.by_month) || hasPart(rule.by_month_day) ||
         hasPart(rule.by_year_day) || hasPart(rule.by_week_no) || hasPart(rule.by_set_pos);
}

// The steps of one rule, each with what libical did to find it.
class RuleSteps {
 public:
  RuleSteps(const icalrecurrencetype& rule, const icaltimetype& start)
      : rule_(rule), it_(icalrecur_iterator_new(rule, start)), start_(start), at_(start) {}
  bool ok() const { return it_ != nullptr; }
  // What making the iterator took: libical may look for a picked day up to its last year
  // before it gives up on a rule.
  long setUpCost() const { return ok() ? 1 : lookedForNothing(); }
  // Moves a rule without COUNT on to `from` (later than its start).
  void skipTo(const icaltimetype& from) {
    if (icalrecur_iterator_set_start(it_.get(), from)) at_ = from;
  }
  // The next occurrence (null at the end) and, in `cost`, the work it took.
  icaltimetype next(long& cost) {
    const icaltimetype occurrence = icalrecur_iterator_next(it_.get());
    ++taken_;
    if (!icaltime_is_null_time(occurrence)) {
      cost = stepsBetween(at_, occurrence, rule_);
      at_ = occurrence;
      // DTSTART comes first whether the rule picks it or not.
      matched_ = matched_ || icaltime_compare(occurrence, start_) != 0;
      return occurrence;
    }
    // A rule that never found anything (a 30 February) was looked for day by day; one
    // that ran out of its COUNT stopped at once.
    cost = !matched_ && (rule_.count == 0 || taken_ <= rule_.count) ? lookedForNothing() : 1;
    return occurrence;
  }

 private:
  long lookedForNothing() const {
    if (!picksDays(rule_)) return 1;
    icaltimetype horizon = at_;
    horizon.year = std::max(at_.year, kRuleHorizonYear);
    return stepsBetween(at_, horizon, rule_, true);
  }

  icalrecurrencetype rule_;
  std::unique_ptr<icalrecur_iterator, IteratorFree> it_;
  icaltimetype start_;
  icaltimetype at_;
  long taken_ = 0;
  bool matched_ = false;
};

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

// At most 40 characters of a name from the file, on one line.
QString shortName(const char* text) {
  QString name = QString::fromUtf8(text, qstrnlen(text, 400)).simplified();
  if (name.size() > 40) name = name.left(40) + QStringLiteral("…");
  return name;
}

// True when one of the event's CATEGORIES says birthday or anniversary.
bool isBirthdayOrAnniversary(icalcomponent* event) {
  static const QStringList kWords = {QStringLiteral("birthday"),    QStringLiteral("birthdays"),
                                     QStringLiteral("anniversary"), QStringLiteral("anniversaries"),
                                     QStringLiteral("誕生日"),      QStringLiteral("記念日")};
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p;
       p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY)) {
    const char* value = icalproperty_get_categories(p);
    if (!value) continue;
    for (const QString& word : QString::fromUtf8(value, qstrnlen(value, 1000)).split(u','))
      if (kWords.contains(word.trimmed(), Qt::CaseInsensitive)) return true;
  }
  return false;
}

// What names an event in a message: its summary, else its UID, else its place in the file.
QString eventName(icalcomponent* event, int index) {
  if (const char* summary = icalcomponent_get_summary(event); summary && *summary)
    return QCoreApplication::translate("calcanvas-holidays", "予定「%1」").arg(shortName(summary));
  if (const char* uid = icalcomponent_get_uid(event); uid && *uid)
    return QCoreApplication::translate("calcanvas-holidays", "予定（UID %1）").arg(shortName(uid));
  return QCoreApplication::translate("calcanvas-holidays", "%1 番目の予定").arg(index);
}

// The starts an event does not happen at: its EXDATEs, and the RECURRENCE-IDs of the
// events that replace one of its occurrences.
struct Exceptions {
  std::set<QDate> dates;         // all-day exceptions: any occurrence on that date
  std::set<qint64> instants;     // timed exceptions: the occurrence at that instant
  std::set<QDate> instantDates;  // the UTC dates of the timed ones, for all-day occurrences

  void add(const icaltimetype& t) {
    if (icaltime_is_null_time(t)) return;
    if (t.is_date) {
      dates.insert(dateOf(t));
    } else {
      const qint64 instant = instantOf(t);
      instants.insert(instant);
      instantDates.insert(QDateTime::fromSecsSinceEpoch(instant, Qt::UTC).date());
    }
  }
  bool cover(const icaltimetype& start) const {
    if (dates.count(dateOf(start))) return true;
    if (start.is_date) return instantDates.count(dateOf(start)) > 0;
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
    length.days = static_cast<int>(
        std::clamp<qint64>(dateOf(start).daysTo(dateOf(end)), 1, std::numeric_limits<int>::max()));
  } else {
    length.seconds = std::max<qint64>(0, instantOf(end) - instantOf(start));
  }
  return length;
}

struct IcalReader {
  int fromYear, toYear;
  long budget;  // steps the file may take
  long left;    // of them, still to take
  CalendarDays result;
  // UID -> exceptions made by the events that replace single occurrences.
  std::map<QByteArray, Exceptions> replaced;
  QString reading;        // what is being read, for the message when the budget runs out
  bool inEvents = false;  // fewer years would ask for less
  // Reading for the events file: the events, and the title of the event being read.
  std::vector<EventLine>* events = nullptr;
  QString title{};

  bool fail(CalendarError error, const QString& message) {
    result.error = error;
    result.message = message;
    return false;
  }

  // Takes `cost` steps from the budget; false, with the reason, once it is spent.
  bool spend(long cost) {
    left -= cost;
    if (left >= 0) return true;
    QString message =
        QCoreApplication::translate(
            "calcanvas-holidays", "日付を数えきれません（%1を読むうちに上限の %2 回を超えました）")
            .arg(reading)
            .arg(budget);
    if (inEvents)
      message += QCoreApplication::translate("calcanvas-holidays",
                                             "。--from と --to で年を絞ってください");
    return fail(CalendarError::TooMuchWork, message);
  }

  bool refuseRule(const char* rule) {
    return fail(CalendarError::TooMuchWork,
                QCoreApplication::translate("calcanvas-holidays",
                                            "%1の繰り返し（FREQ=%2 に BY… の指定）は数えきれません")
                    .arg(reading, QString::fromLatin1(rule)));
  }

  // An observance (STANDARD or DAYLIGHT) of a VTIMEZONE: libical goes through all its
  // onsets from DTSTART when it converts a time. An observance with one rule that starts
  // before 1800 is moved on to its first onset from 1800 (its count lowered by the onsets
  // passed), so no time before 1800 is stepped through; the onsets up to 2200 are counted
  // against the budget.
  bool boundObservance(icalcomponent* observance) {
    icalproperty* dtstart = icalcomponent_get_first_property(observance, ICAL_DTSTART_PROPERTY);
    if (!dtstart) return true;
    const icaltimetype start = icalproperty_get_dtstart(dtstart);
    if (icaltime_is_null_time(start)) return true;
    std::vector<icalproperty*> rules;
    for (icalproperty* p = icalcomponent_get_first_property(observance, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(observance, ICAL_RRULE_PROPERTY))
      rules.push_back(p);
    // Several rules share the DTSTART, which then stays: every onset is counted.
    const bool movable = start.year < kFirstTransitionYear && rules.size() == 1;
    for (icalproperty* p : rules) {
      icalrecurrencetype rule = icalproperty_get_rrule(p);
      if (picksWithinDays(rule)) return refuseRule(icalrecur_freq_to_string(rule.freq));
      RuleSteps steps(rule, start);
      if (!spend(steps.setUpCost())) return false;
      if (!steps.ok()) continue;
      if (movable && rule.count == 0) {
        icaltimetype from = start;
        from.year = kFirstTransitionYear;
        from.month = from.day = 1;
        from.hour = from.minute = from.second = 0;
        steps.skipTo(from);
      }
      int passed = 0;
      icaltimetype first = icaltime_null_time(), lastBefore = icaltime_null_time();
      for (;;) {
        long cost = 0;
        const icaltimetype onset = steps.next(cost);
        if (!spend(cost)) return false;
        if (icaltime_is_null_time(onset) || onset.year > kLastTransitionYear) break;
        if (onset.year < kFirstTransitionYear) {
          ++passed;
          lastBefore = onset;
        } else if (icaltime_is_null_time(first)) {
          first = onset;
        }
      }
      if (!movable) continue;
      if (!icaltime_is_null_time(first)) {
        icalproperty_set_dtstart(dtstart, first);
        if (rule.count > 0) {
          rule.count -= passed;
          icalproperty_set_rrule(p, rule);
        }
        continue;
      }
      // No onset from 1800 to 2200: one at the last before 1800 stands for them all.
      icaltimetype last = !icaltime_is_null_time(lastBefore) ? lastBefore : rule.until;
      icalcomponent_remove_property(observance, p);
      icalproperty_free(p);
      if (!icaltime_is_null_time(last) && last.year < kFirstTransitionYear) {
        last.zone = nullptr;
        if (last.is_date) {
          last.is_date = 0;
          last.hour = start.hour;
          last.minute = start.minute;
          last.second = start.second;
        }
        icalproperty_set_dtstart(dtstart, last);
      }
    }
    return true;
  }

  bool boundTimeZones(icalcomponent* calendar) {
    for (icalcomponent* zone =
             icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
         zone; zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
      icalproperty* tzid = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
      const char* name = tzid ? icalproperty_get_tzid(tzid) : nullptr;
      reading = QCoreApplication::translate("calcanvas-holidays", "時間帯「%1」")
                    .arg(name ? shortName(name) : QString());
      for (icalcomponent* part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); part;
           part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(part);
        if (kind != ICAL_XSTANDARD_COMPONENT && kind != ICAL_XDAYLIGHT_COMPONENT) continue;
        if (!boundObservance(part)) return false;
      }
    }
    return true;
  }

  // Adds first..last, clipped to the years asked for, a step for each day.
  bool addDays(QDate first, QDate last) {
    const QDate lo(fromYear, 1, 1), hi(toYear, 12, 31);
    if (first < lo) first = lo;
    if (last > hi) last = hi;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
      if (!spend(1)) return false;
      if (events)
        events->push_back({EventRepeat::Once, d.year(), d.month(), d.day(), title});
      else
        result.days.add(d);
    }
    return true;
  }

  // Adds the days one occurrence covers: an all-day one its days, a timed one the dates of
  // its local start up to the last moment before its end, counted on the wall clock of its
  // own zone.
  bool addOccurrence(const icaltimetype& start, const Length& length) {
    const QDate first = dateOf(start);
    if (!first.isValid()) return true;
    QDate last = first.addDays(length.days - 1);
    if (!start.is_date && length.seconds > 0) {
      const QDateTime local(first, QTime(start.hour, start.minute, start.second), Qt::UTC);
      last = local.addSecs(length.seconds - 1).date();
    } else if (!start.is_date) {
      last = first;
    }
    return addDays(first, last);
  }

  // Expands one rule from start, adding every occurrence not excepted; false when the
  // budget is spent.
  bool expandRule(icalrecurrencetype rule, const icaltimetype& start, const Length& length,
                  const Exceptions& except, std::set<std::pair<QDate, qint64>>& seen) {
    if (picksWithinDays(rule)) return refuseRule(icalrecur_freq_to_string(rule.freq));
    RuleSteps steps(rule, start);
    if (!spend(steps.setUpCost())) return false;
    if (!steps.ok()) return true;  // a rule libical cannot follow: DTSTART alone stands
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
        steps.skipTo(from);
      }
    }
    for (;;) {
      long cost = 0;
      const icaltimetype occurrence = steps.next(cost);
      if (!spend(cost)) return false;
      if (icaltime_is_null_time(occurrence) || occurrence.year > toYear) return true;
      if (!addOnce(occurrence, length, except, seen)) return false;
    }
  }

  bool addOnce(const icaltimetype& start, const Length& length, const Exceptions& except,
               std::set<std::pair<QDate, qint64>>& seen) {
    const qint64 at = start.is_date ? 0 : instantOf(start);
    if (!seen.insert({dateOf(start), at}).second || except.cover(start)) return true;
    return addOccurrence(start, length);
  }

  // An event the events file holds as one yearly line: one rule, every year on the day of
  // DTSTART and nothing else, without end, exceptions or replaced occurrences, each
  // occurrence within its day.
  bool isPlainYearly(icalcomponent* event, const icaltimetype& start, const Length& length) {
    icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (!p || icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY) ||
        icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY) ||
        icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY))
      return false;
    if (const char* uid = icalcomponent_get_uid(event); uid && replaced.count(QByteArray(uid)))
      return false;
    const icalrecurrencetype rule = icalproperty_get_rrule(p);
    if (rule.freq != ICAL_YEARLY_RECURRENCE || rule.interval > 1 || rule.count != 0 ||
        !icaltime_is_null_time(rule.until))
      return false;
    const auto onlyOrNone = [](const short* part, int value) {
      return !hasPart(part) || (part[0] == value && part[1] == ICAL_RECURRENCE_ARRAY_MAX);
    };
    if (hasPart(rule.by_second) || hasPart(rule.by_minute) || hasPart(rule.by_hour) ||
        hasPart(rule.by_day) || hasPart(rule.by_year_day) || hasPart(rule.by_week_no) ||
        hasPart(rule.by_set_pos) || !onlyOrNone(rule.by_month, start.month) ||
        !onlyOrNone(rule.by_month_day, start.day))
      return false;
    if (start.is_date) return length.days == 1;
    const QDateTime local(dateOf(start), QTime(start.hour, start.minute, start.second), Qt::UTC);
    return length.seconds <= 0 || local.addSecs(length.seconds - 1).date() == local.date();
  }

  bool readEvent(icalcomponent* event, int index) {
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) return true;
    reading = eventName(event, index);
    icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    const icaltimetype start = dtstart ? timeOf(dtstart, event) : icaltime_null_time();
    if (icaltime_is_null_time(start) || !dateOf(start).isValid())
      return fail(
          CalendarError::NoDate,
          QCoreApplication::translate("calcanvas-holidays", "%1に日付（DTSTART）がありません")
              .arg(reading));
    const Length length = lengthOf(event, start);
    if (events) {
      title = eventTitleOf(icalcomponent_get_summary(event));
      if (isPlainYearly(event, start, length)) {
        if (!spend(1)) return false;
        const int startYear =
            isBirthdayOrAnniversary(event) && start.year >= kFirstStartYear ? start.year : 0;
        events->push_back({EventRepeat::Yearly, startYear, start.month, start.day, title});
        return true;
      }
    }

    Exceptions except;
    if (const char* uid = icalcomponent_get_uid(event);
        uid && !icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
      if (const auto it = replaced.find(QByteArray(uid)); it != replaced.end()) except = it->second;
    }
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
      except.add(timeOf(p, event));

    std::set<std::pair<QDate, qint64>> seen;
    // DTSTART is always the first occurrence.
    if (!spend(1) || !addOnce(start, length, except, seen)) return false;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
      if (!expandRule(icalproperty_get_rrule(p), start, length, except, seen)) return false;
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
      if (!spend(1) || !addOnce(at, length, except, seen)) return false;
    }
    return true;
  }

  bool readCalendar(icalcomponent* calendar) {
    // Before any time is converted: libical expands a zone's onsets on first use.
    inEvents = false;
    if (!boundTimeZones(calendar)) return false;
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
    inEvents = true;
    for (icalcomponent* event : events)
      if (!readEvent(event, ++index)) return false;
    return true;
  }
};

// The days of the file or, given `events`, its events.
CalendarDays readICalendarInto(const QByteArray& bytes, int fromYear, int toYear, long budget,
                               std::vector<EventLine>* events) {
  icalerror_set_errors_are_fatal(0);
  IcalReader reader{fromYear, toYear, budget, budget, {}, {}, {}};
  reader.events = events;
  reader.result.kind = CalendarKind::ICalendar;
  std::unique_ptr<icalcomponent, ComponentFree> root(parseCalendar(bytes));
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
      if (events) events->clear();
      break;
    }
  }
  return reader.result;
}

}  // namespace

CalendarDays readICalendar(const QByteArray& bytes, int fromYear, int toYear, long budget) {
  return readICalendarInto(bytes, fromYear, toYear, budget, nullptr);
}

CalendarEvents readICalendarEvents(const QByteArray& bytes, int fromYear, int toYear, long budget) {
  CalendarEvents read;
  const CalendarDays days = readICalendarInto(bytes, fromYear, toYear, budget, &read.events);
  read.error = days.error;
  read.message = days.message;
  read.kind = CalendarKind::ICalendar;
  return read;
}

bool looksLikeICalendar(const QByteArray& bytes) {
  QByteArray start = bytes.left(64);
  if (start.startsWith("\xEF\xBB\xBF")) start.remove(0, 3);
  return start.trimmed().toUpper().startsWith("BEGIN:VCALENDAR");
}

}  // namespace cc
