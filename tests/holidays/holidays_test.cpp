// calcanvas-holidays in-process: reading iCalendar and CSV files, the options, and runs
// that import into and show the holiday sets of a scratch working directory.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <map>

#include "calendar/holiday_sets.h"
#include "files/file_ops.h"
#include "holidays/calendar_file.h"
#include "holidays/holidays_options.h"
#include "holidays/holidays_run.h"
#include "holidays/holidays_scratch.h"
#include "platform/safe_file.h"
#include "support/scratch_dir.h"

namespace cc {
namespace {

const QString kNationalCsv =
    QStringLiteral(CALCANVAS_SOURCE_DIR "/tests/data/national_holidays_1955_2027.csv");

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "d,d,d" of a month's days.
std::string daysText(const HolidayDays& days) {
  std::string text;
  for (int d = 1; d <= 31; ++d)
    if (days.test(static_cast<std::size_t>(d)))
      text += (text.empty() ? "" : ",") + std::to_string(d);
  return text;
}

// Every month with days, "YYYY/M:d,d" in date order.
std::vector<std::string> monthsOf(const DaysByMonth& days) {
  std::vector<std::string> months;
  days.forEach([&](int y, int m, const HolidayDays& d) {
    months.push_back(std::to_string(y) + "/" + std::to_string(m) + ":" + daysText(d));
  });
  return months;
}

std::string ics(const char* events) {
  return std::string(
             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//calcanvas tests//EN\r\n"
             "BEGIN:VTIMEZONE\r\nTZID:Asia/Tokyo\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
             "TZOFFSETFROM:+0900\r\nTZOFFSETTO:+0900\r\nTZNAME:JST\r\nEND:STANDARD\r\n"
             "END:VTIMEZONE\r\n") +
         events + "END:VCALENDAR\r\n";
}

// One event of each kind the reader must get right.
const std::string kFixture = ics(
    // Every Wednesday in January 2027 but the 20th.
    "BEGIN:VEVENT\r\nUID:weekly@test\r\nSUMMARY:定休日\r\nDTSTART;VALUE=DATE:20270106\r\n"
    "RRULE:FREQ=WEEKLY;UNTIL=20270127\r\nEXDATE;VALUE=DATE:20270120\r\nEND:VEVENT\r\n"
    // 30 March to 1 April: the end date is the day after the last.
    "BEGIN:VEVENT\r\nUID:trip@test\r\nSUMMARY:旅行\r\nDTSTART;VALUE=DATE:20270330\r\n"
    "DTEND;VALUE=DATE:20270402\r\nEND:VEVENT\r\n"
    // 00:30 on 1 May in Tokyo is 30 April in UTC.
    "BEGIN:VEVENT\r\nUID:midnight@test\r\nSUMMARY:深夜\r\n"
    "DTSTART;TZID=Asia/Tokyo:20270501T003000\r\nDTEND;TZID=Asia/Tokyo:20270501T013000\r\n"
    "END:VEVENT\r\n"
    // Weekly at 00:30 Tokyo time; the exception is written in UTC, on the day before.
    "BEGIN:VEVENT\r\nUID:tzweekly@test\r\nSUMMARY:朝会\r\n"
    "DTSTART;TZID=Asia/Tokyo:20270607T003000\r\nDURATION:PT1H\r\n"
    "RRULE:FREQ=WEEKLY;COUNT=3\r\nEXDATE:20270613T153000Z\r\nEND:VEVENT\r\n"
    // A timed event across midnight (two dates), once more on an RDATE.
    "BEGIN:VEVENT\r\nUID:late@test\r\nSUMMARY:夜\r\nDTSTART;TZID=Asia/Tokyo:20270810T230000\r\n"
    "DTEND;TZID=Asia/Tokyo:20270811T010000\r\nRDATE;TZID=Asia/Tokyo:20270901T230000\r\n"
    "END:VEVENT\r\n"
    // One all-day event, no DTEND.
    "BEGIN:VEVENT\r\nUID:allday@test\r\nSUMMARY:創立記念日\r\nDTSTART;VALUE=DATE:20271015\r\n"
    "END:VEVENT\r\n"
    // A cancelled event counts for nothing.
    "BEGIN:VEVENT\r\nUID:off@test\r\nSTATUS:CANCELLED\r\nDTSTART;VALUE=DATE:20271201\r\n"
    "END:VEVENT\r\n");

TEST(CalendarFile, ICalendarEventsCountOnTheirOwnDates) {
  const CalendarDays read = readCalendarDays(QByteArray::fromStdString(kFixture), 1800, 2200);
  ASSERT_EQ(read.error, CalendarError::None) << read.message.toStdString();
  EXPECT_EQ(read.kind, CalendarKind::ICalendar);
  EXPECT_EQ(monthsOf(read.days),
            (std::vector<std::string>{"2027/1:6,13,27", "2027/3:30,31", "2027/4:1", "2027/5:1",
                                      "2027/6:7,21", "2027/8:10,11", "2027/9:1,2", "2027/10:15"}));
}

TEST(CalendarFile, RulesAreExpandedWithinTheYearsAsked) {
  // A yearly rule without end, a daily one moved on one day by an event of the same UID.
  const QByteArray bytes = QByteArray::fromStdString(
      ics("BEGIN:VEVENT\r\nUID:y@test\r\nDTSTART;VALUE=DATE:20200704\r\nRRULE:FREQ=YEARLY\r\n"
          "END:VEVENT\r\n"
          "BEGIN:VEVENT\r\nUID:d@test\r\nDTSTART;TZID=Asia/Tokyo:20300301T090000\r\n"
          "RRULE:FREQ=DAILY;COUNT=3\r\nEND:VEVENT\r\n"
          "BEGIN:VEVENT\r\nUID:d@test\r\nRECURRENCE-ID;TZID=Asia/Tokyo:20300302T090000\r\n"
          "DTSTART;TZID=Asia/Tokyo:20300310T090000\r\nEND:VEVENT\r\n"
          // A zone the file does not define. Each exception is written on the date after the one
          // it takes away in New York: 01:30 UTC on the 7th, 01:30 London time on the 8th.
          "BEGIN:VEVENT\r\nUID:ny@test\r\nDTSTART;TZID=America/New_York:20301105T203000\r\n"
          "RRULE:FREQ=DAILY;COUNT=3\r\nEXDATE:20301107T013000Z\r\n"
          "EXDATE;TZID=Europe/London:20301108T013000\r\nEND:VEVENT\r\n"));
  const CalendarDays narrow = readCalendarDays(bytes, 2030, 2031);
  ASSERT_EQ(narrow.error, CalendarError::None) << narrow.message.toStdString();
  EXPECT_EQ(monthsOf(narrow.days),
            (std::vector<std::string>{"2030/3:1,3,10", "2030/7:4", "2030/11:5", "2031/7:4"}));
  const CalendarDays whole = readCalendarDays(bytes, 1800, 2200);
  EXPECT_EQ(whole.days.first(), QDate(2020, 7, 4));
  EXPECT_EQ(whole.days.last(), QDate(2200, 7, 4));
  EXPECT_EQ(whole.days.dayCount(), 181 + 3 + 1);
}

TEST(CalendarFile, CsvReadsTheSameInUtf8AndShiftJis) {
  const QByteArray utf8 = readAll(kNationalCsv);
  ASSERT_FALSE(utf8.isEmpty());
  const CalendarDays fromUtf8 = readCalendarDays(utf8, 1800, 2200);
  ASSERT_EQ(fromUtf8.error, CalendarError::None) << fromUtf8.message.toStdString();
  EXPECT_EQ(fromUtf8.kind, CalendarKind::Csv);
  EXPECT_EQ(fromUtf8.days.dayCount(), static_cast<int>(utf8.count('\n')) - 1);  // the comment
  EXPECT_EQ(fromUtf8.days.first(), QDate(1955, 1, 1));

  // As published: Shift_JIS, CR LF, a heading line instead of the comment.
  QString text = QString::fromUtf8(utf8);
  text = QStringLiteral("国民の祝日・休日月日,国民の祝日・休日名称\r\n") +
         text.section(QLatin1Char('\n'), 1).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  QStringEncoder toSjis("Shift_JIS");
  ASSERT_TRUE(toSjis.isValid());
  const QByteArray sjis = toSjis.encode(text);
  ASSERT_FALSE(toSjis.hasError());
  ASSERT_NE(sjis, text.toUtf8());
  const CalendarDays fromSjis = readCalendarDays(sjis, 1800, 2200);
  ASSERT_EQ(fromSjis.error, CalendarError::None) << fromSjis.message.toStdString();
  EXPECT_EQ(monthsOf(fromSjis.days), monthsOf(fromUtf8.days));
  EXPECT_EQ(monthsOf(readCalendarDays(sjis, 2027, 2027).days).size(),
            10u);  // none in June, December
}

TEST(CalendarFile, FilesThatAreNoCalendarOrLackADate) {
  const struct {
    const char* what;
    QByteArray bytes;
    CalendarError error;
  } cases[] = {
      {"empty", "", CalendarError::NotCalendar},
      {"a picture", QByteArray("BM\x36\x00\x24\x00\x00\x00\xff\xfe", 10),
       CalendarError::NotCalendar},
      {"text", "Dear all,\nthe shop is closed\non Mondays.\n", CalendarError::NotCalendar},
      {"neither UTF-8 nor Shift_JIS", "2027/1/1,\xff\xff\n", CalendarError::NotCalendar},
      {"a calendar cut short", "BEGIN:VCALENDAR", CalendarError::NotCalendar},
      {"CSV row with no day", "2027/1/1,a\n2027/2/30,b\n", CalendarError::NoDate},
      {"CSV row without a date", "2027/1/1,a\nclosed,b\n", CalendarError::NoDate},
      {"event without DTSTART",
       QByteArray::fromStdString(ics("BEGIN:VEVENT\r\nUID:x\r\nSUMMARY:いつか\r\nEND:VEVENT\r\n")),
       CalendarError::NoDate},
      {"event with a broken DTSTART",
       QByteArray::fromStdString(
           ics("BEGIN:VEVENT\r\nUID:x\r\nDTSTART:2027-13-45\r\nEND:VEVENT\r\n")),
       CalendarError::NoDate},
  };
  for (const auto& c : cases) {
    const CalendarDays read = readCalendarDays(c.bytes, 1800, 2200);
    EXPECT_EQ(read.error, c.error) << c.what << ": " << read.message.toStdString();
    EXPECT_TRUE(read.days.empty()) << c.what;
    EXPECT_FALSE(read.message.isEmpty()) << c.what;
    EXPECT_FALSE(read.message.contains(QLatin1Char('\n'))) << c.what;
  }
}

// "BEGIN:VEVENT … END:VEVENT" n times, the UIDs numbered.
std::string events(int n, const std::string& lines) {
  std::string out;
  for (int i = 0; i < n; ++i)
    out += "BEGIN:VEVENT\r\nUID:e" + std::to_string(i) + "@test\r\n" + lines + "END:VEVENT\r\n";
  return out;
}

// A zone whose summer time begins and ends by yearly rules from 1601, as calendar programs
// write them: +0100 in summer, +0000 in winter.
const std::string kZoneSince1601 =
    "BEGIN:VTIMEZONE\r\nTZID:Islands\r\n"
    "BEGIN:STANDARD\r\nDTSTART:16011028T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
    "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0000\r\nEND:STANDARD\r\n"
    "BEGIN:DAYLIGHT\r\nDTSTART:16010325T010000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
    "TZOFFSETFROM:+0000\r\nTZOFFSETTO:+0100\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";

// The work of the whole file is bounded: occurrences, the days they add and a zone's
// transitions from 1800 to 2200 all count, each event and each zone against one budget.
TEST(CalendarFile, OneBudgetForTheWholeFile) {
  constexpr long kBudget = 50'000;
  const auto calendar = [](const std::string& zone, const std::string& body) {
    return QByteArray::fromStdString("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + zone + body +
                                     "END:VCALENDAR\r\n");
  };
  const std::string hourlySince1601 =
      "BEGIN:VTIMEZONE\r\nTZID:X\r\nBEGIN:STANDARD\r\nDTSTART:16010101T000000\r\n"
      "RRULE:FREQ=HOURLY\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\n"
      "END:VTIMEZONE\r\n";
  const struct {
    const char* what;
    QByteArray bytes;
    int from, to;
    const char* refusal;  // part of the message; nullptr: read within the budget
  } cases[] = {
      {"five daily rules of 3000",
       calendar("", events(5,
                           "DTSTART;VALUE=DATE:20000101\r\n"
                           "RRULE:FREQ=DAILY;COUNT=3000\r\n")),
       1800, 2200, nullptr},
      {"twenty of them: the budget is the file's, not each rule's",
       calendar("", events(20, "DTSTART;VALUE=DATE:20000101\r\nRRULE:FREQ=DAILY;COUNT=3000\r\n")),
       1800, 2200, "予定（UID e"},
      {"minutely rules with a count of millions",
       calendar("",
                events(20, "DTSTART:20270101T000000Z\r\nRRULE:FREQ=MINUTELY;COUNT=4900000\r\n")),
       2027, 2027, "--from と --to で年を絞ってください"},
      {"daily rules without end, every year asked",
       calendar("", events(10, "DTSTART;VALUE=DATE:19000101\r\nRRULE:FREQ=DAILY\r\n")), 1800, 2200,
       "上限の 50000 回を超えました"},
      {"the same, one year asked",
       calendar("", events(10, "DTSTART;VALUE=DATE:19000101\r\nRRULE:FREQ=DAILY\r\n")), 2027, 2027,
       nullptr},
      {"a zone that changes every hour since 1601",
       calendar(hourlySince1601, events(1, "DTSTART;TZID=X:20270101T100000\r\n")), 2027, 2027,
       "時間帯「X」を読むうちに"},
      {"a zone's yearly rules since 1601",
       calendar(kZoneSince1601, events(1, "DTSTART;TZID=Islands:20270101T100000\r\n")), 1800, 2200,
       nullptr},
      {"a day that never comes, looked for to the year 2583",
       calendar("", events(1,
                           "DTSTART;VALUE=DATE:20270101\r\n"
                           "RRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30\r\n")),
       2027, 2027, "上限の"},
      {"an hourly rule that picks days",
       calendar("", events(1,
                           "SUMMARY:朝礼\r\nDTSTART:20270101T000000Z\r\n"
                           "RRULE:FREQ=HOURLY;BYDAY=1MO\r\n")),
       2027, 2027, "予定「朝礼」の繰り返し（FREQ=HOURLY に BY… の指定）は数えきれません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CalendarDays read = readCalendarDays(c.bytes, c.from, c.to, kBudget);
    if (!c.refusal) {
      EXPECT_EQ(read.error, CalendarError::None) << read.message.toStdString();
      EXPECT_FALSE(read.days.empty());
      continue;
    }
    EXPECT_EQ(read.error, CalendarError::TooMuchWork);
    EXPECT_TRUE(read.message.contains(QString::fromUtf8(c.refusal))) << read.message.toStdString();
    EXPECT_TRUE(read.days.empty());
  }
}

// Times in a zone whose rules begin in 1601 keep their summer and winter offsets: each
// exception is written in UTC and takes away the occurrence at that instant only.
TEST(CalendarFile, ZoneRulesFromBefore1800KeepTheirOffsets) {
  const QByteArray bytes = QByteArray::fromStdString(
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + kZoneSince1601 +
      // 00:30 local: in summer 23:30 UTC the day before, in winter 00:30 UTC.
      "BEGIN:VEVENT\r\nUID:z@test\r\nDTSTART;TZID=Islands:20270701T003000\r\n"
      "RRULE:FREQ=DAILY;COUNT=3\r\nEXDATE:20270701T233000Z\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:w@test\r\nDTSTART;TZID=Islands:20271201T003000\r\n"
      "RRULE:FREQ=DAILY;COUNT=3\r\nEXDATE:20271202T003000Z\r\nEND:VEVENT\r\n"
      // A zone of one observance counted from 1700, its count running out in 1850.
      "BEGIN:VTIMEZONE\r\nTZID:Old\r\nBEGIN:STANDARD\r\nDTSTART:17000101T000000\r\n"
      "RRULE:FREQ=YEARLY;COUNT=151\r\nTZOFFSETFROM:+0500\r\nTZOFFSETTO:+0500\r\n"
      "END:STANDARD\r\nEND:VTIMEZONE\r\n"
      "BEGIN:VEVENT\r\nUID:o@test\r\nDTSTART;TZID=Old:20270301T030000\r\n"
      "RRULE:FREQ=DAILY;COUNT=2\r\nEXDATE:20270301T220000Z\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n");
  const CalendarDays read = readCalendarDays(bytes, 2027, 2027, 50'000);
  ASSERT_EQ(read.error, CalendarError::None) << read.message.toStdString();
  EXPECT_EQ(monthsOf(read.days),
            (std::vector<std::string>{"2027/3:1", "2027/7:1,3", "2027/12:1,3"}));
}

// libical's own reading of a text searches to the end of a line for every 80 bytes: a
// SUMMARY of megabytes took minutes. Read a piece at a time, it takes a moment.
TEST(CalendarFile, ALineOfMegabytesIsReadInOnePass) {
  const QByteArray bytes = QByteArray::fromStdString(
      ics(("BEGIN:VEVENT\r\nUID:long@test\r\nDTSTART;VALUE=DATE:20270105\r\nSUMMARY:" +
           std::string(8 << 20, 'a') + "\r\nEND:VEVENT\r\n")
              .c_str()));
  const CalendarDays read = readCalendarDays(bytes, 1800, 2200);
  ASSERT_EQ(read.error, CalendarError::None) << read.message.left(200).toStdString();
  EXPECT_EQ(monthsOf(read.days), std::vector<std::string>{"2027/1:5"});
  // A message naming it stays one short line.
  const CalendarDays undated = readCalendarDays(
      QByteArray::fromStdString(ics(
          ("BEGIN:VEVENT\r\nSUMMARY:" + std::string(1 << 20, 'b') + "\r\nEND:VEVENT\r\n").c_str())),
      1800, 2200);
  EXPECT_EQ(undated.error, CalendarError::NoDate);
  EXPECT_LT(undated.message.size(), 100) << undated.message.left(200).toStdString();
}

TEST(HolidaysOptions, CommandsOptionsAndMistakes) {
  const struct {
    const char* args;
    HolidaysCommand command;
    const char* error;  // part of the message
  } cases[] = {
      {"import a.ics --set 3", HolidaysCommand::Import, ""},
      {"--set=2 import --dir w a.csv --from 1955 --to 2027", HolidaysCommand::Import, ""},
      {"show --set 4 --year 2027", HolidaysCommand::Show, ""},
      {"import --help", HolidaysCommand::Help, ""},
      {"show --set 9 --version", HolidaysCommand::Version, ""},
      {"import a.ics --set 5", HolidaysCommand::BadArguments, "組は 1〜4 で指定してください: 5"},
      {"import a.ics --set 0", HolidaysCommand::BadArguments, "組は 1〜4"},
      {"import a.ics", HolidaysCommand::BadArguments, "--set で組"},
      {"import --set 1", HolidaysCommand::BadArguments, "取り込むファイルがありません"},
      {"import a.ics b.ics --set 1", HolidaysCommand::BadArguments, "余分な引数です: b.ics"},
      {"export a.ics --set 1", HolidaysCommand::BadArguments, "コマンドは import か show"},
      {"--set 1", HolidaysCommand::BadArguments,
       "コマンド（import か show か remove か events）がありません"},
      {"import a.ics --set 1 --from 2030 --to 2020", HolidaysCommand::BadArguments, "--from の年"},
      {"import a.ics --set 1 --from 1799", HolidaysCommand::BadArguments, "1800〜2200"},
      {"import a.ics --set 1 --year 2027", HolidaysCommand::BadArguments, "--year は show"},
      {"show --set 1", HolidaysCommand::BadArguments, "--year で年"},
      {"show --set 1 --year 2027 --to 2028", HolidaysCommand::BadArguments,
       "import と remove のオプション"},
      {"show --set 1 --year", HolidaysCommand::BadArguments, "--year には値が要ります"},
      {"show --set 1 --year 2027 --colour red", HolidaysCommand::BadArguments, "不明なオプション"},
      {"show --set 9 --colour red --help", HolidaysCommand::BadArguments, "不明なオプション"},
      {"import --set 3 -- -odd.ics", HolidaysCommand::Import, ""},
      {"import a.ics --set 4 --add", HolidaysCommand::Import, ""},
      {"import a.vcf --events --add", HolidaysCommand::Import, ""},
      {"remove --set 3 --from 2027 --to 2028", HolidaysCommand::Remove, ""},
      {"events --year 2027", HolidaysCommand::Events, ""},
      {"import a.ics --set 2 --events", HolidaysCommand::BadArguments,
       "--set と --events は一緒に使えません"},
      {"import a.ics --add", HolidaysCommand::BadArguments, "--events で予定として"},
      {"show --set 1 --year 2027 --add", HolidaysCommand::BadArguments,
       "--add と --events は import のオプション"},
      {"remove --set 3 --from 2027", HolidaysCommand::BadArguments, "--from と --to の両方"},
      {"remove --from 2027 --to 2027", HolidaysCommand::BadArguments, "--set で組"},
      {"remove --set 3 --year 2027", HolidaysCommand::BadArguments, "（remove は --from と --to）"},
      {"remove --set 3 --from 2028 --to 2027", HolidaysCommand::BadArguments, "--from の年"},
      {"events --set 1 --year 2027", HolidaysCommand::BadArguments, "events は組を取りません"},
      {"events --year 2027 --to 2027", HolidaysCommand::BadArguments,
       "（show と events は --year）"},
      {"events", HolidaysCommand::BadArguments, "--year で年"},
      {"events --year=2027 --events", HolidaysCommand::BadArguments, "import のオプション"},
      {"events --year 2027 --add=yes", HolidaysCommand::BadArguments, "値を取りません"},
      {"show --set 3 --year 2027 -- --dir", HolidaysCommand::BadArguments, "余分な引数です: --dir"},
  };
  for (const auto& c : cases) {
    const ParsedHolidays p = parseHolidaysArguments(
        QString::fromUtf8(c.args).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    EXPECT_EQ(p.command, c.command) << c.args << ": " << p.error.toStdString();
    EXPECT_TRUE(p.error.contains(QString::fromUtf8(c.error)))
        << c.args << ": " << p.error.toStdString();
  }
  const ParsedHolidays p = parseHolidaysArguments(
      QStringList{"--set=2", "import", "--dir", "w", "a.csv", "--from", "1955"});
  EXPECT_EQ(p.options.set, 2);
  EXPECT_EQ(p.options.dir, QStringLiteral("w"));
  EXPECT_EQ(p.options.file, QStringLiteral("a.csv"));
  EXPECT_EQ(p.options.fromYear, 1955);
  EXPECT_EQ(p.options.toYear, 2200);
  EXPECT_EQ(parseHolidaysArguments({"import", "--set", "3", "--", "-odd.ics"}).options.file,
            QStringLiteral("-odd.ics"));
}

// Every option the help lists is taken by the command it is for, with either spelling of
// its value, and the usage lines name it.
TEST(HolidaysOptions, EveryOptionOfTheHelpIsAccepted) {
  // The rest of a command line that takes the option, and a value for it.
  const std::map<QString, std::pair<QStringList, QString>> samples = {
      {"set", {{"show", "--year", "2027"}, "1"}},
      {"dir", {{"show", "--set", "1", "--year", "2027"}, "w"}},
      {"from", {{"import", "a.ics", "--set", "1"}, "1955"}},
      {"to", {{"import", "a.ics", "--set", "1"}, "2027"}},
      {"year", {{"show", "--set", "1"}, "2027"}},
      {"add", {{"import", "a.ics", "--set", "1"}, ""}},
      {"events", {{"import", "a.ics"}, ""}},
      {"help", {}},
      {"version", {}},
  };
  const QString usage = holidaysUsage().section(QStringLiteral("\n\n"), 0, 0);
  for (const QCommandLineOption& option : holidaysOptionList()) {
    const QString name = option.names().front();
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(usage.contains(QRegularExpression("--" + name + "(?![\\w-])")));
    ASSERT_TRUE(samples.count(name)) << "a sample command line for a new option";
    const auto& [rest, value] = samples.at(name);
    QStringList spellings;
    if (option.valueName().isEmpty()) {
      for (const QString& alias : option.names())
        spellings << (alias.size() == 1 ? "-" : "--") + alias;
    } else {
      spellings << "--" + name + "=" + value;
      const ParsedHolidays p = parseHolidaysArguments(rest + QStringList{"--" + name, value});
      EXPECT_LT(p.command, HolidaysCommand::Help) << p.error.toStdString();
    }
    for (const QString& spelling : spellings) {
      const ParsedHolidays p = parseHolidaysArguments(rest + QStringList{spelling});
      EXPECT_NE(p.command, HolidaysCommand::BadArguments)
          << spelling.toStdString() << ": " << p.error.toStdString();
    }
  }
}

TEST(HolidaysRun, ImportKeepsTheMonthLinesAndReplacesTheDatedOnes) {
  HolidaysScratch s;
  const QString set3 = QStringLiteral("DATA\\ADDITION_HOLIDAY_03.TXT");
  const QList<QByteArray> before = splitLines(s.read(set3));
  s.write(set3, s.read(set3) + "2019/5,6\r\n; a note\r\n");
  const QString file = s.calendar(QByteArray::fromStdString(kFixture));
  ASSERT_EQ(s.run({"import", file, "--set", "3"}), kHolidaysOk)
      << s.console.errors.join('\n').toStdString();
  EXPECT_TRUE(s.console.errors.isEmpty());
  EXPECT_EQ(s.console.outs,
            QStringList{QStringLiteral(
                "DATA\\ADDITION_HOLIDAY_03.TXT に 14 日を書きました（2027/1/6〜2027/10/15）")});

  const QByteArray bytes = s.read(set3);
  const QList<QByteArray> after = splitLines(bytes);
  EXPECT_EQ(QString::fromUtf8(after[0]),
            QStringLiteral(
                "追加休日3：closing days.ics から取り込んだ日（2027/1/6〜2027/10/15、14 日）"));
  EXPECT_EQ(holidaySetHeading(*s.studio, 3), QString::fromUtf8(after[0]));
  EXPECT_EQ(after.mid(1, 12), before.mid(1, 12));
  EXPECT_EQ(after.mid(13),
            (QList<QByteArray>{"; a note", "2027/1,6,13,27", "2027/3,30,31", "2027/4,1", "2027/5,1",
                               "2027/6,7,21", "2027/8,10,11", "2027/9,1,2", "2027/10,15"}));
  EXPECT_EQ(bytes.count("\r\n"), after.size());
  EXPECT_FALSE(QFile::exists(siblingPathOf(s.host(set3))));

  // What the calendar draws: the month line's days and the imported ones; 2019 lost its line.
  EXPECT_EQ(daysText(holidayDaysOf(*s.studio, 3, 2027, 5)), "1,2,3,4,5");
  EXPECT_EQ(daysText(holidayDaysOf(*s.studio, 3, 2019, 5)), "1,2,3,4,5");
  ASSERT_EQ(s.run({"show", "--set", "3", "--year", "2027"}), kHolidaysOk);
  EXPECT_EQ(s.console.outs,
            (QStringList{"2027/1,1,2,3,6,13,27", "2027/2,11,23", "2027/3,30,31", "2027/4,1,29",
                         "2027/5,1,2,3,4,5", "2027/6,7,21", "2027/7", "2027/8,10,11,13,14,15,16",
                         "2027/9,1,2", "2027/10,15", "2027/11,3,23", "2027/12,29,30,31"}));

  // A missing set file is made, with bare month tags.
  QFile::remove(s.host(QStringLiteral("DATA\\ADDITION_HOLIDAY_01.TXT")));
  ASSERT_EQ(s.run({"import", file, "--set", "1", "--from", "2027", "--to", "2027"}), kHolidaysOk);
  const QList<QByteArray> made =
      splitLines(s.read(QStringLiteral("DATA\\ADDITION_HOLIDAY_01.TXT")));
  ASSERT_EQ(made.size(), 13 + 8);
  EXPECT_EQ(made[1], QByteArray("1月"));
  EXPECT_EQ(made[12], QByteArray("12月"));
}

// An import of some years replaces the dated lines of those years only; a set file that
// is a link is written where it leads, by a sibling there, and stays a link.
TEST(HolidaysRun, ImportOfSomeYearsKeepsTheOthersAndWritesThroughALink) {
  HolidaysScratch s;
  const QString set3 = QStringLiteral("DATA\\ADDITION_HOLIDAY_03.TXT");
  const QString file = s.calendar(QByteArray::fromStdString(kFixture));
  // The set itself lives in another folder; DATA holds a link to it.
  const QString elsewhere = QDir(s.dir.path()).filePath(QStringLiteral("shared/set3.txt"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(elsewhere).path()));
  ASSERT_TRUE(QFile::rename(s.host(set3), elsewhere));
  ASSERT_TRUE(QFile::link(QStringLiteral("../shared/set3.txt"), s.host(set3)));
  {
    QFile f(elsewhere);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("2028/1,4\r\n2026/8,13,14\r\n2027/2,2\r\n; a note\r\n");
  }
  const QByteArray before = readAll(elsewhere);

  ASSERT_EQ(s.run({"import", file, "--set", "3", "--from", "2027", "--to", "2027"}), kHolidaysOk)
      << s.console.errors.join('\n').toStdString();
  EXPECT_TRUE(QFileInfo(s.host(set3)).isSymLink());
  const QList<QByteArray> after = splitLines(readAll(elsewhere));
  EXPECT_EQ(after.mid(1, 12), splitLines(before).mid(1, 12));
  EXPECT_EQ(after.mid(13),
            (QList<QByteArray>{"; a note", "2026/8,13,14", "2027/1,6,13,27", "2027/3,30,31",
                               "2027/4,1", "2027/5,1", "2027/6,7,21", "2027/8,10,11", "2027/9,1,2",
                               "2027/10,15", "2028/1,4"}));
  EXPECT_EQ(daysText(holidayDaysOf(*s.studio, 3, 2028, 1)), "1,2,3,4");
  EXPECT_EQ(QDir(QFileInfo(elsewhere).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("set3.txt")});
  EXPECT_EQ(QDir(s.host(QStringLiteral("DATA")))
                .entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden),
            QStringList());

  // A link that leads round in a circle is refused; nothing is written.
  QFile::remove(s.host(set3));
  ASSERT_TRUE(QFile::link(QStringLiteral("ADDITION_HOLIDAY_03.TXT"), s.host(set3)));
  EXPECT_EQ(s.run({"import", file, "--set", "3"}), kHolidaysWriteFailed);
  EXPECT_TRUE(s.console.errors.value(0).contains(QStringLiteral("何も書きませんでした")))
      << s.console.errors.value(0).toStdString();
}

// --add keeps what the set had: set 4's national holidays stay beside an imported day, the
// month's lines become one, and the heading names both sources. Without --add the import
// replaces the years it brings.
TEST(HolidaysRun, AddKeepsTheSetsDatedLines) {
  HolidaysScratch s;
  const QString set4 = QStringLiteral("DATA\\ADDITION_HOLIDAY_04.TXT");
  const QList<QByteArray> before = splitLines(s.read(set4));
  const QString file = s.calendar(
      QByteArray::fromStdString(
          ics("BEGIN:VEVENT\r\nUID:s@test\r\nDTSTART;VALUE=DATE:20270203\r\nEND:VEVENT\r\n")),
      QStringLiteral("setsubun.ics"));
  ASSERT_EQ(s.run({"import", file, "--set", "4", "--add"}), kHolidaysOk)
      << s.console.errors.join('\n').toStdString();
  EXPECT_EQ(s.console.outs,
            QStringList{QStringLiteral(
                "DATA\\ADDITION_HOLIDAY_04.TXT に 1 日を足しました（2027/2/3〜2027/2/3）")});
  EXPECT_EQ(daysText(holidayDaysOf(*s.studio, 4, 2027, 2)), "3,11,23");
  const QByteArray added = s.read(set4);
  const QList<QByteArray> after = splitLines(added);
  ASSERT_EQ(after.size(), before.size());
  for (qsizetype i = 1; i < after.size(); ++i)
    EXPECT_EQ(after[i], before[i] == "2027/2,11,23" ? QByteArray("2027/2,3,11,23") : before[i]);
  const QString heading = QString::fromUtf8(after[0]);
  EXPECT_TRUE(heading.startsWith(QString::fromUtf8(before[0]))) << heading.toStdString();
  EXPECT_TRUE(heading.endsWith(
      QStringLiteral(" ／ setsubun.ics から足した日（2027/2/3〜2027/2/3、1 日）")));
  // The same again changes nothing; the heading names the file once.
  ASSERT_EQ(s.run({"import", file, "--set", "4", "--add"}), kHolidaysOk);
  EXPECT_EQ(s.read(set4), added);

  // The lines of a month, hand-written ones among them, become one; other lines stay.
  const QString set3 = QStringLiteral("DATA\\ADDITION_HOLIDAY_03.TXT");
  s.write(set3, s.read(set3) + "2027/2,5\r\n; a note\r\n2027/02, 6 ,x\r\n2026/2,3\r\n");
  ASSERT_EQ(s.run({"import", file, "--set", "3", "--add"}), kHolidaysOk);
  EXPECT_EQ(splitLines(s.read(set3)).mid(13),
            (QList<QByteArray>{"; a note", "2026/2,3", "2027/2,3,5,6"}));
  EXPECT_EQ(daysText(holidayDaysOf(*s.studio, 3, 2027, 2)), "3,5,6,11,23");

  // Without --add the national holidays of the years imported give way to the imported
  // day: of 1800-2200 when no years are given.
  ASSERT_EQ(s.run({"import", file, "--set", "4", "--from", "2027", "--to", "2027"}), kHolidaysOk);
  EXPECT_EQ(daysText(holidayDaysOf(*s.studio, 4, 2027, 2)), "3");
  EXPECT_EQ(daysText(holidayDaysOf(*s.studio, 4, 2027, 1)), "");
  EXPECT_EQ(daysText(holidayDaysOf(*s.studio, 4, 2026, 2)), "11,23");
  ASSERT_EQ(s.run({"import", file, "--set", "4"}), kHolidaysOk);
  EXPECT_EQ(daysText(holidayDaysOf(*s.studio, 4, 2026, 2)), "");
}

TEST(HolidaysRun, RemoveTakesOutTheDatedLinesOfTheYears) {
  HolidaysScratch s;
  const QString set4 = QStringLiteral("DATA\\ADDITION_HOLIDAY_04.TXT");
  const QList<QByteArray> before = splitLines(s.read(set4));
  QList<QByteArray> kept = before.mid(1);
  kept.removeIf([](const QByteArray& l) { return l.startsWith("2027/") || l.startsWith("2028/"); });
  ASSERT_EQ(s.run({"remove", "--set", "4", "--from", "2027", "--to", "2028"}), kHolidaysOk)
      << s.console.errors.join('\n').toStdString();
  EXPECT_EQ(s.console.outs,
            QStringList{QStringLiteral("DATA\\ADDITION_HOLIDAY_04.TXT から 2027〜2028 年の"
                                       "日付つきの行を %1 行除きました")
                            .arg(before.size() - 1 - kept.size())});
  const QByteArray removed = s.read(set4);
  EXPECT_EQ(splitLines(removed).mid(1), kept);
  EXPECT_TRUE(QString::fromUtf8(splitLines(removed)[0])
                  .endsWith(QStringLiteral(" ／ 2027〜2028 年の日付つきの行を除いた")));
  EXPECT_EQ(daysText(holidayDaysOf(*s.studio, 4, 2027, 5)), "");
  EXPECT_EQ(daysText(holidayDaysOf(*s.studio, 4, 2029, 5)), "3,4,5");

  // Nothing left to take out, or no set file: said, nothing written.
  EXPECT_EQ(s.run({"remove", "--set", "4", "--from", "2027", "--to", "2027"}), kHolidaysNoDays);
  EXPECT_TRUE(
      s.console.errors.value(0).contains(QStringLiteral("2027〜2027 年の日付つきの行がありません")))
      << s.console.errors.value(0).toStdString();
  EXPECT_EQ(s.read(set4), removed);
  QFile::remove(s.host(QStringLiteral("DATA\\ADDITION_HOLIDAY_01.TXT")));
  EXPECT_EQ(s.run({"remove", "--set", "1", "--from", "2027", "--to", "2027"}),
            kHolidaysMissingFolder);
  EXPECT_FALSE(QFile::exists(s.host(QStringLiteral("DATA\\ADDITION_HOLIDAY_01.TXT"))));
}

TEST(HolidaysRun, FailuresSayWhyAndLeaveTheSetWhole) {
  HolidaysScratch s;
  const QString set2 = QStringLiteral("DATA\\ADDITION_HOLIDAY_02.TXT");
  const QByteArray before = s.read(set2);
  const QString good = s.calendar(QByteArray::fromStdString(kFixture));
  const QString bad = QDir(s.dir.path()).filePath(QStringLiteral("notes.txt"));
  {
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Dear all,\nthe shop is closed\non Mondays.\n");
  }
  const QString undated = QDir(s.dir.path()).filePath(QStringLiteral("undated.ics"));
  {
    QFile f(undated);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(ics("BEGIN:VEVENT\r\nSUMMARY:いつか\r\nEND:VEVENT\r\n")));
  }
  const struct {
    QStringList args;
    int code;
    const char* message;
  } cases[] = {
      {{"import", bad, "--set", "2"}, kHolidaysNotCalendar, "iCalendar でも祝日 CSV"},
      {{"import", undated, "--set", "2"},
       kHolidaysNoDate,
       "予定「いつか」に日付（DTSTART）がありません"},
      {{"import", good + "x", "--set", "2"}, kHolidaysUnreadable, "ファイルがありません"},
      {{"import", good, "--set", "2", "--from", "1990", "--to", "1999"},
       kHolidaysNoDays,
       "1990〜1999 年の日がありません"},
      {{"show", "--set", "1", "--year", "2027"},
       kHolidaysMissingFolder,
       "組 1 のファイルがありません"},
  };
  QFile::remove(s.host(QStringLiteral("DATA\\ADDITION_HOLIDAY_01.TXT")));
  for (const auto& c : cases) {
    EXPECT_EQ(s.run(c.args), c.code) << c.args.join(' ').toStdString();
    ASSERT_EQ(s.console.errors.size(), 1);
    EXPECT_TRUE(s.console.errors[0].contains(QString::fromUtf8(c.message)))
        << s.console.errors[0].toStdString();
    EXPECT_TRUE(s.console.outs.isEmpty());
    EXPECT_EQ(s.read(set2), before);
  }

  // The sibling cannot be made (a folder stands in its place): nothing changes.
  ASSERT_TRUE(QDir().mkpath(siblingPathOf(s.host(set2))));
  EXPECT_EQ(s.run({"import", good, "--set", "2"}), kHolidaysWriteFailed);
  EXPECT_TRUE(s.console.errors.value(0).contains(QStringLiteral("前のファイルはそのままです")));
  EXPECT_EQ(s.read(set2), before);

  // No working folder, or no DATA in it.
  for (const char* sub : {"none", "empty"}) {
    const QString root = QDir(s.dir.path()).filePath(QString::fromLatin1(sub));
    if (QByteArray(sub) == "empty") QDir().mkpath(root);
    RecordingConsole console;
    HolidaysOptions options;
    options.dir = root;
    options.file = good;
    options.set = 2;
    options.fromYear = 1800;
    options.toYear = 2200;
    EXPECT_EQ(runHolidays(HolidaysCommand::Import, options, console), kHolidaysMissingFolder)
        << sub;
    EXPECT_EQ(console.errors.size(), 1) << sub;
  }
}

// The Cabinet Office's list of 1955-2027 brings into set 3 exactly the days that set 4
// works out from the holiday act for those years.
TEST(HolidaysRun, NationalHolidaysCsvMatchesSetFour) {
  HolidaysScratch s;
  ASSERT_EQ(s.run({"import", kNationalCsv, "--set", "3"}), kHolidaysOk)
      << s.console.errors.join('\n').toStdString();
  const CalendarDays csv = readCalendarDays(readAll(kNationalCsv), 1800, 2200);
  int checked = 0;
  for (int y = 1955; y <= 2027; ++y) {
    for (std::int16_t m = 1; m <= 12; ++m) {
      const HolidayDays set4 = holidayDaysOf(*s.studio, 4, y, m);
      // The imported days alone, and the set as the calendar reads it: those days and the
      // days of set 3's own month line, which the import keeps.
      EXPECT_EQ(daysText(csv.days.of(y, m)), daysText(set4)) << y << "/" << m;
      const HolidayDays monthLine = holidayDaysOfLine(holidayLine(*s.studio, 3, m));
      EXPECT_EQ(daysText(holidayDaysOf(*s.studio, 3, y, m)), daysText(set4 | monthLine))
          << y << "/" << m;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 73 * 12);
  EXPECT_EQ(csv.days.first(), QDate(1955, 1, 1));
  EXPECT_EQ(csv.days.last().year(), 2027);
}

}  // namespace
}  // namespace cc
