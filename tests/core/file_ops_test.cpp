/*
 * Tests the work-directory file helpers (length, delete, copy) and the message helpers. Those
 * message checks use ScriptedDialogs, which records every dialog and answers inputs from a queue.
 * They also check the mapping of backslash system names to host paths under a root.
 */
#include "files/file_ops.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "files/messages.h"
#include "support/scratch_dir.h"

namespace cc {
namespace {

// A zero length is returned for missing, empty and folder paths alike, so callers cannot tell
// these cases apart by length.
TEST(FileOps, LengthIsZeroForMissingAndEmptyFiles) {
  test::Scratch s;
  const WorkDir& d = s.studio->dir;
  s.write("TMP\\EMPTY.TXT", "");
  s.write("TMP\\FOUR.TXT", "abcd");
  EXPECT_EQ(fileLength(d, "TMP\\EMPTY.TXT"), 0);
  EXPECT_EQ(fileLength(d, "TMP\\MISSING.TXT"), 0);
  EXPECT_EQ(fileLength(d, "NOFOLDER\\X.TXT"), 0);
  EXPECT_EQ(fileLength(d, "TMP"), 0) << "a folder is not a file";
  EXPECT_EQ(fileLength(d, "TMP\\FOUR.TXT"), 4);
}

TEST(FileOps, DeleteRemovesAndToleratesMissing) {
  test::Scratch s;
  s.write("TMP\\X.TXT", "x");
  deleteWorkFile(s.studio->dir, "TMP\\X.TXT");
  // Deleting a second time, once the file is gone, must neither fail nor throw.
  deleteWorkFile(s.studio->dir, "TMP\\X.TXT");
  EXPECT_FALSE(QFileInfo::exists(s.host("TMP\\X.TXT")));
}

TEST(FileOps, CopyEndsEveryLineWithCrLf) {
  test::Scratch s;
  const WorkDir& d = s.studio->dir;
  // Empty input gains no line end. A last line without an end gets CRLF, bare LFs become CRLF, and
  // empty lines are kept.
  const std::pair<QByteArray, QByteArray> cases[] = {
      {"", ""},
      {"a\r\nb", "a\r\nb\r\n"},
      {"a\nb\n", "a\r\nb\r\n"},
      {"h,1\r\n\r\n-3\r\n", "h,1\r\n\r\n-3\r\n"},
  };
  for (const auto& [source, want] : cases) {
    s.write("DATA\\SRC.TXT", source);
    ASSERT_TRUE(copyWorkFile(d, "DATA\\SRC.TXT", "TMP\\DST.TXT"));
    EXPECT_EQ(s.read("TMP\\DST.TXT"), want);
  }
  // A missing source makes the copy report false.
  EXPECT_FALSE(copyWorkFile(d, "DATA\\NONE.TXT", "TMP\\DST.TXT"));
}

TEST(Messages, NoticeGoesOnAndFatalEndsByUnwinding) {
  ScriptedDialogs dialogs;
  showNotice(dialogs, QStringLiteral("見て"));
  bool after = false;
  // fatalStop ends by throwing ProgramEnd, so the statement after it never runs.
  EXPECT_THROW(
      {
        fatalStop(dialogs, QStringLiteral("Sub VALK"));
        after = true;
      },
      ProgramEnd);
  EXPECT_FALSE(after);
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("  <<< 注意 >>> "));
  EXPECT_EQ(dialogs.shown()[0].icon, Icon::Exclamation);
  EXPECT_EQ(dialogs.shown()[1].prompt, QStringLiteral("Sub VALK"));
  EXPECT_EQ(dialogs.shown()[1].title, QStringLiteral("  *****[ 警告 中断]*****"));
  EXPECT_EQ(dialogs.shown()[1].icon, Icon::Stop);
}

TEST(Notice, ShowsTheCopyrightWithABlankTitle) {
  ScriptedDialogs dialogs;
  showCopyrightNotice(dialogs);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral(" "));
  EXPECT_EQ(dialogs.shown()[0].icon, Icon::None);
  EXPECT_TRUE(dialogs.shown()[0].prompt.contains("calcanvas"));
}

TEST(Dialogs, ScriptedInputAnswersFromItsQueueThenEndsTheProgram) {
  ScriptedDialogs dialogs;
  dialogs.answer(QStringLiteral("こんにちは"));
  EXPECT_EQ(dialogs.input("p", "t"), QStringLiteral("こんにちは"));
  // Once the queue is empty, input throws, yet the prompt is still recorded, as the prompts check
  // shows.
  EXPECT_THROW(dialogs.input("p2", "t2"), ProgramEnd) << "a script that ran out of answers";
  EXPECT_EQ(dialogs.prompts(), QStringList({"p", "p2"}));
  EXPECT_TRUE(dialogs.shown()[1].isInput);
}

TEST(WorkDirPaths, SystemNamesMapUnderTheRoot) {
  const WorkDir d(QStringLiteral("/w/d"));
  EXPECT_EQ(d.host("TMP\\VALK10.TXT"), QStringLiteral("/w/d/TMP/VALK10.TXT"));
  EXPECT_EQ(d.host("BMP\\A.BMP"), QStringLiteral("/w/d/BMP/A.BMP"));
  // A path that is already absolute is not put under the root. Backslashes turn into slashes, and
  // spaces and non-ASCII characters are kept.
  EXPECT_EQ(d.host("/home/u/写真 2024\\a b.BMP"), QStringLiteral("/home/u/写真 2024/a b.BMP"));
  // The mixed separator pair collapses into a single slash.
  EXPECT_EQ(d.host("/\\A.BMP"), QStringLiteral("/A.BMP"));
}

}  // namespace
}  // namespace cc
