// Block files: small pixel pictures ("blocks") stored as point lists, such as the English
// weekday labels of the calendar header.
//
// Layout (little-endian): a 100-byte header, the block count N (16-bit) at offset 100, N
// directory entries of 28 bytes from offset 102, and the point lists (X, Y as 16-bit
// pairs) where the entries say.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/outcome.h"
#include "platform/paths.h"

namespace cc {

// One directory entry, its eleven fields in file order.
struct BlockEntry {
  std::int32_t tag = 0;         // not read
  std::int32_t pointCount = 0;  // points in its list
  std::int32_t position = 0;    // first point: byte offset + 1
  std::int16_t minX = 0;        // origin subtracted from every point
  std::int16_t minY = 0;
  std::int16_t maxX = 0;  // far edges, used only to size the box behind the block
  std::int16_t maxY = 0;
  std::int16_t spare[4] = {0, 0, 0, 0};  // not read
};

// The bytes of a block file, read whole; empty when it is missing or cannot be read.
QByteArray readBlockFile(const WorkDir& dir, const QString& blockFile);

// Whether 1 <= block <= N; otherwise the fault names the file (blockFile) and why. A missing,
// empty or truncated file counts as N = 0.
Outcome checkGlyphBlock(const QByteArray& bytes, const QString& blockFile, std::int16_t block);

// The directory entry of the block. An entry that lies outside the file is a corrupt file:
// the fault names it.
Result<BlockEntry> glyphBlockEntry(const QByteArray& bytes, const QString& blockFile,
                                   std::int16_t block);

// What stands in the way of drawing the block: a bad number (checkGlyphBlock), or an entry
// or point list outside the file. Everything is checked before anything is drawn.
Outcome checkDrawableBlock(const QByteArray& bytes, const QString& blockFile, std::int16_t block);

// The bytes of a glyph file whose blocks 1..7 have been checked as drawing them needs; the
// first fault names the file. Its faults end the program.
Result<QByteArray> readGlyphFile(const WorkDir& dir, const QString& glyphFile);

// Draws the block with its top-left at (x, y), every point a filled sx by sy square in
// colour c, inside a bevelled box of frame width frameWidth (none for a width of 0 or less).
// Nothing is drawn when checkDrawableBlock finds a fault, nor when the box's fill direction
// fails checkFillDirection.
void drawGlyphBlock(Canvas& canvas, const QByteArray& bytes, std::int16_t block, float x, float y,
                    std::int16_t sx, std::int16_t sy, ColourValue c, std::int16_t frameWidth,
                    std::int16_t fillDirection, ColourValue startColour, ColourValue endColour);

// The block at scale 1 without a box, top-left at (x, y), in colour c; nothing when the
// block is not in the bytes.
void drawGlyph(Canvas& canvas, const QByteArray& bytes, std::int16_t block, float x, float y,
               ColourValue c);

// The same block k times as large: every point the square from (x + px * k, y + py * k) to
// the next point's, so neighbouring points meet without gaps or overlaps.
void drawGlyphScaled(Canvas& canvas, const QByteArray& bytes, std::int16_t block, float x, float y,
                     float k, ColourValue c);

// A block to be written: its directory bounds and its points in drawing order.
struct BlockPicture {
  std::int16_t minX = 0, minY = 0, maxX = 0, maxY = 0;
  std::vector<std::pair<std::int16_t, std::int16_t>> points;
};

// The bytes of a block file holding the blocks in order. The header is cut or padded with
// zero bytes to 100 bytes; the point lists follow the directory, block 1 first.
QByteArray makeBlockFile(const QByteArray& header, const std::vector<BlockPicture>& blocks);

}  // namespace cc
