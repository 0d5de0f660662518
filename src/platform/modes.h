// The interaction modes: which handler the next press on the canvas goes to. A tool's
// modes are its steps, numbered from its first; the values are the ones every flow, record
// and test has always used.
#pragma once

#include <cstdint>

namespace cc {

enum Mode : std::int16_t {
  kModeStart = 0,          // before start-up has laid out the idle screen
  kModeIdle = 10,          // the panel and the palette; also every tool's first step
  kModeColourChoice = 20,  // the colour chooser of one palette slot is shown
  kModePlacing = 30,       // the calendar is being placed
  kModeTextFont = 51,      // text tool: font menu
  kModeTextSizeAndText,    // 52: size menu, then the input box
  kModeTextColour,         // 53: colour chooser
  kModeTextPlace,          // 54: placing, save cell
  kModeButtonFont = 61,    // button-text tool: font menu
  kModeButtonSizeAndText,  // 62: size menu, then the input box
  kModeButtonFrame,        // 63: frame-width menu
  kModeButtonDirection,    // 64: fill-direction menu
  kModeButtonTextColour,   // 65
  kModeButtonStartColour,  // 66
  kModeButtonEndColour,    // 67
  kModeButtonPlace,        // 68: placing, save cell
  kModePasteMenu = 80,     // picture-paste tool: the step menu (81 is not used)
  kModePastePlace = 82,    // placing, end cell
  kModePasteFrame,         // 83: frame-width menu
  kModePasteForm,          // 84: display-form menu
  kModePasteScale,         // 85: magnification menu
};

}  // namespace cc
