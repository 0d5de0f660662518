/*
 * Tests the idle screen's panel: showIdleScreen puts every control at a fixed left and top and
 * sets the selector caption from TMP\F_BAPA_VAL.TXT. hidePanel moves all but three controls to
 * kOffCanvas and clears the canvas, and retireTitle then moves those three. Each holiday option's
 * tip is read from its DATA\ADDITION_HOLIDAY_0n.TXT at the moment it is asked for.
 */
#include "tools/panel_layout.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/scratch_dir.h"

namespace cc {
namespace {

using test::Scratch;

TEST(PanelLayout, ShowPlacesEveryControlAtItsIdlePosition) {
  Scratch s;
  showIdleScreen(*s.studio);
  struct {
    Control c;
    int left, top;
  } expected[] = {
      {Control::DriveList, 210, 16},      {Control::FolderList, 268, 16},
      {Control::FileList, 500, 16},       {Control::HolidayLabel, 8, 470},
      {Control::FileLabel, 500, 0},       {Control::SelectorButton, 8, 16},
      {Control::YearList, 24, 72},        {Control::FrameWidthList, 176, 72},
      {Control::MonthStyleGroup, 8, 240}, {Control::HolidaySetGroup, 8, 500},
      {Control::PlaceButton, 290, 370},   {Control::FileNameCheckButton, 290, 490},
      {Control::SundayCheck, 48, 462},    {Control::WednesdayCheck, 138, 462},
      {Control::SaturdayCheck, 228, 462}, {Control::TitleLabel, 760, 16},
      {Control::CopyrightLabel, 8, 616},  {Control::NoticeButton, 24, 576},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(s.panel.left(e.c), e.left) << int(e.c);
    EXPECT_EQ(s.panel.top(e.c), e.top) << int(e.c);
  }
  EXPECT_EQ(s.panel.caption(Control::SelectorButton), QStringLiteral("背景  [背景/貼り付け]画像"));
  // On a fresh scratch directory the show leaves the record at 1, which matches the 背景 caption
  // above.
  EXPECT_EQ(s.read("TMP\\F_BAPA_VAL.TXT"), QByteArray(" 1 \r\n"));
}

TEST(PanelLayout, HideMovesThePanelOffButLeavesTitleAndNotice) {
  Scratch s;
  showIdleScreen(*s.studio);
  hidePanel(*s.studio);
  for (int i = 0; i < kControlCount; ++i) {
    const Control c = static_cast<Control>(i);
    const bool stays =
        c == Control::TitleLabel || c == Control::CopyrightLabel || c == Control::NoticeButton;
    EXPECT_EQ(s.panel.left(c) == kOffCanvas, !stays) << i;
  }
  // Hiding sets only the left edge; the top stays as laid out.
  EXPECT_EQ(s.panel.top(Control::FileList), 16) << "only the left edge changes";
  retireTitle(*s.studio);
  EXPECT_EQ(s.panel.left(Control::TitleLabel), kOffCanvas);
  EXPECT_EQ(s.panel.left(Control::CopyrightLabel), kOffCanvas);
  EXPECT_EQ(s.panel.left(Control::NoticeButton), kOffCanvas);
}

// Hiding clears the canvas to the window colour even when the idle screen was never shown.
TEST(PanelLayout, HideClearsTheCanvas) {
  Scratch s;
  s.studio->canvas.fillBox(0, 0, 1023, 767, 255);
  hidePanel(*s.studio);
  EXPECT_EQ(s.studio->canvas.pixel(0, 0), kWindowColour);
  EXPECT_EQ(s.studio->canvas.pixel(1023, 767), kWindowColour);
  EXPECT_EQ(s.panel.left(Control::FileList), kOffCanvas);
}

TEST(PanelLayout, HolidayOptionsNameTheirSetsByTheHeadingLine) {
  Scratch s;
  s.copyShippedData();
  showIdleScreen(*s.studio);
  for (int n = 0; n <= 4; ++n) {
    const QString file = QStringLiteral("DATA\\ADDITION_HOLIDAY_0%1.TXT").arg(n);
    // The heading is everything before the first CR.
    const QString heading = QString::fromUtf8(s.read(file).split('\r').first());
    EXPECT_FALSE(heading.isEmpty()) << n;
    // Option n of group 5 shows the heading of set n.
    EXPECT_EQ(s.panel.optionTip(5, n), heading) << n;
  }
  EXPECT_TRUE(s.panel.optionTip(5, 4).startsWith(QStringLiteral("追加休日4：日本の国民の祝日")));

  // The tips follow the files as they stand when a tip shows (calcanvas-holidays may import
  // into a set while the window runs), without the idle screen laid out again.
  s.write("DATA\\ADDITION_HOLIDAY_02.TXT", "会社の休み\r\n1月,4\r\n");
  // An empty heading falls back to the file's own name.
  s.write("DATA\\ADDITION_HOLIDAY_01.TXT", "\r\n1月,4\r\n");
  // A missing file gives a note that the calendar is drawn without added holidays.
  QFile::remove(s.host("DATA\\ADDITION_HOLIDAY_03.TXT"));
  EXPECT_EQ(s.panel.optionTip(5, 2), QStringLiteral("会社の休み"));
  EXPECT_EQ(s.panel.optionTip(5, 1), QStringLiteral("DATA\\ADDITION_HOLIDAY_01.TXT"));
  EXPECT_EQ(s.panel.optionTip(5, 3),
            QStringLiteral("DATA\\ADDITION_HOLIDAY_03.TXT がありません（追加休日なしで描きます）"));
}

TEST(PanelLayout, SelectorCaptionFollowsTheRecord) {
  Scratch s;
  // A record of 2 selects the 貼付 caption.
  s.write("TMP\\F_BAPA_VAL.TXT", " 2 \r\n");
  showIdleScreen(*s.studio);
  EXPECT_EQ(s.panel.caption(Control::SelectorButton), QStringLiteral("貼付  [背景/貼り付け]画像"));
  // A record that cannot be read falls back to the 背景 caption.
  s.write("TMP\\F_BAPA_VAL.TXT", "garbage\r\n");
  showIdleScreen(*s.studio);
  EXPECT_EQ(s.panel.caption(Control::SelectorButton), QStringLiteral("背景  [背景/貼り付け]画像"));
}

}  // namespace
}  // namespace cc
