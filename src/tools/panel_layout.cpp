#include "tools/panel_layout.h"

#include <QFileInfo>

#include "calendar/holiday_sets.h"
#include "draw/palette.h"
#include "draw/picture_info.h"
#include "files/fit_record.h"
#include "files/output_record.h"
#include "files/selector_record.h"
#include "tools/palette_tool.h"
#include "tools/picture_paths.h"
#include "tools/preview.h"
#include "tools/year_plan.h"

namespace cc {
namespace {

struct Position {
  Control control;
  int left;
  int top;
};

constexpr Position kIdlePositions[] = {
    {Control::DriveList, 210, 16},
    {Control::FolderList, 268, 16},
    {Control::FileList, 500, 16},
    {Control::HolidayLabel, 8, 470},
    {Control::YearLabel, 8, 72},
    {Control::MonthLabel, 88, 72},
    {Control::FrameWidthLabel, 144, 72},
    {Control::DriveLabel, 208, 0},
    {Control::PathLabel, 272, 0},
    {Control::FileLabel, 500, 0},
    {Control::SelectorButton, 8, 16},
    {Control::PasteButton, 290, 460},
    {Control::YearList, 24, 72},
    {Control::MonthList, 104, 72},
    {Control::FrameWidthList, 176, 72},
    {Control::FillDirectionGroup, 112, 248},
    {Control::SizeGroup, 112, 330},
    {Control::MonthStyleGroup, 8, 240},
    {Control::WeekdayStyleGroup, 112, 390},
    {Control::HolidaySetGroup, 8, 500},
    {Control::PlaceButton, 290, 370},
    {Control::TextButton, 290, 400},
    {Control::ButtonTextButton, 290, 430},
    {Control::FileNameCheckButton, 290, 490},
    // Under the buttons, clear of the conventions' row.
    {Control::CalmPlaceButton, 290, 530},
    // Right of the palette's rows, clear of (400, 655).
    {Control::CalmColourButton, 440, 690},
    // The calendar conventions, on the free row under the holiday options.
    {Control::MondayFirstCheck, 112, 566},
    {Control::BlueSaturdayCheck, 206, 566},
    {Control::EraCheck, 290, 566},
    {Control::WeekNumberCheck, 346, 566},
    {Control::EventsCheck, 352, 592},
    // The output size, between the copyright line and the colour chooser's rows (the paste
    // picture's thumbnail may reach down to 721 in the middle column).
    {Control::OutputSizeChooser, 8, 644},
    // The photo's fit, on the free row between the conventions and the copyright line: right
    // of the output size there is no room before the paste picture's area, and (400, 655)
    // must stay bare.
    {Control::FitChooser, 112, 592},
};

constexpr Control kHidden[] = {
    Control::DriveList,        Control::FolderList,         Control::HolidayLabel,
    Control::YearLabel,        Control::MonthLabel,         Control::FrameWidthLabel,
    Control::DriveLabel,       Control::PathLabel,          Control::FileLabel,
    Control::FileList,         Control::YearList,           Control::MonthList,
    Control::FrameWidthList,   Control::FillDirectionGroup, Control::SizeGroup,
    Control::MonthStyleGroup,  Control::WeekdayStyleGroup,  Control::HolidaySetGroup,
    Control::PlaceButton,      Control::TextButton,         Control::ButtonTextButton,
    Control::SelectorButton,   Control::PasteButton,        Control::FileNameCheckButton,
    Control::SundayCheck,      Control::MondayCheck,        Control::TuesdayCheck,
    Control::WednesdayCheck,   Control::ThursdayCheck,      Control::FridayCheck,
    Control::SaturdayCheck,    Control::MondayFirstCheck,   Control::BlueSaturdayCheck,
    Control::EraCheck,         Control::OutputSizeChooser,  Control::FitChooser,
    Control::WeekNumberCheck,  Control::EventsCheck,        Control::CalmPlaceButton,
    Control::CalmColourButton,
};

// What an option of "追加休日" tells of its set: the heading line of the set file, as the
// file holds it when the hint shows (calcanvas-holidays may rewrite it while the window runs).
QString holidaySetTip(const WorkDir& dir, std::int16_t n) {
  const QString file = holidaySetFile(n);
  if (!QFileInfo(dir.host(file)).isFile())
    return QStringLiteral("%1 がありません（追加休日なしで描きます）").arg(file);
  const QString heading = holidaySetHeading(dir, n);
  return heading.isEmpty() ? file : heading;
}

}  // namespace

void hidePanel(Studio& studio) {
  studio.canvas.fillBox(0, 0, Canvas::kWidth, Canvas::kHeight, kWindowColour);
  studio.thumbnails.forgetAll();
  for (Control c : kHidden) studio.panel.place(c, kOffCanvas, studio.panel.top(c));
}

void showIdleScreen(Studio& studio) {
  studio.canvas.fillBox(0, 0, Canvas::kWidth, Canvas::kHeight, kWindowColour);
  studio.thumbnails.forgetAll();
  layOutIdleScreen(studio, true);
}

void layOutIdleScreen(Studio& studio, bool snapshotFirst) {
  if (snapshotFirst)
    showPalette(studio);
  else
    drawPalette(studio);
  showPictureInfo(studio, PictureRole::Background);
  showPictureInfo(studio, PictureRole::Paste);
  showPreview(studio);
  for (const Position& p : kIdlePositions) studio.panel.place(p.control, p.left, p.top);
  setSelectorCaption(studio, readSelector(studio));
  for (int n = 1; n <= 7; ++n) studio.panel.place(checkControl(n), 48 + 30 * (n - 1), 462);
  studio.panel.setOptionTips(
      5, [dir = studio.dir](int n) { return holidaySetTip(dir, static_cast<std::int16_t>(n)); });
  showOutputSize(studio);
  showPhotoFit(studio);
  showYearPlan(studio);
}

void showOutputSize(Studio& studio) {
  const QSize stored = readOutputSize(studio);
  const std::vector<OutputChoice> choices = outputChoices(studio.panel.screenSize(), stored);
  QStringList entries;
  for (const OutputChoice& c : choices) entries << c.label;
  studio.panel.setSizeEntries(entries, outputChoiceIndex(choices, stored));
}

void showPhotoFit(Studio& studio) {
  studio.panel.setFitEntries(fitChoiceLabels(), static_cast<int>(readPhotoFit(studio).mode));
}

void retireTitle(Studio& studio) {
  for (Control c : {Control::TitleLabel, Control::CopyrightLabel, Control::NoticeButton})
    studio.panel.place(c, kOffCanvas, studio.panel.top(c));
}

}  // namespace cc
