/*
 * Builds the tables the panel is made from: one row per control with its kind, caption, size,
 * colours, font, hint and starting place, the option buttons that fill each group box, and the
 * entries of the year, month and frame-width lists. Option rows refer back to their group by its
 * control and give a place inside the group box, not on the canvas. The tables are only data here;
 * another part of the program turns each row into a widget, in the order the rows are returned.
 */
#include "app/panel_rows.h"

#include "files/program_texts.h"
#include "files/year_range.h"

namespace cc {
namespace {

constexpr ColourValue kFrameColour = 13158655;
constexpr ColourValue kBrowserColour = 12648384;
constexpr ColourValue kToolGreen = 65280;
constexpr ColourValue kCalendarOlive = 49344;
constexpr ColourValue kHolidayPink = 16761087;
constexpr ColourValue kLabelNavy = 128;
constexpr ColourValue kTitleTeal = 8421376;

// A size of 0 in kParentFont makes the panel skip setting a font, so the control keeps whatever it
// inherits.
constexpr PanelFace kBold{9, true};
constexpr PanelFace kBoldItalic{9, true, true};
constexpr PanelFace kParentFont{0};

// Indices start at 0 for the fill-direction and holiday groups but at 1 for the others, and the
// option is looked up by this (group, index) pair. Each place must fit its group's size in
// panelControlRows: the last size option runs from x 104 to 137 inside a group 153 wide.
constexpr OptionRow kOptionRows[] = {
    {Control::FillDirectionGroup, 0, "→", {8, 16, 33, 25}},
    {Control::FillDirectionGroup, 1, "↓", {56, 16, 41, 25}},
    {Control::SizeGroup, 1, "小", {8, 16, 33, 33}},
    {Control::SizeGroup, 2, "中", {40, 16, 41, 33}},
    {Control::SizeGroup, 3, "大", {72, 16, 33, 33}},
    {Control::SizeGroup, 4, "特", {104, 16, 33, 33}},
    {Control::MonthStyleGroup, 1, "日本(数字)", {8, 16, 81, 33}},
    {Control::MonthStyleGroup, 2, "英語", {8, 48, 49, 33}},
    {Control::MonthStyleGroup, 3, "日本（仮名）", {8, 80, 81, 33}},
    {Control::MonthStyleGroup, 4, "日本（漢字）", {8, 120, 81, 33}},
    {Control::WeekdayStyleGroup, 1, "日", {8, 16, 33, 25}},
    {Control::WeekdayStyleGroup, 2, "英", {48, 16, 33, 25}},
    {Control::HolidaySetGroup, 0, "無し", {8, 24, 41, 25}},
    {Control::HolidaySetGroup, 1, "1", {56, 24, 25, 25}},
    {Control::HolidaySetGroup, 2, "2", {96, 24, 33, 25}},
    {Control::HolidaySetGroup, 3, "3", {136, 24, 25, 25}},
    {Control::HolidaySetGroup, 4, "4", {168, 24, 33, 25}},
};

}  // namespace

// Each row gives the ControlRow fields in declaration order, and omitted trailing fields keep
// their defaults, so a control without an `at` starts off the canvas. To reach `at`, a row must
// spell out every field before it, as the notice button does with kNoColour, 0, {} and {}.
std::vector<ControlRow> panelControlRows() {
  using enum ControlKind;
  using C = Control;
  // These two colours are shared by each group and label that pairs with them: blue for the month
  // group and month label, red for the holiday group and holiday label.
  const ColourValue blue = colourOfNumber(9), red = colourOfNumber(12);
  const ColourValue window = kWindowColour, frame = kFrameColour, browser = kBrowserColour;
  return {
      {C::NoticeButton, Button, "Copyright", {81, 33}, kNoColour, 0, {}, {}, {24, 576}},
      {C::PlaceButton, Button, "カレンダ貼り付け", {113, 25}, kCalendarOlive},
      {C::CalmPlaceButton,
       Button,
       "おまかせ配置",
       {113, 25},
       kCalendarOlive,
       0,
       {},
       "写真の落ち着いた所にカレンダを置いて、配置を始めます（配置中は A キー）"},
      {C::CalmColourButton,
       Button,
       "おまかせ色",
       {97, 25},
       kCalendarOlive,
       0,
       {},
       "写真の落ち着いた所の色から、どの文字も読みやすい枠の色を選びます"},
      {C::TextButton, Button, "文字書き込み", {89, 25}, kToolGreen},
      {C::ButtonTextButton, Button, "ボタン文字書き込み", {121, 25}, kToolGreen},
      {C::SelectorButton, Button, {}, {185, 33}},
      {C::PasteButton, Button, "画像貼付け", {73, 25}},
      {C::FileNameCheckButton, Button, "ファイル名チェック", {113, 33}},
      {C::FillDirectionGroup, Group, "背景塗り方向", {105, 49}, frame},
      {C::SizeGroup, Group, "大きさ", {153, 57}, frame},
      {C::MonthStyleGroup, Group, "月", {97, 161}, frame, blue, kBold},
      {C::WeekdayStyleGroup, Group, "曜日", {89, 49}, frame},
      {C::HolidaySetGroup, Group, "追加休日", {209, 57}, frame, red, kBold},
      {C::SundayCheck, Check, "日", {33, 33}, window},
      {C::MondayCheck, Check, "月", {33, 33}, window},
      {C::TuesdayCheck, Check, "火", {33, 33}, window},
      {C::WednesdayCheck, Check, "水", {33, 33}, window},
      {C::ThursdayCheck, Check, "木", {33, 33}, window},
      {C::FridayCheck, Check, "金", {33, 33}, window},
      {C::SaturdayCheck, Check, "土", {33, 33}, window},
      // The calendar conventions: Monday first, Saturdays in blue, the Japanese era.
      {C::MondayFirstCheck,
       Check,
       "月曜始まり",
       {92, 25},
       window,
       0,
       {},
       "週を月曜から日曜の順に並べます"},
      {C::BlueSaturdayCheck,
       Check,
       "土曜を青",
       {80, 25},
       window,
       0,
       {},
       "休日でない土曜の数字と曜日を青で書きます"},
      {C::EraCheck, Check, "和暦", {52, 25}, window, 0, {}, "年を和暦（令和9年など）で書きます"},
      // The calendar's marks: week numbers and the days of the events file.
      {C::WeekNumberCheck,
       Check,
       "週番号",
       {68, 25},
       window,
       0,
       {},
       "週の左に ISO 8601 の週番号を書きます"},
      {C::EventsCheck,
       Check,
       "予定",
       {56, 25},
       window,
       0,
       {},
       "DATA\\EVENTS.TXT の予定の日に印を付け、大きな絵では題名も書きます"},
      {C::YearList, List, {}, {57, 148}},
      {C::MonthList, List, {}, {25, 148}},
      {C::FrameWidthList, List, {}, {25, 160}},
      // The output size of the saves: its caption beside a chooser with the hint.
      {C::OutputSizeChooser,
       Chooser,
       "出力サイズ",
       {236, 24},
       window,
       0,
       kParentFont,
       "保存のたびに BMP と同じ番号で、この大きさの PNG も書きます（1024×768 は BMP だけ）"},
      // How the background fits the canvas and the saves at the output size.
      {C::FitChooser,
       Chooser,
       "写真の合わせ方",
       {236, 24},
       window,
       0,
       kParentFont,
       "背景の写真を画面と出力サイズにどう合わせるか。切り抜くときは右の見本を"
       "押すと、残す所の中心を決められます"},
      {C::DriveList, BrowserPart, {}, {57, 20}, browser},
      {C::FolderList, BrowserPart, {}, {225, 352}, browser},
      {C::FileList, BrowserPart, {}, {177, 352}, browser},
      {C::HolidayLabel, Label, "休日", {33, 17}, kHolidayPink, red, {9.75, true}},
      {C::YearLabel, Label, "年", {17, 17}, window, 0, kBold},
      {C::MonthLabel, Label, "月", {17, 17}, window, blue, kBold},
      {C::FrameWidthLabel, Label, "枠幅", {25, 17}, window},
      {C::DriveLabel, Label, "ドライブ", {49, 17}, window, kLabelNavy, kBoldItalic},
      {C::PathLabel, Label, "パス", {33, 17}, window, kLabelNavy, kBoldItalic},
      {C::FileLabel, Label, "ファイル", {49, 17}, window, kLabelNavy, kBoldItalic},
      {C::TitleLabel,
       Label,
       kProgramTitle,
       {193, 33},
       window,
       kTitleTeal,
       {21.75, true},
       {},
       {760, 16}},
      {C::CopyrightLabel, Label, kCopyrightLine, {361, 25}, window, 0, {12}, {}, {8, 616}},
  };
}

// The span views the static table, so it stays valid for the whole run and nothing is copied.
std::span<const OptionRow> panelOptionRows() {
  return kOptionRows;
}

// The control picks the list: the years from kFirstYear to kLastYear inclusive, the months 1 to
// 12, and any other control gets the thirteen frame widths 4, then 8 to 96 in steps of 8. The
// panel hides the scroll bar when rows times 12 pixels fit the list's height: months give 12 × 12
// = 144 ≤ 148 and frame widths give 13 × 12 = 156 ≤ 160, so these counts must not grow past those
// heights.
QStringList listEntries(Control list) {
  QStringList rows;
  if (list == Control::YearList)
    for (int y = kFirstYear; y <= kLastYear; ++y) rows << QString::number(y);
  else if (list == Control::MonthList)
    for (int m = 1; m <= 12; ++m) rows << QString::number(m);
  else
    rows = {"4", "8", "16", "24", "32", "40", "48", "56", "64", "72", "80", "88", "96"};
  return rows;
}

}  // namespace cc
