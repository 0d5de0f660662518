#include "calendar/block_file.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "support/scratch_dir.h"

namespace cc {
namespace {

const QString kFile = QStringLiteral("DATA\\B.EXZ");
constexpr ColourValue kInk = 255;

QString fatalText(const char* message, const char* detail) {
  return kFile + QStringLiteral("\n\n") + QString::fromUtf8(message) + QStringLiteral("\n\n") +
         QString::fromUtf8(detail);
}

const QString kCorrupt =
    fatalText("のブロックデータが壊れている", "（ファイルの終わりを越えて指している）");

// Seven blocks: block i has i points on a row, origin (10, 20).
QByteArray sevenBlocks() {
  std::vector<BlockPicture> blocks;
  for (int i = 1; i <= 7; ++i) {
    BlockPicture b{10, 20, 30, 40, {}};
    for (int k = 0; k < i; ++k) b.points.emplace_back(10 + 2 * k, 20);
    blocks.push_back(b);
  }
  return makeBlockFile("test", blocks);
}

void put16(QByteArray& b, int at, qint16 v) {
  qToLittleEndian<qint16>(v, b.data() + at);
}
void put32(QByteArray& b, int at, qint32 v) {
  qToLittleEndian<qint32>(v, b.data() + at);
}

// The pixels of the canvas in the colour, and the box around them.
struct Ink {
  QRect box;
  int count = 0;
};
Ink inkOf(const Canvas& canvas, ColourValue colour) {
  Ink ink;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (canvas.pixel(x, y) == colour) ink.box |= QRect(x, y, 1, 1), ++ink.count;
  return ink;
}

TEST(BlockFile, CheckAcceptsOneToCountAndNamesTheFileOtherwise) {
  QByteArray zeroCount = sevenBlocks(), negativeCount = sevenBlocks();
  put16(zeroCount, 100, 0);
  put16(negativeCount, 100, -2);
  const QString tooBig = fatalText("の指定ブロック番号が不正", "（個数より大きい）");
  const QString notPositive = fatalText("の指定ブロック番号が不正", "（0以下）");
  const QString badCount = fatalText("のブロック個数が不正", "（0以下）");
  struct Case {
    QByteArray file;  // empty: missing, empty or unreadable
    int block;
    QString fault;
  };
  const Case cases[] = {
      {sevenBlocks(), 1, ""},
      {sevenBlocks(), 7, ""},
      {sevenBlocks(), 8, tooBig},
      {sevenBlocks(), 0, notPositive},
      {sevenBlocks(), -1, notPositive},
      {QByteArray(), 1, badCount},
      {QByteArray(101, 'x'), 1, badCount},
      {zeroCount, 1, badCount},
      {negativeCount, 0, badCount},
  };
  for (const Case& c : cases)
    EXPECT_EQ(checkGlyphBlock(c.file, kFile, c.block).message, c.fault) << "block " << c.block;
}

TEST(BlockFile, DirReadsTheElevenFieldsInOrder) {
  QByteArray bytes(102 + 2 * 28, '\0');
  put16(bytes, 100, 2);
  const int at = 102 + 28;  // block 2
  put32(bytes, at, -5);
  put32(bytes, at + 4, 123456);
  put32(bytes, at + 8, 70000);
  const qint16 shorts[] = {-10, 20, 300, -4000, 1, 2, 3, -32768};
  for (int i = 0; i < 8; ++i) put16(bytes, at + 12 + 2 * i, shorts[i]);
  const Result<BlockEntry> read = glyphBlockEntry(bytes, kFile, 2);
  ASSERT_TRUE(read.ok());
  const BlockEntry& e = read.value;
  EXPECT_EQ(e.tag, -5);
  EXPECT_EQ(e.pointCount, 123456);
  EXPECT_EQ(e.position, 70000);
  EXPECT_EQ(
      (std::array{e.minX, e.minY, e.maxX, e.maxY, e.spare[0], e.spare[1], e.spare[2], e.spare[3]}),
      (std::array<std::int16_t, 8>{-10, 20, 300, -4000, 1, 2, 3, -32768}));
}

TEST(BlockFile, WrittenFileListsPointsAfterTheDirectory) {
  const QByteArray bytes = sevenBlocks();
  const int directoryEnd = 102 + 7 * 28;
  int position = directoryEnd + 1;
  for (int i = 1; i <= 7; ++i) {
    const BlockEntry e = glyphBlockEntry(bytes, kFile, i).value;
    EXPECT_EQ(e.pointCount, i);
    EXPECT_EQ(e.position, position);
    EXPECT_EQ(e.minX, 10);
    EXPECT_EQ(e.maxY, 40);
    position += 4 * i;
  }
  EXPECT_EQ(bytes.size(), position - 1);
  EXPECT_TRUE(bytes.startsWith(QByteArray("test\0\0", 6)));
}

// Every point becomes an sx by sy square at x0 + sx * (X - minX), y0 + sy * (Y - minY),
// where the frame width moves the inner origin by twice its width.
TEST(BlockFile, DrawScalesEveryPointIntoASquare) {
  const BlockPicture block{10, 20, 30, 40, {{10, 20}, {12, 21}}};
  struct Case {
    float x, y;
    int sx, sy, frameWidth;
    QRect first, second;  // expected squares
  };
  const Case cases[] = {
      {100, 50, 3, 3, 0, QRect(100, 50, 3, 3), QRect(106, 53, 3, 3)},
      {100, 50, 1, 1, 0, QRect(100, 50, 1, 1), QRect(102, 51, 1, 1)},
      {100.5f, 49.4f, 2, 4, 0, QRect(101, 49, 2, 4), QRect(105, 53, 2, 4)},
      {100, 50, 3, 3, 5, QRect(110, 60, 3, 3), QRect(116, 63, 3, 3)},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    drawGlyphBlock(canvas, makeBlockFile("", {block}), 1, c.x, c.y, c.sx, c.sy, kInk, c.frameWidth,
                   0, 0, 0);
    const Ink ink = inkOf(canvas, kInk);
    EXPECT_EQ(ink.box, c.first | c.second) << c.x << "," << c.y << " scale " << c.sx;
    EXPECT_EQ(ink.count, 2 * c.sx * c.sy);
    EXPECT_EQ(canvas.pixel(c.first.left(), c.first.top()), kInk);
    EXPECT_EQ(canvas.pixel(c.second.right(), c.second.bottom()), kInk);
  }
}

// With a frame width the block stands on a bevelled box from (x, y) to the far corner of
// the scaled picture plus twice the frame width.
TEST(BlockFile, DrawWithAFrameWidthPutsABoxBehindTheBlock) {
  const QByteArray bytes = makeBlockFile("", {{10, 20, 30, 40, {{10, 20}}}});
  const ColourValue ground = colourFromParts(0, 64, 0);
  Canvas c;
  drawGlyphBlock(c, bytes, 1, 100, 50, 3, 3, kInk, 5, 0, ground, ground);
  for (auto [x, y] : {std::pair{100, 50}, {183, 50}, {100, 133}, {183, 133}})
    EXPECT_NE(c.pixel(x, y), kWindowColour) << x << "," << y;
  for (auto [x, y] : {std::pair{184, 133}, {183, 134}, {99, 50}, {100, 49}})
    EXPECT_EQ(c.pixel(x, y), kWindowColour) << x << "," << y;
  EXPECT_EQ(c.pixel(140, 90), ground);
  EXPECT_EQ(c.pixel(110, 60), kInk) << "the point is drawn over the box";

  // A fill direction the box cannot take draws nothing at all.
  Canvas bad;
  drawGlyphBlock(bad, bytes, 1, 100, 50, 3, 3, kInk, 5, 2, ground, kInk);
  EXPECT_EQ(bad.image(), Canvas().image());
}

TEST(BlockFile, GlyphDrawPaintsOnePixelPerPointAndNoneForAnEmptyBlock) {
  const QByteArray bytes = makeBlockFile("", {{5, 5, 9, 9, {{5, 5}, {9, 7}}}, {5, 5, 9, 9, {}}});
  Canvas c;
  drawGlyph(c, bytes, 2, 300, 300, kInk);
  EXPECT_EQ(c.image(), Canvas().image());

  drawGlyph(c, bytes, 1, 300, 300, kInk);
  EXPECT_EQ(c.pixel(300, 300), kInk);
  EXPECT_EQ(c.pixel(304, 302), kInk);
  EXPECT_EQ(c.pixel(301, 300), kWindowColour);
  EXPECT_EQ(c.pixel(305, 302), kWindowColour);
}

// A bad block number or a directory entry or point list outside the file is a fault naming
// the file, found before anything is drawn and without reading past the end; the drawing
// draws nothing.
TEST(BlockFile, BadNumbersAndCorruptFilesStopBeforeDrawing) {
  const QByteArray good = makeBlockFile("", {{0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}}}});
  const int entry = 102, pointsAt = 102 + 28;
  QByteArray directoryCut = good.left(entry + 27);  // last byte of the entry missing
  QByteArray countTooLarge = good;
  put16(countTooLarge, 100, 3);  // blocks 2 and 3 have no entries
  QByteArray claimsAll = good;
  put16(claimsAll, 100, 32767);  // a directory of 32767 entries in a file of one
  QByteArray pointsCut = good.left(pointsAt + 4 * 3 - 1);
  QByteArray tooManyPoints = good;
  put32(tooManyPoints, entry + 4, 0x7fffffff);
  QByteArray positionBeyond = good;
  put32(positionBeyond, entry + 8, good.size() - 2);
  QByteArray positionZero = good;
  put32(positionZero, entry + 8, 0);
  QByteArray positionNegative = good;
  put32(positionNegative, entry + 8, -0x7fffffff);
  struct Case {
    QByteArray file;
    int block;
    QString fatal;
  };
  const Case cases[] = {
      {good, 2, fatalText("の指定ブロック番号が不正", "（個数より大きい）")},
      {directoryCut, 1, kCorrupt},
      {countTooLarge, 3, kCorrupt},
      {claimsAll, 32767, kCorrupt},
      {pointsCut, 1, kCorrupt},
      {tooManyPoints, 1, kCorrupt},
      {positionBeyond, 1, kCorrupt},
      {positionZero, 1, kCorrupt},
      {positionNegative, 1, kCorrupt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checkDrawableBlock(c.file, kFile, c.block).message, c.fatal) << &c - cases;
    Canvas canvas;
    drawGlyphBlock(canvas, c.file, c.block, 0, 0, 2, 2, kInk, 0, 0, 0, 0);
    drawGlyph(canvas, c.file, c.block, 0, 0, kInk);
    EXPECT_EQ(canvas.image(), Canvas().image()) << &c - cases;
  }
  EXPECT_TRUE(checkDrawableBlock(good, kFile, 1).ok());
  EXPECT_EQ(glyphBlockEntry(countTooLarge, kFile, 2).outcome.message, kCorrupt);
  EXPECT_EQ(glyphBlockEntry(good, kFile, -4).outcome.message, kCorrupt);
}

// The glyph file read through the working folder, its blocks 1..7 checked: the first fault
// names the file, a missing file is one of no blocks.
TEST(BlockFile, AGlyphFileIsReadWithItsSevenBlocksChecked) {
  test::Scratch s;
  EXPECT_EQ(readGlyphFile(s.studio->dir, kFile).outcome.message,
            fatalText("のブロック個数が不正", "（0以下）"));
  s.write(kFile, sevenBlocks());
  const Result<QByteArray> read = readGlyphFile(s.studio->dir, kFile);
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(read.value, sevenBlocks());
  std::vector<BlockPicture> six(6, BlockPicture{0, 0, 1, 1, {{0, 0}}});
  s.write(kFile, makeBlockFile("", six));
  EXPECT_EQ(readGlyphFile(s.studio->dir, kFile).outcome.message,
            fatalText("の指定ブロック番号が不正", "（個数より大きい）"));
  EXPECT_TRUE(s.dialogs.shown().empty()) << "reading tells nobody";
}

}  // namespace
}  // namespace cc
