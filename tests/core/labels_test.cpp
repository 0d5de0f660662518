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
    EXPECT_EQ(MONTH_LABEL(m, 1), QString::number(m) + QStringLiteral("月"));
    for (int style = 2; style <= 4; ++style) {
      EXPECT_EQ(MONTH_LABEL(m, style), QString::fromUtf8(names[m - 1][style - 2]))
          << "month " << m << " style " << style;
    }
  }
}

TEST(Labels, NumberStyleHasNoRangeCheckAndOthersGiveNoLabel) {
  struct Case {
    int month, style;
    const char* label;
  };
  const Case cases[] = {
      {1, 1, "1月"}, {10, 1, "10月"}, {13, 1, "13月"}, {13, 2, ""}, {0, 3, ""},
      {13, 4, ""},   {6, 0, ""},      {6, 5, ""},      {6, -1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MONTH_LABEL(c.month, c.style), QString::fromUtf8(c.label))
        << "month " << c.month << " style " << c.style;
  }
}

TEST(Labels, WeekdayNamesTakenFieldByFieldSundayFirst) {
  QString names = kWeekdayNames;
  QStringList fields;
  for (int i = 1; i <= 7; ++i) {
    QString field;
    SPLIT_CSV(names, field);
    fields << field;
  }
  EXPECT_EQ(fields.join(u'|'), QStringLiteral("日|月|火|水|木|金|土"));
  EXPECT_TRUE(names.isEmpty());
}

}  // namespace
}  // namespace cc
