/*
 * Tests how dispatchPress acts on a canvas press according to the studio's current mode, and how
 * the tool-start functions set the first mode of their tool. Each case builds a fresh Scratch or
 * PlacementScene, sets the mode and presses at a point. It then checks the effects: the mode
 * afterwards, canvas pixels, where panel controls sit, the dialogs shown and the files written
 * under the work directory.
 */
#include "shell/dispatch.h"

#include <gtest/gtest.h>

#include <QDir>

#include "platform/bmp_file.h"
#include "shell/start_up.h"
#include "shell/tool_start.h"
#include "support/placement_scene.h"
#include "tools/panel_layout.h"

namespace cc {
namespace {

using test::PlacementScene;
using test::Scratch;

TEST(Dispatch, APressInModeTenLaysOutTheIdleScreenAgain) {
  Scratch s;
  s.studio->mode = Mode::Idle;
  // Fills the whole 1024x768 canvas (both corners included) with 255, so any redraw shows up as a
  // changed pixel.
  s.studio->canvas.fillBox(0, 0, 1023, 767, 255);
  // Moving the panel away first means the 290 check below proves the press laid the panel out
  // again.
  hidePanel(*s.studio);
  dispatchPress(*s.studio, {600, 620});
  EXPECT_EQ(s.studio->mode, Mode::Idle);
  EXPECT_EQ(s.studio->canvas.pixel(600, 620), kWindowColour);
  EXPECT_EQ(s.panel.left(Control::PlaceButton), 290);
}

TEST(Dispatch, ModesWithoutAHandlerChangeNothing) {
  // The values are cast to Mode whether or not they name an enumerator, including a negative one.
  // A fresh Scratch per value keeps one mode's effects out of the next.
  for (std::int16_t mode : {0, 40, 81, 86, 99, -10}) {
    Scratch s;
    s.studio->mode = static_cast<Mode>(mode);
    s.studio->canvas.fillBox(0, 0, 1023, 767, 255);
    // QImage shares its data implicitly, so a deep copy is needed to compare against a canvas that
    // might be drawn on.
    const QImage before = s.studio->canvas.image().copy();
    const int panelLeft = s.panel.left(Control::PlaceButton);
    // (8,8) lies inside the save cell that Placing reacts to, and (500,300) lies in the open
    // canvas.
    for (auto [x, y] : {std::pair{500.0f, 300.0f}, {8.0f, 8.0f}}) dispatchPress(*s.studio, {x, y});
    EXPECT_EQ(s.studio->mode, static_cast<Mode>(mode));
    EXPECT_EQ(s.studio->canvas.image(), before) << mode;
    EXPECT_EQ(s.panel.left(Control::PlaceButton), panelLeft) << "the panel is not laid out";
    EXPECT_TRUE(s.dialogs.shown().empty());
    EXPECT_TRUE(QDir(s.host("TMP")).isEmpty()) << "no record is read";
  }
}

TEST(Dispatch, ModeTwentyRedrawsThePreviewAndSnapshotsTheCanvasAfterEveryPress) {
  Scratch s;
  s.studio->mode = Mode::ColourChoice;
  s.studio->canvas.fillBox(0, 0, 1023, 767, 255);
  dispatchPress(*s.studio, {500, 100});
  EXPECT_EQ(s.studio->mode, Mode::ColourChoice);
  EXPECT_EQ(s.studio->canvas.pixel(500, 100), 255) << "the idle screen is not laid out";
  EXPECT_EQ(s.studio->canvas.pixel(1020, 764), kWindowColour) << "the preview box is cleared";
  // The snapshot must decode to exactly the canvas as it is after the press, so it is taken after
  // the preview redraw.
  EXPECT_EQ(decodeBmp24Fast(s.read("TMP\\COLORA.BMP")), s.studio->canvas.image());
}

// The save cell reaches x <= 16 and y <= 16, both included.
TEST(Dispatch, ModeThirtySavesOnTheSaveCellAndMovesTheCalendarElsewhere) {
  struct Case {
    float x, y;
    bool saves;
  } cases[] = {{16, 16, true}, {0, 0, true}, {17, 0, false}, {0, 17, false}};
  for (const Case& c : cases) {
    PlacementScene s;
    s.studio->mode = Mode::Placing;
    dispatchPress(*s.studio, {c.x, c.y});
    // A non-empty read of Z00002.BMP is taken as proof that the save happened.
    const bool saved = !s.read("BMP\\Z00002.BMP").isEmpty();
    EXPECT_EQ(saved, c.saves) << c.x << "," << c.y;
    const CalendarSettings rec = s.settings();
    if (c.saves) {
      EXPECT_EQ(s.studio->mode, Mode::Idle);
      EXPECT_EQ(s.panel.left(Control::PlaceButton), 290) << "back to the idle screen";
      EXPECT_EQ(std::pair(rec.calendarX, rec.calendarY), std::pair(300.0f, 200.0f));
    } else {
      EXPECT_EQ(s.studio->mode, Mode::Placing);
      // Outside the cell, the press point itself becomes the stored calendar position.
      EXPECT_EQ(std::pair(rec.calendarX, rec.calendarY), std::pair(c.x, c.y));
      EXPECT_EQ(s.studio->canvas.pixel(c.x, c.y), 0) << "the calendar's outer frame line";
      EXPECT_EQ(s.studio->canvas.pixel(0, 0), colourOfNumber(12)) << "the save cell";
    }
  }
}

TEST(ToolStart, TakesTitleAndNoticeAwayAndEntersTheToolsFirstMode) {
  struct Case {
    // A function pointer lets one loop check all three tools.
    void (*start)(Studio&);
    Mode mode;
  } cases[] = {{startTextTool, Mode::TextFont},
               {startButtonTool, Mode::ButtonFont},
               {startPasteTool, Mode::PasteMenu}};
  for (const Case& c : cases) {
    Scratch s;
    ASSERT_TRUE(startUp(*s.studio));
    c.start(*s.studio);
    EXPECT_EQ(s.studio->mode, c.mode);
    for (Control gone : {Control::TitleLabel, Control::CopyrightLabel, Control::NoticeButton})
      EXPECT_EQ(s.panel.left(gone), kOffCanvas) << int(gone);
  }
}

}  // namespace
}  // namespace cc
