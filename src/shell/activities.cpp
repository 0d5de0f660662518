#include "shell/activities.h"

#include "calendar/preview.h"
#include "draw/palette.h"
#include "draw/snapshots.h"
#include "tools/button_text_tool.h"
#include "tools/calendar_placement.h"
#include "tools/paste_tool.h"
#include "tools/text_tool.h"

namespace cc {
namespace {

// Idle: the palette takes the press (a slot opens the chooser, mode 20); any other press
// shows the colour under it.
void idlePress(Studio& studio, float x, float y, std::int16_t& stepMode) {
  palettePress(studio, x, y, stepMode);
  showColourUnderPress(studio, x, y, stepMode);
}

// Colour choice: the preview and the palette snapshot follow every press, picked or not.
void colourChoicePress(Studio& studio, float x, float y, std::int16_t& stepMode) {
  palettePress(studio, x, y, stepMode);
  drawPreview(studio);
  saveSnapshot(studio, kPaletteSnapshot);
}

constexpr Activity kActivities[] = {
    {kModeIdle, kModeIdle, idlePress, Start::None},
    {kModeColourChoice, kModeColourChoice, colourChoicePress, Start::None},
    {kModePlacing, kModePlacing, placingPress, Start::CalendarButton},
    {kModeTextFont, kModeTextPlace, textToolPress, Start::FirstStep},
    {kModeButtonFont, kModeButtonPlace, buttonToolPress, Start::FirstStep},
    // 81 is not a step of the tool; pasteToolPress leaves a press in it unhandled.
    {kModePasteMenu, kModePasteScale, pasteToolPress, Start::FirstStep},
};

}  // namespace

const Activity* activityOf(std::int16_t mode) {
  for (const Activity& a : kActivities)
    if (a.first <= mode && mode <= a.last) return &a;
  return nullptr;
}

}  // namespace cc
