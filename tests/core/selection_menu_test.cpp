/*
 * Checks the selection menu drawn at the bottom of the canvas. menuEdges and numberList lay out
 * the entries. showSelectionMenu saves the canvas to kMenuSnapshot, draws the entry, prompt and
 * title strips and writes kMenuRecord, and pickMenuEntry reads that record to map a press to an
 * entry. A pick puts the canvas back and removes the snapshot, while a miss gives -1 and leaves
 * both menu and snapshot in place. deleteMenuSnapshot removes the snapshot whatever file the
 * record names.
 */
#include "draw/selection_menu.h"

#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "support/scratch_dir.h"

namespace cc {
namespace {

const QString kFonts = QStringLiteral("ゴシック,明朝,TT -仙草M,DFまるもじ体W3,ＤＨＰ行書体");

// menuEdges puts the entry count in element 0 and the right edges after it; this copies out just
// those edges.
std::vector<int> edgesOf(const QString& list, std::int16_t wid, std::int16_t gap) {
  const MenuEdges e = menuEdges(list, wid, gap);
  return std::vector<int>(e.begin() + 1, e.begin() + 1 + e[0]);
}

// A canvas with something on every row, so a restore is seen.
void stripes(Canvas& c) {
  // Two rows in every five get a colour whose red part follows y.
  for (int y = 0; y < 768; y += 5) c.fillBox(0, y, 1023, y + 1, colourFromParts(y % 256, 40, 200));
}

TEST(SelectionMenu, EntryEdgesCountCharactersNotBytes) {
  // Each entry ends (characters + gap) × wid past the previous edge. ゴシック has 4 characters, so (4
  // + 1) × 16 = 80, and 明朝 adds (2 + 1) × 16 = 48 to reach 128.
  EXPECT_EQ(edgesOf(kFonts, 16, 1), (std::vector<int>{80, 128, 256, 416, 528}));

  const std::vector<int> sizes = edgesOf(numberList(1, 32, 1), 8, 2);
  ASSERT_EQ(sizes.size(), 32u);
  // One-digit numbers take (1 + 2) × 8 = 24 each, so nine of them end at 216. Two-digit numbers
  // take 32, so the 32nd ends at 216 + 23 × 32 = 952.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(sizes[i], 24 * (i + 1));
  for (int i = 9; i < 32; ++i) EXPECT_EQ(sizes[i], 216 + 32 * (i - 8));
  EXPECT_EQ(sizes.back(), 952);

  EXPECT_TRUE(edgesOf(QString(), 16, 1).empty());
  EXPECT_EQ(edgesOf("AB,C,,DEF", 8, 0), (std::vector<int>{16, 24})) << "ends at an empty entry";
  EXPECT_EQ(edgesOf("→,↓", 16, 2), (std::vector<int>{48, 96}));
  EXPECT_EQ(edgesOf(numberList(1, 150, 1), 8, 2).size(), 100u) << "at most 100 entries";
}

TEST(SelectionMenu, NumberLists) {
  struct {
    std::int16_t from, to, step;
    QString want;
  } cases[] = {
      {1, 5, 1, "1,2,3,4,5"}, {5, 1, 1, ""}, {5, 1, -2, "5,3,1"},
      {3, 3, 7, "3"},         {1, 5, 0, ""}, {32760, 32767, 5, "32760,32765"},
  };
  // A step pointing away from 'to', or a step of zero, gives an empty list. 32760 by 5 stops at
  // 32765 because 32770 lies beyond 32767.
  for (const auto& c : cases)
    EXPECT_EQ(numberList(c.from, c.to, c.step), c.want) << c.from << ".." << c.to << "/" << c.step;
  const QStringList widths = numberList(0, 80, 4).split(',');
  EXPECT_EQ(widths.size(), 21);
  EXPECT_EQ(widths.front(), "0");
  EXPECT_EQ(widths.back(), "80");
  EXPECT_EQ(numberList(4, 80, 4).split(',').size(), 20);
}

TEST(SelectionMenu, ShowSavesTheCanvasDrawsThreeStripsAndWritesTheRecord) {
  test::Scratch s;
  Canvas& c = s.studio->canvas;
  stripes(c);
  const QImage before = c.image().copy();
  showSelectionMenu(*s.studio, kFonts, "フォントを指定", "文字を書く", 16, 1);

  // The snapshot on disk equals the canvas as it was before the menu, compared as RGB32.
  EXPECT_EQ(QImage(s.host(kMenuSnapshot)), before.convertToFormat(QImage::Format_RGB32));
  // x 1020 lies past the last entry edge 528, so these pixels show the strip backgrounds.
  EXPECT_EQ(c.pixel(1020, 672), colourOfNumber(4)) << "entries on red";
  EXPECT_EQ(c.pixel(1020, 687), colourOfNumber(4));
  EXPECT_EQ(c.pixel(1020, 690), colourOfNumber(2)) << "prompt on dark green";
  EXPECT_EQ(c.pixel(1020, 710), colourOfNumber(0)) << "title on black";
  EXPECT_EQ(c.image().copy(0, 721, 1024, 47), before.copy(0, 721, 1024, 47)) << "below row 45";
  EXPECT_EQ(c.image().copy(0, 0, 1024, 672), before.copy(0, 0, 1024, 672));
  // Each entry is written in yellow inside its own range.
  for (auto [from, to] : {std::pair{0, 80}, {80, 128}, {128, 256}, {256, 416}, {416, 528}}) {
    bool yellow = false;
    for (int x = from; x < to && !yellow; ++x)
      for (int y = 672; y < 688 && !yellow; ++y) yellow = c.pixel(x, y) == colourOfNumber(14);
    EXPECT_TRUE(yellow) << from;
  }
  // The record holds the snapshot name, the entry row 43 (pixels 672 to 687), the whole list, the
  // entry count and the edges.
  EXPECT_EQ(s.read(kMenuRecord),
            QStringLiteral("TMP\\SELA_DSP.BMP\r\n 43 \r\n%1\r\n 5 \r\n 80  128  256  416  528 \r\n")
                .arg(kFonts)
                .toUtf8());
}

// Edges are half-open: 79.9 is entry 1 and 80 is entry 2, while 528 and 1023 lie past the last
// edge. y 671 and 688 fall just outside rows 672 to 687. A miss sets pick to -1 and empties text.
TEST(SelectionMenu, APressPicksTheEntryUnderItAndPutsTheCanvasBack) {
  struct {
    float x, y;
    int pick;
    const char* text;
  } cases[] = {
      {0, 672, 1, "ゴシック"}, {79.9f, 680, 1, "ゴシック"},
      {80, 680, 2, "明朝"},    {527, 687, 5, "ＤＨＰ行書体"},
      {528, 680, -1, ""},      {10, 671, -1, ""},
      {10, 688, -1, ""},       {1023, 680, -1, ""},
  };
  for (const auto& k : cases) {
    test::Scratch s;
    Canvas& c = s.studio->canvas;
    stripes(c);
    const QImage before = c.image().copy();
    showSelectionMenu(*s.studio, kFonts, "p", "t", 16, 1);
    const QImage shown = c.image().copy();
    std::int16_t pick = 0;
    QString text = "x";
    pickMenuEntry(*s.studio, k.x, k.y, pick, text);
    EXPECT_EQ(pick, k.pick) << k.x << "," << k.y;
    EXPECT_EQ(text, QString::fromUtf8(k.text));
    EXPECT_EQ(c.image(), k.pick > 0 ? before : shown) << k.x << "," << k.y;
    EXPECT_EQ(QFile::exists(s.host(kMenuSnapshot)), k.pick < 0);
    EXPECT_TRUE(s.dialogs.shown().empty());
  }
}

TEST(SelectionMenu, AnEmptyListIsAStatusDisplayThatPicksNothing) {
  test::Scratch s;
  Canvas& c = s.studio->canvas;
  stripes(c);
  const QImage before = c.image().copy();
  // An empty list with wid and gap 0 leaves the entry row as it was, while the prompt strip is
  // still drawn.
  showSelectionMenu(*s.studio, QString(), "表示位置（左上:保存）", "文字をかく", 0, 0);
  EXPECT_TRUE(QFile::exists(s.host(kMenuSnapshot)));
  EXPECT_EQ(c.image().copy(0, 672, 1024, 16), before.copy(0, 672, 1024, 16)) << "row 43 kept";
  EXPECT_EQ(c.pixel(1020, 690), colourOfNumber(2));
  // Empty list line, count 0 and an empty edge line.
  EXPECT_EQ(s.read(kMenuRecord), QByteArray("TMP\\SELA_DSP.BMP\r\n 43 \r\n\r\n 0 \r\n\r\n"));
  const QImage shown = c.image().copy();
  for (float x : {0.0f, 500.0f}) {
    std::int16_t pick = 0;
    QString text;
    pickMenuEntry(*s.studio, x, 680, pick, text);
    EXPECT_EQ(pick, -1);
  }
  EXPECT_EQ(c.image(), shown);
}

TEST(SelectionMenu, AnEmptyEntryEndsTheShownListButTheRecordKeepsItWhole) {
  test::Scratch s;
  // With wid 16 and gap 1 the edges are 32 and 64; C comes after the empty entry and gets no edge.
  showSelectionMenu(*s.studio, "A,B,,C", "p", "t", 16, 1);
  EXPECT_EQ(s.read(kMenuRecord),
            QByteArray("TMP\\SELA_DSP.BMP\r\n 43 \r\nA,B,,C\r\n 2 \r\n 32  64 \r\n"));
  std::int16_t pick = 0;
  QString text;
  pickMenuEntry(*s.studio, 70, 680, pick, text);
  EXPECT_EQ(pick, -1) << "C is not on the menu";
  pickMenuEntry(*s.studio, 40, 680, pick, text);
  EXPECT_EQ(std::pair(pick, text), std::pair(std::int16_t(2), QStringLiteral("B")));
}

TEST(SelectionMenu, WithoutARecordOrWithABrokenOneNothingIsPicked) {
  test::Scratch s;
  std::int16_t pick = 0;
  QString text;
  pickMenuEntry(*s.studio, 10, 680, pick, text);
  EXPECT_EQ(pick, -1) << "no menu was ever shown";
  // Edges cut short: only the entries whose edge is there can be picked.
  s.write(kMenuRecord, "TMP\\SELA_DSP.BMP\r\n 43 \r\nA,B,C\r\n 3 \r\n 32 \r\n");
  pickMenuEntry(*s.studio, 40, 680, pick, text);
  EXPECT_EQ(pick, -1);
  // Text with no record layout at all also picks nothing, and no dialog is shown.
  s.write(kMenuRecord, "garbage");
  pickMenuEntry(*s.studio, 10, 680, pick, text);
  EXPECT_EQ(pick, -1);
  EXPECT_TRUE(s.dialogs.shown().empty());
}

TEST(SelectionMenu, OnlyTheMenuSnapshotIsEverDeleted) {
  test::Scratch s;
  // An empty menu, shown only to create the snapshot.
  showSelectionMenu(*s.studio, QString(), "p", "t", 0, 0);
  deleteMenuSnapshot(*s.studio);
  EXPECT_FALSE(QFile::exists(s.host(kMenuSnapshot)));
  deleteMenuSnapshot(*s.studio);  // already gone: no failure

  // A record edited by hand to name another file deletes nothing but the snapshot.
  s.write("DATA\\KEEP.TXT", "keep");
  showSelectionMenu(*s.studio, "A", "p", "t", 16, 1);
  s.write(kMenuRecord, "DATA\\KEEP.TXT\r\n 43 \r\nA\r\n 1 \r\n 32 \r\n");
  std::int16_t pick = 0;
  QString text;
  // x 5 lies before the only edge 32, so entry 1 is picked although the record names another file.
  pickMenuEntry(*s.studio, 5, 680, pick, text);
  EXPECT_EQ(pick, 1);
  deleteMenuSnapshot(*s.studio);
  EXPECT_EQ(s.read("DATA\\KEEP.TXT"), QByteArray("keep"));
  EXPECT_FALSE(QFile::exists(s.host(kMenuSnapshot)));
  EXPECT_TRUE(s.dialogs.shown().empty());
}

}  // namespace
}  // namespace cc
