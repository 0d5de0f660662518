// The events file DATA\EVENTS.TXT as the calendar reads it: the kinds of lines, a month's
// events in file order with ages, and files that hold too much or are broken.
#include "calendar/events.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/scratch_dir.h"

namespace cc {
namespace {

// "title (age)" of each event of the day, then "+n" for those only counted.
std::string dayText(const DayEvents& d) {
  std::string text;
  for (const DayEvent& e : d.events) {
    if (!text.empty()) text += " | ";
    text += e.title.toStdString();
    if (e.age) text += " (" + std::to_string(*e.age) + ")";
  }
  if (d.count > static_cast<int>(d.events.size()))
    text += " +" + std::to_string(d.count - static_cast<int>(d.events.size()));
  return text;
}

TEST(EventsFile, LinesOfEveryKind) {
  const struct {
    const char* line;
    const char* back;  // the line as written again; nullptr: no event
    EventRepeat repeat;
    int year, month, day;
  } cases[] = {
      {"2027/3/14,棚卸し", "2027/3/14,棚卸し", EventRepeat::Once, 2027, 3, 14},
      {" 2027/03/04 , 会議, 第 2 会議室 ", "2027/3/4,会議, 第 2 会議室", EventRepeat::Once, 2027, 3,
       4},
      {"*/5/3,結婚記念日", "*/5/3,結婚記念日", EventRepeat::Yearly, 0, 5, 3},
      {"*1990/2/29,花子", "*1990/2/29,花子", EventRepeat::Yearly, 1990, 2, 29},
      {"2028/2/29", "2028/2/29,", EventRepeat::Once, 2028, 2, 29},
      {"2027/1/2,tab\there\x7f", "2027/1/2,tab here", EventRepeat::Once, 2027, 1, 2},
      {"2027/2/29,no such day", nullptr},
      {"*/2/30,no such day", nullptr},
      {"*/4/31,no such day", nullptr},
      {"*0/5/3,year 0", nullptr},
      {"0/5/3,year 0", nullptr},
      {"/5/3,no year, no star", nullptr},
      {"12345/1/1,five digits", nullptr},
      {"2027/13/1,month 13", nullptr},
      {"2027/5,3,4", nullptr},  // a holiday set's dated line
      {"[家族.vcf]", nullptr},
      {"", nullptr},
      {"予定（3 件）", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<EventLine> e = eventLineOf(QByteArrayView(c.line));
    ASSERT_EQ(e.has_value(), c.back != nullptr);
    if (!e) continue;
    EXPECT_EQ(e->repeat, c.repeat);
    EXPECT_EQ(e->year, c.year);
    EXPECT_EQ(e->month, c.month);
    EXPECT_EQ(e->day, c.day);
    EXPECT_EQ(eventLineBytes(*e).toStdString(), c.back);
    EXPECT_EQ(eventLineOf(eventLineBytes(*e)), e);
  }
  // A title keeps to one line and to 200 characters, whatever it was given.
  EventLine long_one{EventRepeat::Once, 2027, 1, 5, QString(500, QChar(0x3042))};
  long_one.title.insert(3, QStringLiteral("\r\n\u2028"));
  const QByteArray line = eventLineBytes(long_one);
  EXPECT_FALSE(line.contains('\n') || line.contains('\r'));
  const QString title = eventLineOf(line)->title;
  EXPECT_EQ(title.size(), kMaxEventTitle);
  EXPECT_TRUE(title.startsWith(QStringLiteral("あああ ああ")));
  EXPECT_TRUE(title.endsWith(QChar(0x2026)));

  EXPECT_EQ(eventSourceOf("[家族.vcf]"), QStringLiteral("家族.vcf"));
  EXPECT_EQ(eventSourceOf(eventSourceLine(QStringLiteral("a\nb].ics"))),
            QStringLiteral("a b].ics"));
  EXPECT_EQ(eventSourceOf("[]"), QString());
  EXPECT_FALSE(eventSourceOf("2027/1/1,[x]"));
}

TEST(EventsFile, AMonthInFileOrderWithAges) {
  test::Scratch s;
  EXPECT_TRUE(eventsOfMonth(s.studio->dir, 2027, 2).empty());  // no file: no events
  s.write(eventsFile(),
          "2027/2/14,the heading is never an event\r\n"
          "2027/2/14,バレンタイン\r\n"
          "*/2/14,毎年の\r\n"
          "[家族.vcf]\r\n"
          "*1990/2/29,花子\r\n"
          "*2030/2/3,まだ生まれていない\r\n"
          "*2027/2/3,生まれた年\r\n"
          "2026/2/3,去年\r\n"
          "2027/3/3,来月\r\n"
          "[]\r\n"
          "2027/2/3,節分, 豆まき\n"
          "2027/2/28,cut short");  // no line end
  const MonthEvents feb2027 = eventsOfMonth(s.studio->dir, 2027, 2);
  EXPECT_EQ(dayText(feb2027.of(14)), "バレンタイン | 毎年の");
  EXPECT_EQ(dayText(feb2027.of(3)), "まだ生まれていない | 生まれた年 (0) | 節分, 豆まき");
  EXPECT_EQ(dayText(feb2027.of(28)), "花子 (37) | cut short");  // 29 February in a common year
  EXPECT_EQ(dayText(feb2027.of(29)), "");
  EXPECT_EQ(dayText(feb2027.of(32)), "");
  const MonthEvents feb2028 = eventsOfMonth(s.studio->dir, 2028, 2);
  EXPECT_EQ(dayText(feb2028.of(28)), "");
  EXPECT_EQ(dayText(feb2028.of(29)), "花子 (38)");
  EXPECT_TRUE(eventsOfMonth(s.studio->dir, 2027, 13).empty());

  // The year's listing: by date, in file order within a day.
  std::vector<std::string> year;
  for (const DatedEvent& e : eventsOfYear(s.studio->dir, 2027))
    year.push_back(e.date.toString(Qt::ISODate).toStdString() + " " + e.event.title.toStdString() +
                   (e.event.age ? " (" + std::to_string(*e.event.age) + ")" : ""));
  EXPECT_EQ(year, (std::vector<std::string>{
                      "2027-02-03 まだ生まれていない", "2027-02-03 生まれた年 (0)",
                      "2027-02-03 節分, 豆まき", "2027-02-14 バレンタイン", "2027-02-14 毎年の",
                      "2027-02-28 花子 (37)", "2027-02-28 cut short", "2027-03-03 来月"}));
}

// Whatever the file holds, what is read stays small: titles of a day beyond the first few
// are only counted, a line and the file are read up to their limits.
TEST(EventsFile, FilesThatHoldTooMuchAreReadWithinBounds) {
  QByteArray many = "heading\r\n";
  for (int i = 0; i < 10'000; ++i) many += "2027/5/5,event " + QByteArray::number(i) + "\r\n";
  const MonthEvents may = eventsOfMonth(many, 2027, 5);
  EXPECT_EQ(may.of(5).count, 10'000);
  ASSERT_EQ(may.of(5).events.size(), static_cast<std::size_t>(kEventTitlesPerDay));
  EXPECT_EQ(may.of(5).events.front().title, QStringLiteral("event 0"));

  // A line of a megabyte: its date and the start of its title.
  const QByteArray longLine = "h\n2027/5/6," + QByteArray(1 << 20, 'x') + "\n2027/5/7,next\n";
  const MonthEvents m = eventsOfMonth(longLine, 2027, 5);
  EXPECT_EQ(m.of(6).events.at(0).title.size(), kMaxEventTitle);
  EXPECT_EQ(dayText(m.of(7)), "next");

  // Bytes that are no text, and UTF-8 cut inside a character.
  static const char kGarbage[] = "h\n\xff\xfe\x00\x01*/5/8,\xe3\x81\n2027/5/9,\xe3\x81";
  const QByteArray garbage(kGarbage, sizeof(kGarbage) - 1);
  const MonthEvents g = eventsOfMonth(garbage, 2027, 5);
  EXPECT_EQ(g.of(9).count, 1);
  EXPECT_EQ(g.of(8).count, 0);  // the line starts with other bytes

  // A file over the size limit: read up to it, the line the limit cuts left out.
  test::Scratch s;
  QByteArray big = "heading\r\n*/6/1,first\r\n";
  const QByteArray filler = "2027/6/2," + QByteArray(989, 'f') + "\r\n";  // 1000 bytes a line
  while (big.size() + filler.size() <= kMaxEventsBytes) big += filler;
  big += "2027/6/3,cut at the limit " + QByteArray(2000, 'c') + "\r\n2027/6/4,after\r\n";
  s.write(eventsFile(), big);
  const MonthEvents june = eventsOfMonth(s.studio->dir, 2027, 6);
  EXPECT_EQ(dayText(june.of(1)), "first");
  EXPECT_GT(june.of(2).count, 4000);
  EXPECT_EQ(june.of(3).count, 0);
  EXPECT_EQ(june.of(4).count, 0);
}

}  // namespace
}  // namespace cc
