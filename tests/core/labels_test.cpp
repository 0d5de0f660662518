/*
 * Tests the calendar's text labels. It covers monthLabelText for every month and style, the
 * weekday names read field by field with splitCsv, and eraYearLabel at the months where one era
 * gives way to the next.
 */
#include "calendar/labels.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "files/text_split.h"

namespace cc {
namespace {

TEST(Labels, NamedMonthsInEveryStyle) {
  const char* const names[12][3] = {
      {"January", "むつき", "睦月"},     {"February", "きさらぎ", "如月"},
      {"March", "やよい", "弥生"},       {"April", "うづき", "卯月"},
      {"May", "さつき", "皐月"},         {"June", "みなづき", "水無月"},
      {"July", "ふづき", "文月"},        {"August", "はづき", "葉月"},
      {"September", "ながづき", "長月"}, {"October", "かみなづき", "神無月"},
      {"November", "しもつき", "霜月"},  {"December", "しわす", "師走"},
  };
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(monthLabelText(m, 1), QString::number(m) + QStringLiteral("月"));
    for (int style = 2; style <= 4; ++style) {
      // names is indexed by month − 1 and style − 2, so style 2 is the English name, 3 the kana
      // reading and 4 the kanji name.
      EXPECT_EQ(monthLabelText(m, style), QString::fromUtf8(names[m - 1][style - 2]))
          << "month " << m << " style " << style;
    }
  }
}

TEST(Labels, NumberStyleHasNoRangeCheckAndOthersGiveNoLabel) {
  struct Case {
    int month, style;
    const char* label;
  };
  // Style 1 formats any month, even 13. Styles 2 to 4 with a month outside 1..12, and any style
  // outside 1..4, give an empty string.
  const Case cases[] = {
      {1, 1, "1月"}, {10, 1, "10月"}, {13, 1, "13月"}, {13, 2, ""}, {0, 3, ""},
      {13, 4, ""},   {6, 0, ""},      {6, 5, ""},      {6, -1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(monthLabelText(c.month, c.style), QString::fromUtf8(c.label))
        << "month " << c.month << " style " << c.style;
  }
}

TEST(Labels, WeekdayNamesTakenFieldByFieldSundayFirst) {
  QString names = kWeekdayNames;
  QStringList fields;
  for (int i = 1; i <= 7; ++i) {
    QString field;
    // Each call takes the first field off the front of names into field. After seven calls the
    // string is used up, which the isEmpty check below confirms.
    splitCsv(names, field);
    fields << field;
  }
  EXPECT_EQ(fields.join(u'|'), QStringLiteral("日|月|火|水|木|金|土"));
  EXPECT_TRUE(names.isEmpty());
}

// The era of every boundary month: the first year is 元年, and a month in which an era
// begins after its first day shows both, the old one first.
TEST(Labels, EraYearsAtEveryBoundary) {
  // Years count on with no upper end: for December 2200 the label is 2200 − 2019 + 1 = 182, so
  // 令和182年.
  struct Case {
    int y, m;
    const char* label;
  } cases[] = {
      {1872, 12, ""},  // before the solar calendar: the Western year stands
      {1873, 1, "明治6年"},
      {1912, 6, "明治45年"},
      {1912, 7, "明治45年・大正元年"},
      {1912, 8, "大正元年"},
      {1926, 12, "大正15年・昭和元年"},
      {1927, 1, "昭和2年"},
      {1988, 12, "昭和63年"},
      {1989, 1, "昭和64年・平成元年"},
      {1989, 2, "平成元年"},
      {2019, 4, "平成31年"},
      {2019, 5, "令和元年"},
      {2027, 1, "令和9年"},
      {2200, 12, "令和182年"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eraYearLabel(c.y, c.m), QString::fromUtf8(c.label)) << c.y << "-" << c.m;
}

}  // namespace
}  // namespace cc
