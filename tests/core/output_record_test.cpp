/*
 * Tests the output size record in TMP\OUTPUT_VAL.TXT and the size choices offered for it.
 * readOutputSize falls back to 1024×768 whenever the record is missing, empty, malformed, out of
 * range or a folder, and a read never writes. writeOutputSize stores the width and height on one
 * padded CRLF line. outputChoices builds the list shown from the screen size and the stored size,
 * outputChoiceIndex finds a size in that list, and outputDpi gives the resolution stored for a
 * size.
 */
#include "files/output_record.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/scratch_dir.h"

namespace cc {
namespace {

const QString kRecord = QStringLiteral("TMP\\OUTPUT_VAL.TXT");

TEST(OutputRecord, MissingReadsAsTheStandardSizeAndIsNotWritten) {
  test::Scratch s;
  EXPECT_EQ(readOutputSize(*s.studio), QSize(1024, 768));
  EXPECT_FALSE(QFileInfo::exists(s.host(kRecord)));
  // The standard size does not count as a large picture, while 1920×1080 does.
  EXPECT_FALSE(writesLargePicture(readOutputSize(*s.studio)));
}

TEST(OutputRecord, WritesWidthAndHeightOnOneLineInTheRecordLayout) {
  test::Scratch s;
  QSize size(1920, 1080);
  writeOutputSize(*s.studio, size);
  // Each number is padded with a space on either side, and the line ends in CRLF.
  EXPECT_EQ(s.read(kRecord), QByteArray(" 1920  1080 \r\n"));
  EXPECT_EQ(readOutputSize(*s.studio), QSize(1920, 1080));
  EXPECT_TRUE(writesLargePicture(readOutputSize(*s.studio)));
}

TEST(OutputRecord, EmptyUnreadableOrOutOfRangeReadsAsTheStandardSize) {
  test::Scratch s;
  // Each fails in its own way: a lone number; a width of 15, under the minimum of 16; a height of
  // 16385, over 16384; a negative width; and 1e9.
  for (const QByteArray& bytes :
       {QByteArray(), QByteArray("\r\n"), QByteArray(" abc  768 \r\n"), QByteArray(" 1920 \r\n"),
        QByteArray(" 15  768 \r\n"), QByteArray(" 1024  16385 \r\n"), QByteArray("-1920 1080\r\n"),
        QByteArray(" 1e9  1080 \r\n")}) {
    s.write(kRecord, bytes);
    EXPECT_EQ(readOutputSize(*s.studio), QSize(1024, 768)) << bytes.constData();
    EXPECT_EQ(s.read(kRecord), bytes) << "a read never writes";
  }
  // The bounds themselves are accepted, and so is a comma with no line ending.
  s.write(kRecord, " 16  16384 \r\n");
  EXPECT_EQ(readOutputSize(*s.studio), QSize(16, 16384));
  s.write(kRecord, "3840,2160");
  EXPECT_EQ(readOutputSize(*s.studio), QSize(3840, 2160));
}

TEST(OutputRecord, AFolderInTheRecordsPlaceReadsAsTheStandardSize) {
  test::Scratch s;
  ASSERT_TRUE(QDir().mkpath(s.host(kRecord)));
  EXPECT_EQ(readOutputSize(*s.studio), QSize(1024, 768));
}

TEST(OutputChoices, StandardScreenCommonSizesAndA4InThatOrder) {
  // The standard size comes first, the screen second, then three common sizes, with A4 last. A
  // size not in the list gives -1.
  const std::vector<OutputChoice> c = outputChoices(QSize(1280, 1024), QSize(1024, 768));
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0].label, QStringLiteral("1024×768（標準）"));
  EXPECT_EQ(c[0].size, QSize(1024, 768));
  EXPECT_EQ(c[1].label, QStringLiteral("画面 1280×1024"));
  EXPECT_EQ(c[2].size, QSize(1920, 1080));
  EXPECT_EQ(c[3].size, QSize(2560, 1440));
  EXPECT_EQ(c[4].size, QSize(3840, 2160));
  EXPECT_EQ(c[5].label, QStringLiteral("A4 300dpi（3508×2480）"));
  EXPECT_EQ(c[5].size, QSize(3508, 2480));
  EXPECT_EQ(outputChoiceIndex(c, QSize(3840, 2160)), 4);
  EXPECT_EQ(outputChoiceIndex(c, QSize(1600, 900)), -1);
}

TEST(OutputChoices, WithoutAScreenAndWithAStoredSizeOfItsOwn) {
  // Without a screen, the common sizes move up one place, and a stored size not already listed is
  // added last, keeping six entries.
  const std::vector<OutputChoice> c = outputChoices(QSize(), QSize(1600, 900));
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[1].size, QSize(1920, 1080));
  EXPECT_EQ(c.back().label, QStringLiteral("1600×900"));
  EXPECT_EQ(outputChoiceIndex(c, QSize(1600, 900)), 5);
  // A screen of a common size: the screen's entry comes first.
  EXPECT_EQ(
      outputChoiceIndex(outputChoices(QSize(1920, 1080), QSize(1920, 1080)), QSize(1920, 1080)), 1);
}

TEST(OutputChoices, OnlyA4At300DpiStoresAResolution) {
  // Only landscape A4 stores 300 dpi; the same size turned on its side stores 0.
  EXPECT_EQ(outputDpi(QSize(3508, 2480)), 300);
  EXPECT_EQ(outputDpi(QSize(3840, 2160)), 0);
  EXPECT_EQ(outputDpi(QSize(2480, 3508)), 0);
}

}  // namespace
}  // namespace cc
