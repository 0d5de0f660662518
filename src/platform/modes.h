// The interaction modes: which handler the next press on the canvas goes to. A tool's
// modes are its steps, numbered from its first; the values are the ones every flow, record
// and test has always used.
#pragma once

#include <cstdint>

namespace cc {

enum class Mode : std::int16_t {
  Start = 0,          // before start-up has laid out the idle screen
  Idle = 10,          // the panel and the palette
  ColourChoice = 20,  // the colour chooser of one palette slot is shown
  Placing = 30,       // the calendar is being placed
  TextFont = 51,      // text tool: font menu
  TextSizeAndText,    // 52: size menu, then the input box
  TextColour,         // 53: colour chooser
  TextPlace,          // 54: placing, save cell
  ButtonFont = 61,    // button-text tool: font menu
  ButtonSizeAndText,  // 62: size menu, then the input box
  ButtonFrame,        // 63: frame-width menu
  ButtonDirection,    // 64: fill-direction menu
  ButtonTextColour,   // 65
  ButtonStartColour,  // 66
  ButtonEndColour,    // 67
  ButtonPlace,        // 68: placing, save cell
  PasteMenu = 80,     // picture-paste tool: the step menu (81 is not used)
  PastePlace = 82,    // placing, end cell
  PasteFrame,         // 83: frame-width menu
  PasteForm,          // 84: display-form menu
  PasteScale,         // 85: magnification menu
};

}  // namespace cc
