// calcanvas-holidays and the events file: the events of iCalendar files, the holiday CSV and
// address books, imports that replace their own events and keep the others, and the listing
// of a year.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "calendar/events.h"
#include "files/file_ops.h"
#include "holidays/calendar_file.h"
#include "holidays/events_run.h"
#include "holidays/holidays_scratch.h"
#include "platform/safe_file.h"

namespace cc {
namespace {

// Each event is turned into text with eventLineBytes, so a whole list can be compared in one
// EXPECT that shows a readable difference.
std::vector<std::string> linesOf(const std::vector<EventLine>& events) {
  std::vector<std::string> lines;
  for (const EventLine& e : events) lines.push_back(eventLineBytes(e).toStdString());
  return lines;
}

// Each block passed in must end with CRLF, because END:VCALENDAR is appended directly after it.
QByteArray calendar(const char* events) {
  return QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//calcanvas tests//EN\r\n") +
         events + "END:VCALENDAR\r\n";
}

TEST(CalendarEvents, ICalendarTitlesYearlyEventsAndExpandedRules) {
  const QByteArray bytes = calendar(
      "BEGIN:VEVENT\r\nUID:1\r\nSUMMARY:節分\\, 豆まき\r\nDTSTART;VALUE=DATE:20270203\r\n"
      "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:2\r\nSUMMARY:二行の\\n名前\r\nDTSTART:20270204T100000Z\r\nEND:VEVENT\r\n"
      // Yearly: a birthday counted from its year, an anniversary in Japanese, an event of no
      // such kind, and a birthday whose year says none.
      "BEGIN:VEVENT\r\nUID:3\r\nSUMMARY:花子\r\nCATEGORIES:Family,BIRTHDAY\r\n"
      "DTSTART;VALUE=DATE:19900503\r\nRRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:4\r\nSUMMARY:閏年の人\r\nCATEGORIES:誕生日\r\n"
      "DTSTART;VALUE=DATE:19920229\r\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29\r\n"
      "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:5\r\nSUMMARY:大掃除\r\nDTSTART;VALUE=DATE:20201228\r\n"
      "RRULE:FREQ=YEARLY;INTERVAL=1\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:6\r\nSUMMARY:年の知れない人\r\nCATEGORIES:birthday\r\n"
      "DTSTART;VALUE=DATE:16010707\r\nRRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n"
      // Yearly, but not every year alike: dated lines within the years asked for.
      "BEGIN:VEVENT\r\nUID:7\r\nSUMMARY:三回だけ\r\nDTSTART;VALUE=DATE:20260301\r\n"
      "RRULE:FREQ=YEARLY;COUNT=3\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:8\r\nSUMMARY:除外あり\r\nDTSTART;VALUE=DATE:20200401\r\n"
      "RRULE:FREQ=YEARLY\r\nEXDATE;VALUE=DATE:20280401\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:9\r\nSUMMARY:二日間\r\nDTSTART;VALUE=DATE:20200501\r\n"
      "DTEND;VALUE=DATE:20200503\r\nRRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:10\r\nSUMMARY:朝会\r\nDTSTART;VALUE=DATE:20281025\r\n"
      "RRULE:FREQ=WEEKLY\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:11\r\nSUMMARY:年越し\r\nDTSTART;VALUE=DATE:20271231\r\n"
      "DTEND;VALUE=DATE:20280102\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:12\r\nSTATUS:CANCELLED\r\nSUMMARY:中止\r\n"
      "DTSTART;VALUE=DATE:20270605\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:13\r\nDTSTART;VALUE=DATE:20270606\r\nEND:VEVENT\r\n");
  // Rules that do not repeat the same way every year become dated lines inside the asked years.
  // COUNT=3 from 2026 gives 2026–2028, of which only 2027 and 2028 are listed. EXDATE removes
  // 2028/4/1. The exclusive DTEND of 二日間 yields 5/1 and 5/2 in each year. The weekly rule from
  // 2028/10/25 runs to 12/27, giving ten dates.
  const CalendarEvents read = readCalendarEvents(bytes, 2027, 2028);
  ASSERT_EQ(read.error, CalendarError::None) << read.message.toStdString();
  // Lines follow the order of events in the file, not date order: 年越し's 2027/12/31 comes after the
  // 2028 lines. The cancelled event is dropped, and the event with no SUMMARY keeps an empty
  // title.
  EXPECT_EQ(linesOf(read.events),
            (std::vector<std::string>{"2027/2/3,節分, 豆まき", "2027/2/4,二行の 名前",
                                      "*1990/5/3,花子",        "*1992/2/29,閏年の人",
                                      "*/12/28,大掃除",        "*/7/7,年の知れない人",
                                      "2027/3/1,三回だけ",     "2028/3/1,三回だけ",
                                      "2027/4/1,除外あり",     "2027/5/1,二日間",
                                      "2027/5/2,二日間",       "2028/5/1,二日間",
                                      "2028/5/2,二日間",       "2028/10/25,朝会",
                                      "2028/11/1,朝会",        "2028/11/8,朝会",
                                      "2028/11/15,朝会",       "2028/11/22,朝会",
                                      "2028/11/29,朝会",       "2028/12/6,朝会",
                                      "2028/12/13,朝会",       "2028/12/20,朝会",
                                      "2028/12/27,朝会",       "2027/12/31,年越し",
                                      "2028/1/1,年越し",       "2027/6/6,"}));

  // The holiday CSV: its names are the titles.
  QFile csv(QStringLiteral(CALCANVAS_SOURCE_DIR "/tests/data/national_holidays_1955_2027.csv"));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  // The national holiday CSV is read through the same function; its kind is reported as Csv, and
  // for 2027 alone it yields 17 days, beginning with 1/1.
  const CalendarEvents national = readCalendarEvents(csv.readAll(), 2027, 2027);
  ASSERT_EQ(national.error, CalendarError::None) << national.message.toStdString();
  EXPECT_EQ(national.kind, CalendarKind::Csv);
  ASSERT_FALSE(national.events.empty());
  EXPECT_EQ(eventLineBytes(national.events.front()).toStdString(), "2027/1/1,元日");
  EXPECT_EQ(national.events.size(), 17u);
}

// A vCard BDAY may be full or yearless (--MMDD or --MM-DD), in lower case, with a time part,
// behind a group prefix such as item1, or in a quoted-printable name. A continuation line starting
// with a space joins the line before it, so "Ann" plus "e Smith" gives "Anne Smith".
TEST(CalendarEvents, BirthdaysOfAnAddressBookInTheirCommonForms) {
  const QByteArray book =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:山田 花子\r\nN:山田;花子;;;\r\nTEL:03-0000-0000\r\n"
      "BDAY:1990-05-03\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:閏年\r\nBDAY:19920229\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:年なし\r\nBDAY:--1224\r\nEND:VCARD\r\n"
      "begin:vcard\r\nversion:4.0\r\nfn:小文字\r\nbday;value=date:--12-25\r\nend:vcard\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:時刻つき\r\nBDAY:1985-01-02T00:00:00Z\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:年を省く\r\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-07-01\r\n"
      "END:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:昔の人\r\nBDAY:1750-07-02\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\n e Smith\\, Jr.\\nsecond line\r\n"
      "item1.BDAY:2000-01-02\r\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQ\r\n AAAQABAAD\r\n"
      "END:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:山田;太郎;;;\r\nBDAY:2001-03-04\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=E8=8A=B1=\r\n"
      "=E5=AD=90\r\nBDAY:19991231\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:言葉で\r\nBDAY;VALUE=text:circa 1800\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:ない日\r\nBDAY:1985-02-29\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:誕生日なし\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:途中まで\r\nBDAY:--0101";  // cut short
  // Over 1800–2200, X-APPLE-OMIT-YEAR and the 1750 birthday both come out without a year. A card
  // with no FN takes its name from N, joined with a space, and the cut-short last card still gives
  // a line.
  const CalendarEvents read = readCalendarEvents(book, 1800, 2200);
  ASSERT_EQ(read.error, CalendarError::None) << read.message.toStdString();
  EXPECT_EQ(read.kind, CalendarKind::VCard);
  EXPECT_EQ(
      linesOf(read.events),
      (std::vector<std::string>{"*1990/5/3,山田 花子", "*1992/2/29,閏年", "*/12/24,年なし",
                                "*/12/25,小文字", "*1985/1/2,時刻つき", "*/7/1,年を省く",
                                "*/7/2,昔の人", "*2000/1/2,Anne Smith, Jr. second line",
                                "*2001/3/4,山田 太郎", "*1999/12/31,花子", "*/1/1,途中まで"}));
  // Three cards give no line (text BDAY, 1985-02-29, no BDAY), yet skipped is 2.
  EXPECT_EQ(read.skipped, 2);
  // Birthdays are events, not holidays.
  const CalendarDays days = readCalendarDays(book, 1800, 2200);
  EXPECT_EQ(days.error, CalendarError::NotCalendar);
  EXPECT_TRUE(days.message.contains(QStringLiteral("--events"))) << days.message.toStdString();
}

// An import replaces the events its file brought before and keeps everything else: the
// events of other files, lines written by hand, the dated events of other years.
TEST(HolidaysRun, EventsImportReplacesItsOwnAndKeepsTheOthers) {
  HolidaysScratch s;
  // Begun by hand, without a heading.
  s.write(eventsFile(), "2027/4/1,手で書いた\r\n");
  const QString family = s.calendar(
      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:花子\r\nBDAY:1990-05-03\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:太郎\r\nBDAY:2030-05-03\r\nEND:VCARD\r\n",
      QStringLiteral("family.vcf"));
  ASSERT_EQ(s.run({"import", family, "--events"}), kHolidaysOk)
      << s.console.errors.join('\n').toStdString();
  // Both birthdays count as yearly, including 太郎, whose birth year 2030 is later than the years
  // shown below.
  EXPECT_EQ(s.console.outs, QStringList{QStringLiteral("DATA\\EVENTS.TXT に family.vcf の予定を"
                                                       "書きました（毎年 2 件、日付つき 0 件）")});
  const char* work2027 =
      "BEGIN:VEVENT\r\nUID:w1\r\nSUMMARY:棚卸し\r\nDTSTART;VALUE=DATE:20270503\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:w2\r\nSUMMARY:出張\r\nDTSTART;VALUE=DATE:20280110\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:w3\r\nSUMMARY:創立記念日\r\nDTSTART;VALUE=DATE:20000601\r\n"
      "RRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n";
  const QString work = s.calendar(calendar(work2027), QStringLiteral("work.ics"));
  ASSERT_EQ(s.run({"import", work, "--events"}), kHolidaysOk);
  // Written by hand after the imports.
  s.write(eventsFile(), s.read(eventsFile()) + "2027/5/3,後で書いた\r\n");

  // work.ics again, changed, for 2028 only: its 2027 event stays, the others are new.
  s.calendar(
      calendar("BEGIN:VEVENT\r\nUID:w2\r\nSUMMARY:出張（変更）\r\nDTSTART;VALUE=DATE:20280111\r\n"
               "END:VEVENT\r\n"
               "BEGIN:VEVENT\r\nUID:w4\r\nSUMMARY:展示会\r\nDTSTART;VALUE=DATE:20271001\r\n"
               "END:VEVENT\r\n"),
      QStringLiteral("work.ics"));
  // Only 2028 is replaced. 棚卸し (2027) stays; 出張 becomes 出張（変更） on 1/11; 創立記念日 goes because the
  // changed file no longer has it; and 展示会 (2027) is not added because 2027 was not asked for.
  ASSERT_EQ(s.run({"import", work, "--events", "--from", "2028", "--to", "2028"}), kHolidaysOk);
  // Hand-written lines, including the one appended after the sections, are gathered above the
  // sections. Each file's lines follow a [name] tag, "[]" closes the last section, and the heading
  // counts all six lines.
  const QByteArray expected =
      "予定（6 件）：手で書いたものと family.vcf、work.ics から取り込んだもの\r\n"
      "2027/4/1,手で書いた\r\n"
      "2027/5/3,後で書いた\r\n"
      "[family.vcf]\r\n"
      "*1990/5/3,花子\r\n"
      "*2030/5/3,太郎\r\n"
      "[work.ics]\r\n"
      "2027/5/3,棚卸し\r\n"
      "2028/1/11,出張（変更）\r\n"
      "[]\r\n";
  EXPECT_EQ(s.read(eventsFile()).toStdString(), expected.toStdString());
  // No sibling file remains after the write.
  EXPECT_FALSE(QFile::exists(siblingPathOf(s.host(eventsFile()))));

  // With --add nothing is taken out, and what is there already is not written twice.
  s.calendar(calendar(work2027), QStringLiteral("work.ics"));
  // Only 創立記念日 (yearly) and 2028/1/10 出張 (dated) are new; 棚卸し is already there and is not counted.
  ASSERT_EQ(s.run({"import", work, "--events", "--add"}), kHolidaysOk);
  EXPECT_EQ(s.console.outs, QStringList{QStringLiteral("DATA\\EVENTS.TXT に work.ics の予定を"
                                                       "足しました（毎年 1 件、日付つき 1 件）")});
  // The same --add again changes nothing: existing lines are not duplicated. Within the section,
  // yearly lines come before dated ones.
  ASSERT_EQ(s.run({"import", work, "--events", "--add"}), kHolidaysOk);
  const QList<QByteArray> lines = splitLines(s.read(eventsFile()));
  EXPECT_EQ(lines.mid(lines.indexOf("[work.ics]")),
            (QList<QByteArray>{"[work.ics]", "*/6/1,創立記念日", "2027/5/3,棚卸し",
                               "2028/1/10,出張", "2028/1/11,出張（変更）", "[]"}));

  // The year as the calendar will show it.
  ASSERT_EQ(s.run({"events", "--year", "2027"}), kHolidaysOk);
  // The listing is sorted by date and shows only 2027. A birthday with a year gets an age (2027 −
  // 1990 = 37); 太郎, born 2030, gets none; the yearly 創立記念日 is given its 2027 date.
  EXPECT_EQ(s.console.outs,
            (QStringList{"2027/4/1,手で書いた", "2027/5/3,後で書いた", "2027/5/3,花子 (37)",
                         "2027/5/3,太郎", "2027/5/3,棚卸し", "2027/6/1,創立記念日"}));
}

TEST(HolidaysRun, EventsFailuresSayWhyAndWriteNothing) {
  HolidaysScratch s;
  // With no events file at all, events returns kHolidaysMissingFolder.
  EXPECT_EQ(s.run({"events", "--year", "2027"}), kHolidaysMissingFolder);
  EXPECT_EQ(s.console.errors,
            QStringList{QStringLiteral("予定のファイルがありません: DATA\\EVENTS.TXT")});

  s.write(eventsFile(), "予定\r\n2027/1/1,そのまま\r\n");
  const QByteArray before = s.read(eventsFile());
  const QString set3 = QStringLiteral("DATA\\ADDITION_HOLIDAY_03.TXT");
  // Set 3 is captured as well, to show that a failed events import never touches a holiday set.
  const QByteArray set3Before = s.read(set3);
  const QString book = s.calendar("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:誕生日なし\r\nEND:VCARD\r\n",
                                  QStringLiteral("a.vcf"));
  // The only event in few.ics falls in 2027, so --from 2028 (with --to left at 2200) finds nothing
  // in range.
  const QString few =
      s.calendar(calendar("BEGIN:VEVENT\r\nUID:x\r\nDTSTART;VALUE=DATE:20270101\r\nEND:VEVENT\r\n"),
                 QStringLiteral("few.ics"));
  // A daily event of 1800-2200 with a long title: more than the events file holds.
  const QString many =
      s.calendar(calendar(("BEGIN:VEVENT\r\nUID:m\r\nSUMMARY:" + std::string(300, 'm') +
                           "\r\nDTSTART;VALUE=DATE:18000101\r\nRRULE:FREQ=DAILY\r\nEND:VEVENT\r\n")
                              .c_str()),
                 QStringLiteral("many.ics"));
  const struct {
    QStringList args;
    int code;
    const char* message;
  } cases[] = {
      {{"import", book, "--set", "3"}, kHolidaysNotCalendar, "--events で予定として取り込みます"},
      {{"import", book, "--events"}, kHolidaysNoDays, "誕生日（BDAY）のあるカードがありません"},
      {{"import", few, "--events", "--from", "2028"},
       kHolidaysNoDays,
       "2028〜2200 年の予定がありません"},
      {{"import", many, "--events"}, kHolidaysNotCalendar, "予定が多すぎます"},
  };
  // Each failure prints exactly one error line and leaves both the events file and set 3 byte for
  // byte as they were.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    EXPECT_EQ(s.run(c.args), c.code);
    ASSERT_EQ(s.console.errors.size(), 1);
    EXPECT_TRUE(s.console.errors[0].contains(QString::fromUtf8(c.message)))
        << s.console.errors[0].toStdString();
    EXPECT_EQ(s.read(eventsFile()), before);
    EXPECT_EQ(s.read(set3), set3Before);
  }
}

}  // namespace
}  // namespace cc
