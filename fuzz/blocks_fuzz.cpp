// Block files (the weekday glyphs and their kin): the block number check, the directory
// entry, the glyph file read and the drawing, with a block number and drawing values taken
// from the input's first bytes. A bad file or number is a fault with a message naming the
// file, and the drawing then draws nothing; nothing ends the program or goes wrong.
#include "calendar/block_file.h"
#include "fuzz/fuzz_studio.h"

using namespace cc;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setUp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::EndOfInput done;
  fuzz::Taker in(data, size);
  const auto block = in.take<std::int8_t>();
  const auto x = in.take<std::int16_t>(), y = in.take<std::int16_t>();
  const auto sx = in.take<std::int8_t>(), sy = in.take<std::int8_t>();
  const auto frame = in.take<std::int8_t>();
  const auto direction = in.take<std::uint8_t>() % 3;  // 2 is no direction: nothing drawn
  const auto colour = in.take<std::int32_t>();
  const auto start = in.take<std::int32_t>(), end = in.take<std::int32_t>();
  const QString file = QStringLiteral("DATA\\FUZZ.EXZ");
  fuzz::put(file, in.rest());

  fuzz::FuzzStudio& f = fuzz::freshStudio();
  const QByteArray bytes = readBlockFile(f.studio.dir, file);
  const bool drawable = checkDrawableBlock(bytes, file, block).ok();
  if (drawable &&
      (!checkGlyphBlock(bytes, file, block).ok() || !glyphBlockEntry(bytes, file, block).ok()))
    __builtin_trap();  // a block that can be drawn has a good number and entry
  const Result<QByteArray> glyphs = readGlyphFile(f.studio.dir, file);
  if (!glyphs.ok() && !glyphs.outcome.message.startsWith(file)) __builtin_trap();
  drawGlyphBlock(f.studio.canvas, bytes, block, x, y, sx, sy, colour, frame, direction, start, end);
  drawGlyph(f.studio.canvas, bytes, block, x, y, colour);
  if (!f.dialogs.shown().empty()) __builtin_trap();  // reading and drawing tell nobody
  return 0;
}
