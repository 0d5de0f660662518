/*
 * Reads, checks, draws and builds block files. In this byte layout a 16-bit little-endian block
 * count sits at byte 100, and from byte 102 comes one 28-byte directory entry per block, each
 * giving a 1-based byte position of a list of 4-byte points (x then y, 16 bits each). The whole
 * file is kept as one QByteArray. The check functions turn a bad count, a bad block number or an
 * entry past the end into an Outcome carrying a message. The draw functions look the block up
 * again through drawableEntry and draw nothing when it fails. makeBlockFile writes the same layout
 * back.
 */
#include "calendar/block_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>
#include <optional>

#include "calendar/bevel_box.h"
#include "platform/regular_file.h"

namespace cc {
namespace {

// Byte offsets and sizes: the int16 block count, the first directory entry, one entry, and one
// point (two int16 values).
constexpr qint64 kCountOffset = 100;
constexpr qint64 kDirectoryOffset = 102;
constexpr qint64 kEntrySize = 28;
constexpr qint64 kPointSize = 4;

std::int16_t int16At(const QByteArray& bytes, qint64 offset) {
  return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

std::int32_t int32At(const QByteArray& bytes, qint64 offset) {
  return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

// Negative offsets fail, and a block position of 0 or less produces one.
bool holds(const QByteArray& bytes, qint64 offset, qint64 length) {
  return offset >= 0 && length >= 0 && offset + length <= bytes.size();
}

// The faults are told in Japanese by the window and in the user's language by the command
// line (platform/command_line_texts.h).
Outcome blockFault(const QString& blockFile, const QString& message, const QString& detail) {
  return {blockFile + QStringLiteral("\n\n") + message + QStringLiteral("\n\n") + detail};
}

Outcome corruptFile(const QString& blockFile) {
  return blockFault(
      blockFile, QCoreApplication::translate("calcanvas", "のブロックデータが壊れている"),
      QCoreApplication::translate("calcanvas", "（ファイルの終わりを越えて指している）"));
}

// Block numbers start at 1, so block 1's entry is at 102 and block 3's is at 102 + 2 × 28 = 158.
// Only the entry's bytes are checked here, not the number against the count.
std::optional<BlockEntry> entryIn(const QByteArray& bytes, std::int16_t block) {
  const qint64 at = kDirectoryOffset + kEntrySize * (qint64{block} - 1);
  if (!holds(bytes, at, kEntrySize)) return std::nullopt;
  BlockEntry e;
  e.tag = int32At(bytes, at);
  e.pointCount = int32At(bytes, at + 4);
  e.position = int32At(bytes, at + 8);
  e.minX = int16At(bytes, at + 12);
  e.minY = int16At(bytes, at + 14);
  e.maxX = int16At(bytes, at + 16);
  e.maxY = int16At(bytes, at + 18);
  for (int i = 0; i < 4; ++i) e.spare[i] = int16At(bytes, at + 20 + 2 * i);
  return e;
}

// The block's whole point list lies inside the file.
bool pointsIn(const QByteArray& bytes, const BlockEntry& e) {
  // An entry with no points, or a negative count, passes. Otherwise the 1-based position becomes a
  // 0-based offset, and all pointCount × 4 bytes must fit.
  return e.pointCount <= 0 || holds(bytes, qint64{e.position} - 1, kPointSize * e.pointCount);
}

// The entry of a block that can be drawn, none when it cannot.
std::optional<BlockEntry> drawableEntry(const QByteArray& bytes, std::int16_t block) {
  // A file too short to hold the count acts as count 0, which rejects every block.
  const std::int16_t count = holds(bytes, kCountOffset, 2) ? int16At(bytes, kCountOffset) : 0;
  if (block <= 0 || block > count) return std::nullopt;
  const std::optional<BlockEntry> e = entryIn(bytes, block);
  if (!e || !pointsIn(bytes, *e)) return std::nullopt;
  return e;
}

// Every point a filled sx by sy square, inside a bevelled box of the frame width.
void paintBlock(Canvas& canvas, const QByteArray& bytes, const BlockEntry& e, float x, float y,
                std::int16_t sx, std::int16_t sy, ColourValue c, std::int16_t frameWidth,
                std::int16_t fillDirection, ColourValue startColour, ColourValue endColour) {
  // The points start inset by twice the frame width, and the box reaches as far past the last
  // column. For frameWidth 3, sx 2 and x running from minX 0 to maxX 4, the points cover x+6 up to
  // x+16 and the box runs from x to x+22.
  const qint64 first = qint64{e.position} - 1;
  const float x0 = x + 2 * frameWidth;
  const float y0 = y + 2 * frameWidth;
  const float x1 = x0 + sx * (e.maxX - e.minX + 1);
  const float y1 = y0 + sy * (e.maxY - e.minY + 1);
  bevelGradientBox(canvas, frameWidth, fillDirection, x, y, x1 + 2 * frameWidth,
                   y1 + 2 * frameWidth, startColour, endColour);
  for (qint64 i = 0; i < e.pointCount; ++i) {
    const qint64 at = first + kPointSize * i;
    // Each point is shifted so the entry's minimum corner lands on the inner origin, then scaled
    // by sx and sy.
    const int px = pixelOf(x0 + (int16At(bytes, at) - e.minX) * sx);
    const int py = pixelOf(y0 + (int16At(bytes, at + 2) - e.minY) * sy);
    canvas.fillBox(px, py, px + sx - 1, py + sy - 1, c);
  }
}

void putInt16(QByteArray& bytes, qint64 offset, std::int16_t v) {
  qToLittleEndian<qint16>(v, bytes.data() + offset);
}

void putInt32(QByteArray& bytes, qint64 offset, std::int32_t v) {
  qToLittleEndian<qint32>(v, bytes.data() + offset);
}

}  // namespace

// Returns an empty array when openRegular fails; checkGlyphBlock then reports a count of 0 or
// less.
QByteArray readBlockFile(const WorkDir& dir, const QString& blockFile) {
  QFile file(dir.host(blockFile));
  if (!openRegular(file)) return {};
  return file.readAll();
}

Outcome checkGlyphBlock(const QByteArray& bytes, const QString& blockFile, std::int16_t block) {
  const std::int16_t count = holds(bytes, kCountOffset, 2) ? int16At(bytes, kCountOffset) : 0;
  if (count <= 0)
    return blockFault(blockFile, QCoreApplication::translate("calcanvas", "のブロック個数が不正"),
                      QCoreApplication::translate("calcanvas", "（0以下）"));
  if (block <= 0)
    return blockFault(blockFile,
                      QCoreApplication::translate("calcanvas", "の指定ブロック番号が不正"),
                      QCoreApplication::translate("calcanvas", "（0以下）"));
  if (block > count)
    return blockFault(blockFile,
                      QCoreApplication::translate("calcanvas", "の指定ブロック番号が不正"),
                      QCoreApplication::translate("calcanvas", "（個数より大きい）"));
  return {};
}

// The block number is not checked against the count here. An entry that lies outside the file is
// reported as a corrupt file.
Result<BlockEntry> glyphBlockEntry(const QByteArray& bytes, const QString& blockFile,
                                   std::int16_t block) {
  const std::optional<BlockEntry> e = entryIn(bytes, block);
  if (!e) return {{}, corruptFile(blockFile)};
  return {*e, {}};
}

// Number faults come first and are returned as they are. A valid number whose entry or point list
// runs past the end is the corrupt-file fault.
Outcome checkDrawableBlock(const QByteArray& bytes, const QString& blockFile, std::int16_t block) {
  if (Outcome number = checkGlyphBlock(bytes, blockFile, block); !number.ok()) return number;
  const std::optional<BlockEntry> e = entryIn(bytes, block);
  if (!e || !pointsIn(bytes, *e)) return corruptFile(blockFile);
  return {};
}

Result<QByteArray> readGlyphFile(const WorkDir& dir, const QString& glyphFile) {
  // Blocks 1 to 7 are checked in order, and the loop stops at the first fault. The result carries
  // that fault alongside the bytes read.
  Result<QByteArray> read{readBlockFile(dir, glyphFile), {}};
  for (std::int16_t i = 1; i <= 7 && read.ok(); ++i)
    read.outcome = checkDrawableBlock(read.value, glyphFile, i);
  return read;
}

void drawGlyphBlock(Canvas& canvas, const QByteArray& bytes, std::int16_t block, float x, float y,
                    std::int16_t sx, std::int16_t sy, ColourValue c, std::int16_t frameWidth,
                    std::int16_t fillDirection, ColourValue startColour, ColourValue endColour) {
  const std::optional<BlockEntry> e = drawableEntry(bytes, block);
  if (!e) return;
  // With a frame, a direction that checkFillDirection rejects draws nothing at all, neither box
  // nor points. Without a frame the direction is ignored.
  if (frameWidth > 0 && !checkFillDirection(fillDirection, startColour, endColour).ok()) return;
  paintBlock(canvas, bytes, *e, x, y, sx, sy, c, frameWidth, fillDirection, startColour, endColour);
}

void drawGlyph(Canvas& canvas, const QByteArray& bytes, std::int16_t block, float x, float y,
               ColourValue c) {
  // Unit squares with frame width 0, so the bevelGradientBox call inside paintBlock draws no box.
  if (const std::optional<BlockEntry> e = drawableEntry(bytes, block))
    paintBlock(canvas, bytes, *e, x, y, 1, 1, c, 0, 0, 0, 0);
}

void drawGlyphScaled(Canvas& canvas, const QByteArray& bytes, std::int16_t block, float x, float y,
                     float k, ColourValue c) {
  const std::optional<BlockEntry> e = drawableEntry(bytes, block);
  if (!e) return;
  const qint64 first = qint64{e->position} - 1;
  for (qint64 i = 0; i < e->pointCount; ++i) {
    const qint64 at = first + kPointSize * i;
    const int px = int16At(bytes, at) - e->minX, py = int16At(bytes, at + 2) - e->minY;
    // Each square runs from its own rounded corner to one pixel before the next point's rounded
    // corner. The next point computes that same value as its start, so neighbouring points meet
    // without gaps or overlaps at any scale k.
    canvas.fillBox(pixelOf(x + px * k), pixelOf(y + py * k), pixelOf(x + (px + 1) * k) - 1,
                   pixelOf(y + (py + 1) * k) - 1, c);
  }
}

QByteArray makeBlockFile(const QByteArray& header, const std::vector<BlockPicture>& blocks) {
  const qint64 count = static_cast<qint64>(blocks.size());
  // The directory plus every point list. For two blocks of 3 and 5 points that is 102 + 56 + 32 =
  // 190 bytes.
  qint64 size = kDirectoryOffset + kEntrySize * count;
  for (const BlockPicture& b : blocks) size += kPointSize * static_cast<qint64>(b.points.size());
  QByteArray bytes(size, '\0');
  // At most the first 100 header bytes are copied; a shorter header leaves the rest of that area
  // zero.
  bytes.replace(0, std::min<qint64>(header.size(), kCountOffset), header.left(kCountOffset));
  putInt16(bytes, kCountOffset, static_cast<std::int16_t>(count));

  qint64 next = kDirectoryOffset + kEntrySize * count;
  for (qint64 i = 0; i < count; ++i) {
    const BlockPicture& b = blocks[i];
    const qint64 at = kDirectoryOffset + kEntrySize * i;
    // Each entry's tag is its 1-based number, and its position is the 1-based byte where its
    // points begin. In the example above, block 1 gets 159 and block 2 gets 171.
    putInt32(bytes, at, static_cast<std::int32_t>(i + 1));
    putInt32(bytes, at + 4, static_cast<std::int32_t>(b.points.size()));
    putInt32(bytes, at + 8, static_cast<std::int32_t>(next + 1));
    putInt16(bytes, at + 12, b.minX);
    putInt16(bytes, at + 14, b.minY);
    putInt16(bytes, at + 16, b.maxX);
    putInt16(bytes, at + 18, b.maxY);
    for (const auto& [px, py] : b.points) {
      putInt16(bytes, next, px);
      putInt16(bytes, next + 2, py);
      next += kPointSize;
    }
  }
  return bytes;
}

}  // namespace cc
