// The palette file DATA\COLOR.TXT: its slots, their drawing, a press on them and storing a
// colour into one, with the slot, the press and the colour taken from the input's first
// bytes. A stored palette must still give as many slots, the chosen one with its new colour.
#include "draw/palette.h"
#include "fuzz/fuzz_studio.h"

using namespace cc;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setUp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::EndOfInput done;
  fuzz::Taker in(data, size);
  const auto slot = static_cast<std::int16_t>(in.take<std::uint8_t>() % 40);
  const auto x = in.take<std::int16_t>(), y = in.take<std::int16_t>();
  const ColourValue colour = in.take<std::uint32_t>() & 0xFFFFFF;  // what the chooser gives
  fuzz::clearWritten();
  fuzz::put(kPaletteFile, in.rest());

  fuzz::FuzzStudio& f = fuzz::freshStudio();
  const std::vector<PaletteSlot> before = paletteSlots(f.studio, kPaletteFile);
  fuzz::endsProgram([&] { drawPalette(f.studio); });
  std::int16_t hit = -1;
  QString name;
  paletteSlotAt(f.studio, kPaletteFile, x, y, hit, name);
  if (hit != -1 && (hit < 1 || hit > static_cast<int>(before.size()))) __builtin_trap();
  if (slot >= 1 && slot <= static_cast<int>(before.size()) &&
      storePaletteColour(f.studio, kPaletteFile, slot, colour)) {
    const std::vector<PaletteSlot> after = paletteSlots(f.studio, kPaletteFile);
    if (after.size() < static_cast<std::size_t>(slot) || after[slot - 1].colour != colour)
      __builtin_trap();
    fuzz::endsProgram([&] { drawPaletteFrom(f.studio, kPaletteFile); });
  }
  return 0;
}
