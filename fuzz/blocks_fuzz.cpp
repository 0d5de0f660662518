// Block files (the weekday glyphs and their kin): the block number check, the directory
// entry and the drawing, with a block number and drawing values taken from the input's
// first bytes. A fatal message is the way a bad file or number ends; anything else that
// goes wrong is a fault.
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
  const auto direction = in.take<std::uint8_t>() % 3;  // 2 is no direction: fatal
  const auto colour = in.take<std::int32_t>();
  const auto start = in.take<std::int32_t>(), end = in.take<std::int32_t>();
  const QString file = QStringLiteral("DATA\\FUZZ.EXZ");
  fuzz::put(file, in.rest());

  fuzz::FuzzStudio& f = fuzz::freshStudio();
  fuzz::endsProgram([&] { checkGlyphBlock(f.studio, file, block); });
  fuzz::endsProgram([&] { glyphBlockEntry(f.studio, file, block); });
  fuzz::endsProgram([&] {
    drawGlyphBlock(f.studio, file, block, x, y, sx, sy, colour, frame, direction, start, end);
  });
  fuzz::endsProgram([&] { drawGlyphFromFile(f.studio, file, block, x, y, colour); });
  // Every fatal stop says why in one message.
  for (const auto& shown : f.dialogs.shown())
    if (shown.prompt.isEmpty()) __builtin_trap();
  return 0;
}
