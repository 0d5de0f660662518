#include "draw/panel_layout.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"

namespace cc {
namespace {

using test::Scratch;

TEST(PanelLayout, ShowPlacesEveryControlAtItsIdlePosition) {
  Scratch s;
  F_PO(*s.studio, 10);
  struct {
    Control c;
    int left, top;
  } expected[] = {
      {Control::Drive1, 210, 16}, {Control::Dir1, 268, 16},      {Control::File1, 500, 16},
      {Control::Label1, 8, 470},  {Control::Label7, 500, 0},     {Control::Command5, 8, 16},
      {Control::List1, 24, 72},   {Control::List3, 176, 72},     {Control::Frame3, 8, 240},
      {Control::Frame5, 8, 500},  {Control::Command2, 290, 370}, {Control::Command7, 290, 490},
      {Control::Check1, 48, 462}, {Control::Check4, 138, 462},   {Control::Check7, 228, 462},
      {Control::Label8, 760, 16}, {Control::Label9, 8, 616},     {Control::Command1, 24, 576},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(s.panel.left(e.c), e.left) << int(e.c);
    EXPECT_EQ(s.panel.top(e.c), e.top) << int(e.c);
  }
  EXPECT_EQ(s.panel.caption(Control::Command5), QStringLiteral("背景  [背景/貼り付け]画像"));
  EXPECT_EQ(s.read("TMP\\F_BAPA_VAL.TXT"), QByteArray(" 1 \r\n"));
}

TEST(PanelLayout, HideMovesThePanelOffButLeavesTitleAndNotice) {
  Scratch s;
  F_PO(*s.studio, 10);
  F_PO(*s.studio, 0);
  for (int i = 0; i < kControlCount; ++i) {
    const Control c = static_cast<Control>(i);
    const bool stays = c == Control::Label8 || c == Control::Label9 || c == Control::Command1;
    EXPECT_EQ(s.panel.left(c) == kOffCanvas, !stays) << i;
  }
  EXPECT_EQ(s.panel.top(Control::File1), 16) << "only the left edge changes";
  F_P0A8(*s.studio);
  EXPECT_EQ(s.panel.left(Control::Label8), kOffCanvas);
  EXPECT_EQ(s.panel.left(Control::Label9), kOffCanvas);
  EXPECT_EQ(s.panel.left(Control::Command1), kOffCanvas);
}

TEST(PanelLayout, EveryValueClearsTheCanvasAndOthersDoNothingElse) {
  Scratch s;
  s.studio->canvas.fillBox(0, 0, 1023, 767, 255);
  F_PO(*s.studio, 5);
  EXPECT_EQ(s.studio->canvas.pixel(0, 0), kWindowColour);
  EXPECT_EQ(s.studio->canvas.pixel(1023, 767), kWindowColour);
  EXPECT_EQ(s.panel.left(Control::File1), kOffCanvas);
}

TEST(PanelLayout, SelectorCaptionFollowsTheRecord) {
  Scratch s;
  s.write("TMP\\F_BAPA_VAL.TXT", " 2 \r\n");
  F_PO(*s.studio, 10);
  EXPECT_EQ(s.panel.caption(Control::Command5), QStringLiteral("貼付  [背景/貼り付け]画像"));
  s.write("TMP\\F_BAPA_VAL.TXT", "garbage\r\n");
  F_PO(*s.studio, 10);
  EXPECT_EQ(s.panel.caption(Control::Command5), QStringLiteral("背景  [背景/貼り付け]画像"));
}

}  // namespace
}  // namespace cc
