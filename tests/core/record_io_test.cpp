#include "files/record_io.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/scratch_dir.h"

namespace cc {
namespace {

TEST(RecordLayout, NumbersHaveASignBlankAndATrailingBlank) {
  struct Case {
    QString got;
    const char* want;
  } cases[] = {
      {numberField(std::int64_t{5}), " 5 "},
      {numberField(std::int64_t{-2}), "-2 "},
      {numberField(std::int64_t{30}), " 30 "},
      {numberField(std::int64_t{8388608}), " 8388608 "},
      {numberField(100.5f), " 100.5 "},
      {numberField(4.0f / 3.0f), " 1.333333 "},
      {numberField(100.0f), " 100 "},
      {numberField(0.1f), " 0.1 "},
      {numberField(-2.44f), "-2.44 "},
      {numberField(0.0f), " 0 "},
      {numberField(1234567.0f), " 1234567 "},
      // Seven digits that do not give the value back keep no trailing zero.
      {numberField(0.14719497f), " 0.147195 "},
      {numberField(-1.0000001f), "-1 "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, QString::fromLatin1(c.want));
}

// A number written, read back and written again is the same text, so a record the program
// wrote reads back as what it wrote (found by fuzzing the settings record).
TEST(RecordLayout, AWrittenNumberReadsBackToTheSameText) {
  for (float v : {0.14719497f, 1234.5678f, -0.0012345678f, 98765.43f, 1.0f / 3.0f, 12345678.0f}) {
    const QString once = numberField(v);
    RecordReader r(once.toLatin1());
    float back = 0;
    ASSERT_TRUE(r.readSingle(back)) << v;
    EXPECT_EQ(numberField(back), once) << v;
  }
}

TEST(RecordLayout, LinesPrintZonesAndTexts) {
  RecordWriter w;
  w.number(std::int64_t{1}).number(std::int64_t{-2}).number(std::int64_t{30}).line();
  w.line(QStringLiteral("C:\\写真\\a b.bmp"));
  w.line(QStringLiteral("broken\r\nline"));
  w.zoned(std::int64_t{1}).zoned(std::int64_t{-20}).number(std::int64_t{3}).line();
  EXPECT_EQ(w.bytes(), QByteArray(" 1 -2  30 \r\n") + QStringLiteral("C:\\写真\\a b.bmp").toUtf8() +
                           "\r\nbrokenline\r\n" + QByteArray(" 1 ").leftJustified(14) +
                           QByteArray("-20 ").leftJustified(14) + " 3 \r\n");
}

TEST(RecordRead, NumbersContinueAcrossLinesAndCommas) {
  RecordReader r(QByteArray("  5 ,7\r\n 8  -2 \r\nTEXT with  blanks \r\n\r\n 1.5 x\r\n"));
  std::int16_t a = 0, b = 0, c = 0, d = 0;
  ASSERT_TRUE(r.readInteger(a) && r.readInteger(b) && r.readInteger(c) && r.readInteger(d));
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(c, 8);
  EXPECT_EQ(d, -2);
  QString line;
  ASSERT_TRUE(r.readLine(line));
  EXPECT_EQ(line, QStringLiteral("TEXT with  blanks "));
  ASSERT_TRUE(r.readLine(line));
  EXPECT_EQ(line, QString());
  float f = 0;
  ASSERT_TRUE(r.readSingle(f));
  EXPECT_EQ(f, 1.5f);
  std::int32_t n = 0;
  EXPECT_FALSE(r.readInteger(n)) << "'x' is not a number";
  EXPECT_FALSE(r.readInteger(n)) << "end of file";
}

TEST(RecordRead, OutOfRangeIntegersFail) {
  std::int16_t v = 0;
  EXPECT_FALSE(RecordReader(" 40000 ").readInteger(v));
  std::int32_t l = 0;
  EXPECT_TRUE(RecordReader(" 16777215 ").readInteger(l));
  EXPECT_EQ(l, 16777215);
}

TEST(RecordFile, RoundTripThroughTheDisk) {
  test::Scratch s;
  RecordWriter w;
  w.number(std::int64_t{1}).line();
  ASSERT_TRUE(w.commit(s.host("TMP\\ONE.TXT")));
  EXPECT_EQ(s.read("TMP\\ONE.TXT"), QByteArray(" 1 \r\n"));
  RecordReader r;
  ASSERT_TRUE(r.open(s.host("TMP\\ONE.TXT")));
  std::int16_t v = 0;
  ASSERT_TRUE(r.readInteger(v));
  EXPECT_EQ(v, 1);

  EXPECT_FALSE(RecordReader().open(s.host("TMP\\NONE.TXT")));
  EXPECT_FALSE(w.commit(s.host("NOFOLDER\\ONE.TXT")));
}

// While an event is handled, records wait in memory: the program reads what it wrote, the
// disk gets it once the window has shown the event, and a record whose writing must be known
// goes at once.
TEST(RecordFile, WaitingRecordsAreReadFromMemoryAndWrittenTogether) {
  test::Scratch s;
  Studio& studio = *s.studio;
  ASSERT_TRUE(RecordWriter().number(1).line().commit(studio, "TMP\\ONE.TXT"));
  studio.recordsWait = true;
  EXPECT_TRUE(RecordWriter().number(2).line().commit(studio, "TMP\\ONE.TXT"));
  EXPECT_TRUE(RecordWriter().number(3).line().commit(studio, "TMP\\ONE.TXT"));
  EXPECT_TRUE(RecordWriter().number(4).line().commit(studio, "TMP\\NEW.TXT"));
  EXPECT_TRUE(RecordWriter().number(5).line().commitNow(studio, "TMP\\NOW.TXT"));
  EXPECT_EQ(s.read("TMP\\ONE.TXT"), QByteArray(" 1 \r\n")) << "the disk waits";
  EXPECT_FALSE(QFile::exists(s.host("TMP\\NEW.TXT")));
  EXPECT_EQ(s.read("TMP\\NOW.TXT"), QByteArray(" 5 \r\n")) << "written at once";
  EXPECT_TRUE(recordPresent(studio, "TMP\\NEW.TXT"));
  RecordReader r;
  std::int16_t v = 0;
  ASSERT_TRUE(r.open(studio, "TMP\\ONE.TXT"));
  ASSERT_TRUE(r.readInteger(v));
  EXPECT_EQ(v, 3) << "the latest write is read";

  writeWaitingRecords(studio);
  EXPECT_FALSE(studio.recordsWait);
  EXPECT_TRUE(studio.waitingRecords.isEmpty());
  EXPECT_EQ(s.read("TMP\\ONE.TXT"), QByteArray(" 3 \r\n"));
  EXPECT_EQ(s.read("TMP\\NEW.TXT"), QByteArray(" 4 \r\n"));

  // One that cannot be written is told and held, as a record written at once would be.
  studio.recordsWait = true;
  EXPECT_TRUE(RecordWriter().number(6).line().commit(studio, "NOFOLDER\\ONE.TXT"));
  writeWaitingRecords(studio);
  EXPECT_EQ(studio.trouble.unwritable, QStringList{"NOFOLDER\\ONE.TXT"});
  ASSERT_TRUE(r.open(studio, "NOFOLDER\\ONE.TXT"));
  ASSERT_TRUE(r.readInteger(v));
  EXPECT_EQ(v, 6);
}

}  // namespace
}  // namespace cc
