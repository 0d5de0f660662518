/*
 * Tests the text helpers that take one field at a time from the front of a line. Each call puts
 * the text before the first separator into the field and leaves the text after it in the line. The
 * tests also cover trimming, removing a last character and reading a leading number.
 */
#include "files/text_split.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace cc {
namespace {

// Gives the separator, the input line, and the field and remainder expected after one split.
struct SplitCase {
  const char* separator;
  const char* line;
  const char* field;
  const char* rest;
};

TEST(Split, FieldBeforeTheFirstSeparator) {
  const SplitCase cases[] = {
      {",", "", "", ""},
      {",", ",", "", ""},
      {",", "a", "a", ""},
      {",", "a,", "a", ""},
      {",", ",b", "", "b"},
      {",", "a,b,c", "a", "b,c"},
      {",", "a,,c", "a", ",c"},
      {"%", "line1%line2", "line1", "line2"},
      {",", "日本,語", "日本", "語"},
  };
  for (const SplitCase& c : cases) {
    // The field starts as "old", so an empty result shows that every call overwrites it.
    QString line = QString::fromUtf8(c.line), field = QStringLiteral("old");
    splitField(QString::fromLatin1(c.separator), line, field);
    EXPECT_EQ(field, QString::fromUtf8(c.field)) << c.line;
    EXPECT_EQ(line, QString::fromUtf8(c.rest)) << c.line;
  }
}

TEST(Split, RepeatedCallsYieldEveryFieldThenEmpties) {
  QString line = QStringLiteral("1,,3"), f;
  QStringList fields;
  // Five calls on a three-field line show that an exhausted line keeps yielding empty fields.
  for (int i = 0; i < 5; ++i) {
    splitCsv(line, f);
    fields << f;
  }
  EXPECT_EQ(fields, QStringList({"1", "", "3", "", ""}));
}

TEST(Split, TrimOnlyTouchesTheField) {
  QString line = QStringLiteral(" a b , c"), f;
  splitCsvTrimmed(line, f);
  EXPECT_EQ(f, QStringLiteral("a b"));
  EXPECT_EQ(line, QStringLiteral(" c"));
}

TEST(Text, CutLastCharAndLeadingNumber) {
  QString empty, list = QStringLiteral("1,2,3,");
  cutLastChar(empty);
  cutLastChar(list);
  EXPECT_EQ(empty, QString());
  EXPECT_EQ(list, QStringLiteral("1,2,3"));

  // The cases show that spaces are skipped even between digits (" 1 2 " gives 12), and that "" and
  // "-" give 0.
  const std::pair<const char*, double> numbers[] = {
      {"12abc", 12}, {"abc", 0}, {" 1 2 ", 12}, {"-3.5x", -3.5}, {"+7", 7},
      {".5", 0.5},   {"", 0},    {"-", 0},      {"2000", 2000},  {"  96", 96},
  };
  for (const auto& [text, want] : numbers)
    EXPECT_EQ(leadingNumber(QString::fromLatin1(text)), want) << text;
}

}  // namespace
}  // namespace cc
