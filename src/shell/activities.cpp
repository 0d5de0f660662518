#include "shell/activities.h"

#include "draw/snapshots.h"
#include "shell/photo_fit_handlers.h"
#include "shell/plan_handlers.h"
#include "tools/button_text_tool.h"
#include "tools/calendar_placement.h"
#include "tools/palette_tool.h"
#include "tools/paste_tool.h"
#include "tools/preview.h"
#include "tools/text_tool.h"

namespace cc {
namespace {

// Idle: with fill chosen, a press on the background thumbnail sets the focus (the idle
// screen laid out again shows its window); a press on a planned month's cell loads that
// month; otherwise the palette takes the press (a slot
// opens the chooser), and any other press shows the colour under it.
Mode idlePress(Studio& studio, QPointF press) {
  if (pressFocus(studio, press)) return Mode::Idle;
  if (pressPlanCell(studio, press)) return Mode::Idle;
  const Mode next = palettePress(studio, press);
  showColourUnderPress(studio, press, next);
  return next;
}

// Colour choice: the preview and the palette snapshot follow every press, picked or not.
Mode colourChoicePress(Studio& studio, QPointF press) {
  const Mode next = palettePress(studio, press);
  showPreview(studio);
  saveSnapshot(studio, kPaletteSnapshot);
  return next;
}

constexpr Activity kActivities[] = {
    {Mode::Idle, Mode::Idle, idlePress, Start::None},
    {Mode::ColourChoice, Mode::ColourChoice, colourChoicePress, Start::None},
    {Mode::Placing, Mode::Placing, placingPress, Start::CalendarButton},
    {Mode::TextFont, Mode::TextPlace, textToolPress, Start::FirstStep, textToolFirstStep},
    {Mode::ButtonFont, Mode::ButtonPlace, buttonToolPress, Start::FirstStep, buttonToolFirstStep},
    // 81 is not a step of the tool; pasteToolPress leaves a press in it unhandled.
    {Mode::PasteMenu, Mode::PasteScale, pasteToolPress, Start::FirstStep, pasteToolFirstStep},
};

}  // namespace

const Activity* activityOf(Mode mode) {
  for (const Activity& a : kActivities)
    if (a.first <= mode && mode <= a.last) return &a;
  return nullptr;
}

}  // namespace cc
