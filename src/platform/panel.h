// The control panel as the core sees it: controls to place, set and read. The window
// implements it with real widgets; tests use a recording double.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace cc {

enum class Control {
  NoticeButton,
  PlaceButton,
  TextButton,
  ButtonTextButton,
  SelectorButton,
  PasteButton,
  FileNameCheckButton,
  FillDirectionGroup,
  SizeGroup,
  MonthStyleGroup,
  WeekdayStyleGroup,
  HolidaySetGroup,
  SundayCheck,
  MondayCheck,
  TuesdayCheck,
  WednesdayCheck,
  ThursdayCheck,
  FridayCheck,
  SaturdayCheck,
  MondayFirstCheck,   // 月曜始まり: weeks start on Monday
  BlueSaturdayCheck,  // 土曜を青: Saturdays in blue
  EraCheck,           // 和暦: the year in the Japanese era
  WeekNumberCheck,    // 週番号: the ISO week numbers left of the weeks
  EventsCheck,        // 予定: the days of DATA\EVENTS.TXT marked
  YearList,
  MonthList,
  FrameWidthList,
  DriveList,
  FolderList,
  FileList,
  HolidayLabel,
  YearLabel,
  MonthLabel,
  FrameWidthLabel,
  DriveLabel,
  PathLabel,
  FileLabel,
  TitleLabel,
  CopyrightLabel,
  OutputSizeChooser,  // 出力サイズ: the output size of the saves, with its caption
  FitChooser,        // 写真の合わせ方: how the background fits the outputs, with its caption
  CalmPlaceButton,   // おまかせ配置: placing with the calendar at the calmest place
  CalmColourButton,  // おまかせ色: box colours from the calm part, every text readable
  Count
};

inline constexpr int kControlCount = static_cast<int>(Control::Count);

// Left edge that takes a control off the canvas.
inline constexpr int kOffCanvas = -1000;

// Check boxes 1..7 are the holiday weekdays, SundayCheck to SaturdayCheck; 8..10, from
// MondayFirstCheck to EraCheck, the calendar conventions; 11 and 12, WeekNumberCheck and
// EventsCheck, the calendar's marks.
inline constexpr int kHolidayChecks = 7;
inline constexpr int kConventionChecks = 3;
inline constexpr int kCheckCount = 12;

inline Control checkControl(int n) {
  return static_cast<Control>(static_cast<int>(Control::SundayCheck) + n - 1);
}
inline Control listControl(int n) {
  return static_cast<Control>(static_cast<int>(Control::YearList) + n - 1);
}

class Panel {
 public:
  virtual ~Panel() = default;
  virtual void place(Control control, int left, int top) = 0;
  virtual int left(Control control) const = 0;
  virtual int top(Control control) const = 0;
  virtual void setCaption(Control control, const QString& caption) = 0;

  // Setting a check box, an option button or a list row from code runs that control's
  // click handler, as a user's click would.
  virtual void setCheck(int n, int value) = 0;  // check box n, 1..12 (checkControl)
  virtual int check(int n) const = 0;
  // Option group 1..5: fill direction, size, month style, weekday style, holiday set; the
  // button's index within its group.
  virtual void setOption(int group, int index, bool on) = 0;
  virtual bool option(int group, int index) const = 0;
  // The hints the option buttons of a group show while the pointer rests on them: `tip`
  // gives the hint of button `index`, and is asked again each time a hint is about to show,
  // so a hint follows what it tells of (a file another program changed meanwhile).
  virtual void setOptionTips(int group, std::function<QString(int index)> tip) = 0;
  virtual void selectRow(int list, int row) = 0;  // list 1 years, 2 months, 3 frame widths
  virtual int selectedRow(int list) const = 0;
  virtual int rowCount(int list) const = 0;
  virtual QString rowText(int list, int row) const = 0;

  // The output-size chooser: its entries and the one shown. Showing an entry from code runs
  // no handler; a user's choice does. A panel without the chooser ignores it (-1).
  virtual void setSizeEntries(const QStringList& entries, int shown) {
    (void)entries;
    (void)shown;
  }
  virtual int shownSize() const { return -1; }
  // The fit chooser FitChooser, in the same way: its entries and the one shown.
  virtual void setFitEntries(const QStringList& entries, int shown) {
    (void)entries;
    (void)shown;
  }
  virtual int shownFit() const { return -1; }
  // The screen's size in pixels; empty where there is no screen.
  virtual QSize screenSize() const { return {}; }
};

}  // namespace cc
