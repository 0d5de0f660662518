/*
 * Clears the canvas to the window colour, then either moves the panel's controls off the canvas or
 * lays out the idle screen. The idle screen is the palette (or COLORA in start mode), the two
 * picture areas and the calendar preview, then each control at its fixed place, the holiday check
 * boxes, the tips of the holiday-set options and the output-size entries. Controls keep their top
 * when moved off the canvas, so the vertical layout survives a hide.
 */
#include "draw/panel_layout.h"

#include <QFileInfo>

#include "calendar/holiday_sets.h"
#include "calendar/preview.h"
#include "draw/palette.h"
#include "draw/picture_info.h"
#include "files/output_record.h"
#include "files/selector_record.h"
#include "platform/modes.h"
#include "platform/operations.h"

namespace cc {
namespace {

// A control and the left and top at which the idle screen places it.
struct Position {
  Control control;
  int left;
  int top;
};

constexpr Position kIdlePositions[] = {
    {Control::Drive1, 210, 16},
    {Control::Dir1, 268, 16},
    {Control::File1, 500, 16},
    {Control::Label1, 8, 470},
    {Control::Label2, 8, 72},
    {Control::Label3, 88, 72},
    {Control::Label4, 144, 72},
    {Control::Label5, 208, 0},
    {Control::Label6, 272, 0},
    {Control::Label7, 500, 0},
    {Control::Command5, 8, 16},
    {Control::Command6, 290, 460},
    {Control::List1, 24, 72},
    {Control::List2, 104, 72},
    {Control::List3, 176, 72},
    {Control::Frame1, 112, 248},
    {Control::Frame2, 112, 330},
    {Control::Frame3, 8, 240},
    {Control::Frame4, 112, 390},
    {Control::Frame5, 8, 500},
    {Control::Command2, 290, 370},
    {Control::Command3, 290, 400},
    {Control::Command4, 290, 430},
    {Control::Command7, 290, 490},
    // The calendar conventions, on the free row under the holiday options.
    {Control::Check8, 112, 566},
    {Control::Check9, 206, 566},
    {Control::Check10, 290, 566},
    // The output size, between the copyright line and the colour chooser's rows (the paste
    // picture's thumbnail may reach down to 721 in the middle column).
    {Control::Combo1, 8, 644},
};

// Moved off the canvas to hide the panel. Label8, Label9 and Command1 are not here; F_P0A8 retires
// them separately.
constexpr Control kHidden[] = {
    Control::Drive1,   Control::Dir1,     Control::Label1,   Control::Label2,   Control::Label3,
    Control::Label4,   Control::Label5,   Control::Label6,   Control::Label7,   Control::File1,
    Control::List1,    Control::List2,    Control::List3,    Control::Frame1,   Control::Frame2,
    Control::Frame3,   Control::Frame4,   Control::Frame5,   Control::Command2, Control::Command3,
    Control::Command4, Control::Command5, Control::Command6, Control::Command7, Control::Check1,
    Control::Check2,   Control::Check3,   Control::Check4,   Control::Check5,   Control::Check6,
    Control::Check7,   Control::Check8,   Control::Check9,   Control::Check10,  Control::Combo1,
};

// What an option of "追加休日" tells of its set: the heading line of the set file.
QString holidaySetTip(Studio& studio, std::int16_t n) {
  // A missing set file is named in the tip; a present file with an empty heading shows its file
  // name.
  const QString file = holidaySetFile(n);
  if (!QFileInfo(studio.dir.host(file)).isFile())
    return QStringLiteral("%1 がありません（追加休日なしで描きます）").arg(file);
  const QString heading = holidaySetHeading(studio, n);
  return heading.isEmpty() ? file : heading;
}

}  // namespace

void F_PO(Studio& studio, std::int16_t ib) {
  studio.canvas.fillBox(0, 0, Canvas::kWidth, Canvas::kHeight, kWindowColour);
  // Any other value of ib only clears the canvas.
  if (ib == kHidePanel) {
    for (Control c : kHidden) studio.panel.place(c, kOffCanvas, studio.panel.top(c));
  } else if (ib == kShowPanel) {
    layOutIdleScreen(studio, true);
  }
}

void layOutIdleScreen(Studio& studio, bool snapshotFirst) {
  if (snapshotFirst) {
    std::int16_t mode = kModeStart;
    // Start mode passed as a variable, in place of drawing the palette directly.
    COLORA(studio, 0, 0, mode);
  } else {
    drawPalette(studio);
  }
  PICTURE_INFO(studio, kBackgroundPicture);
  PICTURE_INFO(studio, kPastePicture);
  CALE_PREVIEW(studio);
  for (const Position& p : kIdlePositions) studio.panel.place(p.control, p.left, p.top);
  std::int16_t iv = 1;
  // The value read is passed to F_BAPA.
  F_BAPA_VAL(studio, kRead, iv);
  F_BAPA(studio, iv);
  // Check boxes 1..7 in one row 30 pixels apart: n = 1 at x 48, n = 7 at x 228.
  for (int n = 1; n <= 7; ++n) studio.panel.place(checkControl(n), 48 + 30 * (n - 1), 462);
  // Options 0..4 of group 5 each get the tip of its set.
  for (std::int16_t n = 0; n <= 4; ++n) studio.panel.setOptionTip(5, n, holidaySetTip(studio, n));
  showOutputSize(studio);
}

void showOutputSize(Studio& studio) {
  const QSize stored = readOutputSize(studio);
  // The index of the stored size among the choices selects the shown entry.
  const std::vector<OutputChoice> choices = outputChoices(studio.panel.screenSize(), stored);
  QStringList entries;
  for (const OutputChoice& c : choices) entries << c.label;
  studio.panel.setSizeEntries(entries, outputChoiceIndex(choices, stored));
}

// The second parameter is ignored; the tops are kept as in F_PO.
void F_P0A8(Studio& studio, std::int16_t) {
  for (Control c : {Control::Label8, Control::Label9, Control::Command1})
    studio.panel.place(c, kOffCanvas, studio.panel.top(c));
}

}  // namespace cc
