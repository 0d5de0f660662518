/*
 * Tests the numbered picture save. saveNumberedPicture reads the counter record in TMP, takes the
 * next number that no file in BMP holds, writes the canvas there as a BMP, stores the number back
 * and shows one dialog naming the file. The number runs from 1 to 32000 and then wraps to 1. When
 * the counter is missing, unreadable or unwritable, the count goes on after the highest picture
 * already in BMP. Each case builds a fresh Scratch folder with its own studio and dialog recorder,
 * seeds the counter and pictures, then checks the files and prompts.
 */
#include "files/numbered_save.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "files/messages.h"
#include "platform/bmp_file.h"
#include "platform/safe_file.h"
#include "shell/dispatch.h"
#include "support/scratch_dir.h"
#include "tools/saving.h"

namespace cc {
namespace {

// Relative names in the scratch folder use backslashes; s.write, s.read and s.host all take this
// form.
const QString kCounter = QStringLiteral("TMP\\BMPSAVEAUTO_VAL.TXT");

TEST(NumberedSave, SavesTheCanvasUnderTheNextNumberAndSaysSo) {
  // Counter bytes before the save, the file expected, and the counter after it. For example, " 9 "
  // advances to 10, so the file is Z00010.BMP and the counter becomes " 10 ". At " 32000 " it
  // wraps to Z00001. The record keeps a space on each side of the number and ends in CRLF.
  struct Case {
    QByteArray counter;  // null: no counter file
    QString name;
    QByteArray after;
  } cases[] = {
      {QByteArray(), "BMP\\Z00002.BMP", " 2 \r\n"},
      {"", "BMP\\Z00002.BMP", " 2 \r\n"},
      {" 7 \r\n", "BMP\\Z00008.BMP", " 8 \r\n"},
      {" 9 \r\n", "BMP\\Z00010.BMP", " 10 \r\n"},
      {" 99 \r\n", "BMP\\Z00100.BMP", " 100 \r\n"},
      {" 9999 \r\n", "BMP\\Z10000.BMP", " 10000 \r\n"},
      {" 19999 \r\n", "BMP\\Z20000.BMP", " 20000 \r\n"},
      {" 31999 \r\n", "BMP\\Z32000.BMP", " 32000 \r\n"},
      {" 32000 \r\n", "BMP\\Z00001.BMP", " 1 \r\n"},
      {"abc\r\n", "BMP\\Z00002.BMP", " 2 \r\n"},
      {"\r\n", "BMP\\Z00002.BMP", " 2 \r\n"},
  };
  // A new Scratch per case, so no counter or picture carries over from the case before.
  for (const Case& k : cases) {
    test::Scratch s;
    if (!k.counter.isNull()) s.write(kCounter, k.counter);
    // The filled box gives the canvas some content, so the decoded file must match a real picture.
    s.studio->canvas.fillBox(10, 10, 20, 20, 255);
    saveNumberedPicture(*s.studio);
    EXPECT_EQ(s.read(kCounter), k.after) << k.name.toStdString();
    EXPECT_EQ(decodeBmp24Fast(s.read(k.name)), s.studio->canvas.image()) << k.name.toStdString();
    // Exactly one dialog per save, with no title and no icon.
    ASSERT_EQ(s.dialogs.shown().size(), 1u);
    const auto& shown = s.dialogs.shown()[0];
    EXPECT_EQ(shown.prompt, k.name + QStringLiteral("の　名前で保存されました。\n\n"));
    EXPECT_EQ(shown.title, std::nullopt);
    EXPECT_EQ(shown.icon, Icon::None);
    // The box offers the picture folder by its full path.
    EXPECT_EQ(shown.folder, QDir(s.dir.path()).absoluteFilePath("BMP"));
  }
}

// A number is claimed only where no file holds it, also at the wrap after 32000: another
// saver's picture (or any file of that name) stays as it was.
TEST(NumberedSave, NoPictureIsEverReplaced) {
  // The names in there hold "earlier" before the save. Case three: 32000 wraps to 1, but 1 and 2
  // are taken, so the save lands on 3. Case four: 31999 advances to 32000, which is taken, so it
  // wraps to 1.
  struct Case {
    QByteArray counter;
    QStringList there;
    QString saved;
    QByteArray after;
  } cases[] = {
      {" 4 \r\n", {"BMP\\Z00005.BMP"}, "BMP\\Z00006.BMP", " 6 \r\n"},
      {" 4 \r\n", {"BMP\\Z00005.BMP", "BMP\\Z00006.BMP"}, "BMP\\Z00007.BMP", " 7 \r\n"},
      {" 32000 \r\n", {"BMP\\Z00001.BMP", "BMP\\Z00002.BMP"}, "BMP\\Z00003.BMP", " 3 \r\n"},
      {" 31999 \r\n", {"BMP\\Z32000.BMP"}, "BMP\\Z00001.BMP", " 1 \r\n"},
  };
  for (const Case& k : cases) {
    test::Scratch s;
    s.write(kCounter, k.counter);
    for (const QString& name : k.there) s.write(name, "earlier");
    EXPECT_TRUE(saveNumberedPicture(*s.studio));
    for (const QString& name : k.there) EXPECT_EQ(s.read(name), "earlier") << name.toStdString();
    EXPECT_EQ(decodeBmp24Fast(s.read(k.saved)), s.studio->canvas.image()) << k.saved.toStdString();
    EXPECT_EQ(s.read(kCounter), k.after);
    EXPECT_EQ(s.dialogs.prompts(), QStringList{k.saved + "の　名前で保存されました。\n\n"});
    // Hidden files are counted too, so any file left beside the picture by the write would show up
    // here.
    EXPECT_EQ(QDir(s.host("BMP")).entryList(QDir::Files | QDir::Hidden).size(), k.there.size() + 1)
        << "no sibling left";
  }
}

TEST(NumberedSave, WithEveryNumberTakenNothingIsSavedAndTheUserIsTold) {
  test::Scratch s;
  s.write(kCounter, " 17 \r\n");
  // Opening each name for writing creates an empty file, so all 32000 numbers are held.
  for (int n = 1; n <= 32000; ++n) QFile(s.host(numberedPictureName(n))).open(QIODevice::WriteOnly);
  EXPECT_FALSE(saveNumberedPicture(*s.studio));
  ASSERT_EQ(s.dialogs.prompts().size(), 1);
  EXPECT_TRUE(s.dialogs.prompts()[0].contains("Z32000.BMP までの番号がすべて使われています"));
  EXPECT_EQ(s.read(kCounter), " 17 \r\n");
  EXPECT_EQ(QFileInfo(s.host("BMP\\Z00018.BMP")).size(), 0);
  EXPECT_EQ(QDir(s.host("BMP")).entryList(QDir::Files | QDir::Hidden).size(), 32000);
}

// A counter that cannot be written (its sibling's name taken by a folder) is not read again:
// the next number comes from the pictures there, and no save replaces another.
TEST(NumberedSave, ACounterThatCannotBeWrittenIsNotReadAgain) {
  test::Scratch s;
  s.write(kCounter, " 3 \r\n");
  // A folder at the counter's sibling path makes the counter unwritable. The first save reads 3
  // and takes 4. The second save cannot trust the unchanged 3 (it would give 4 again), so it goes
  // on after the highest picture, 4, and takes 5.
  QDir().mkpath(siblingPathOf(s.host(kCounter)));
  s.write("BMP\\Z00002.BMP", "earlier");
  ASSERT_TRUE(saveNumberedPicture(*s.studio));
  const QImage first = s.studio->canvas.image().copy();
  s.studio->canvas.fillBox(0, 0, 30, 30, 255);
  ASSERT_TRUE(saveNumberedPicture(*s.studio));
  ASSERT_EQ(s.dialogs.prompts().size(), 2);
  EXPECT_TRUE(s.dialogs.prompts()[0].startsWith("BMP\\Z00004.BMPの　名前で保存されました。"));
  EXPECT_TRUE(s.dialogs.prompts()[1].startsWith("BMP\\Z00005.BMPの　名前で保存されました。"));
  EXPECT_EQ(decodeBmp24Fast(s.read("BMP\\Z00004.BMP")), first);
  EXPECT_EQ(decodeBmp24Fast(s.read("BMP\\Z00005.BMP")), s.studio->canvas.image());
  EXPECT_EQ(s.read("BMP\\Z00002.BMP"), "earlier");
}

TEST(NumberedSave, AFailedWriteSaysSoAndStillUsesUpItsNumber) {
  // The scratch folder is made with TMP only, so BMP is missing and every picture write fails.
  test::Scratch s{QStringList{"TMP"}};
  saveNumberedPicture(*s.studio);
  saveNumberedPicture(*s.studio);
  ASSERT_EQ(s.dialogs.prompts().size(), 2);
  EXPECT_TRUE(s.dialogs.prompts()[0].startsWith("BMP\\Z00002.BMPの　名前で保存できませんでした。"));
  EXPECT_TRUE(s.dialogs.prompts()[1].startsWith("BMP\\Z00003.BMPの　名前で保存できませんでした。"));
  // Two failed saves still advanced the counter, from 1 through 2 to 3.
  EXPECT_EQ(s.read(kCounter), QByteArray(" 3 \r\n"));
  EXPECT_EQ(s.dialogs.shown()[0].folder, QString()) << "no folder offered for a failed save";

  // Once the BMP folder exists, the next number, 4, is written.
  QDir(s.dir.path()).mkpath("BMP");
  saveNumberedPicture(*s.studio);
  EXPECT_EQ(s.dialogs.prompts().last(),
            QStringLiteral("BMP\\Z00004.BMPの　名前で保存されました。\n\n"));
}

// Without a usable counter the count goes on after the pictures already in BMP, so no
// earlier picture is replaced; one that cannot be written is told with the save.
TEST(NumberedSave, WithoutAUsableCounterNoEarlierPictureIsReplaced) {
  // The expected file is always 13, the number after the highest picture (12), whatever order the
  // pictures were written in. counterTold says whether the prompt names the counter file, which
  // happens only when a folder stands in its place.
  struct Case {
    const char* what;
    QByteArray counter;  // null: no counter file; "DIR": a folder in its place
    QString saved;
    bool counterTold;
  } cases[] = {
      {"missing", QByteArray(), "BMP\\Z00013.BMP", false},
      {"not a number", "x\r\n", "BMP\\Z00013.BMP", false},
      {"negative", " -5 \r\n", "BMP\\Z00013.BMP", false},
      {"zero", " 0 \r\n", "BMP\\Z00013.BMP", false},
      {"past the last number", " 32001 \r\n", "BMP\\Z00013.BMP", false},
      {"a folder", "DIR", "BMP\\Z00013.BMP", true},
  };
  for (const Case& k : cases) {
    test::Scratch s;
    for (const char* earlier : {"BMP\\Z00002.BMP", "BMP\\Z00012.BMP", "BMP\\Z00007.BMP"})
      s.write(earlier, "earlier");
    // Z99999 lies past the last number and ZOO012 is spelled with letters, so neither counts
    // toward the next number.
    s.write("BMP\\Z99999.BMP", "placeholder, not a saved picture");
    s.write("BMP\\ZOO012.BMP", "not a number");
    if (k.counter == "DIR")
      QDir(s.dir.path()).mkpath("TMP/BMPSAVEAUTO_VAL.TXT");
    else if (!k.counter.isNull())
      s.write(kCounter, k.counter);
    EXPECT_TRUE(saveNumberedPicture(*s.studio)) << k.what;
    EXPECT_EQ(decodeBmp24Fast(s.read(k.saved)), s.studio->canvas.image()) << k.what;
    for (const char* earlier : {"BMP\\Z00002.BMP", "BMP\\Z00012.BMP", "BMP\\Z00007.BMP"})
      EXPECT_EQ(s.read(earlier), QByteArray("earlier")) << k.what;
    ASSERT_EQ(s.dialogs.prompts().size(), 1) << k.what;
    EXPECT_TRUE(s.dialogs.prompts()[0].startsWith(k.saved + "の　名前で保存されました。"));
    EXPECT_EQ(s.dialogs.prompts()[0].contains("BMPSAVEAUTO_VAL.TXT"), k.counterTold) << k.what;
    // A counter that can be written is rewritten with the number just used.
    if (!k.counterTold) EXPECT_EQ(s.read(kCounter), QByteArray(" 13 \r\n")) << k.what;
    // Trouble already reported with the save does not raise a second dialog.
    tellFileTrouble(*s.studio);
    EXPECT_EQ(s.dialogs.prompts().size(), 1) << "told once, with the save";
  }
}

TEST(NumberedSave, CounterRecordReadsWritesAndAdvances) {
  test::Scratch s;
  // With no record, the counter reads as 1 and that default is written at once.
  std::int16_t n = readSaveCounter(*s.studio);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(s.read(kCounter), QByteArray(" 1 \r\n")) << "the default is written at once";
  writeSaveCounter(*s.studio, 123);
  EXPECT_EQ(s.read(kCounter), QByteArray(" 123 \r\n"));
  // Advancing from 123 gives 124, stores it and shows nothing.
  EXPECT_EQ(advanceSaveCounter(*s.studio).number, 124);
  EXPECT_TRUE(s.dialogs.shown().empty());
  EXPECT_EQ(s.read(kCounter), QByteArray(" 124 \r\n"));
}

}  // namespace
}  // namespace cc
