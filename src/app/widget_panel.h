// The control panel built from real widgets standing on the canvas widget.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>
#include <map>

#include "app/panel_rows.h"
#include "app/picture_browser.h"
#include "platform/panel.h"

namespace cc {

// A Panel whose controls are Qt widgets made on the canvas widget given to the constructor. The
// inline accessors below hand those widgets out by Control value, by 1-based check or list number,
// or by option group and index.
class WidgetPanel : public Panel {
 public:
  explicit WidgetPanel(QWidget* canvas);

  void place(Control control, int left, int top) override;
  int left(Control control) const override;
  int top(Control control) const override;
  void setCaption(Control control, const QString& caption) override;
  void setCheck(int n, int value) override;
  int check(int n) const override;
  void setOption(int group, int index, bool on) override;
  bool option(int group, int index) const override;
  void setOptionTips(int group, std::function<QString(int)> tip) override;
  void selectRow(int list, int row) override;
  int selectedRow(int list) const override;
  int rowCount(int list) const override;
  QString rowText(int list, int row) const override;
  void setSizeEntries(const QStringList& entries, int shown) override;
  int shownSize() const override;
  void setFitEntries(const QStringList& entries, int shown) override;
  int shownFit() const override;
  QSize screenSize() const override;

  // Indexes widgets_ by the Control's integer value, so the value must be below kControlCount. A
  // slot that was never filled holds null, because the array starts zeroed.
  QWidget* widget(Control control) const { return widgets_[static_cast<int>(control)]; }
  QPushButton* button(Control control) const;
  QRadioButton* optionButton(int group, int index) const;
  // Lists are numbered from 1: list 1 is lists_[0], and only 1 to 3 fit the three slots.
  QListWidget* list(int n) const { return lists_[n - 1]; }
  // Checks are numbered from 1 as well, so n runs from 1 to kCheckCount.
  QCheckBox* checkBox(int n) const { return checks_[n - 1]; }
  // Dereferences browser_, which starts null, so it may only be called once browser_ holds a
  // browser.
  PictureBrowser& browser() const { return *browser_; }
  // Both go through chooser() with a fixed Control: OutputSizeChooser for the size entries and
  // FitChooser for the fit entries.
  QComboBox* sizeBox() const { return chooser(Control::OutputSizeChooser); }
  QComboBox* fitBox() const { return chooser(Control::FitChooser); }

  // Click handlers, run by a user's click and by setting a control from code.
  std::function<void(int n)> checkClicked;
  // The option handler gets the group number and the list handler gets the list number; the two
  // chooser handlers take no argument.
  std::function<void(int group)> optionClicked;
  std::function<void(int list)> listClicked;
  std::function<void()> sizeChosen;
  std::function<void()> fitChosen;

 private:
  void enableWhereSeen(QWidget* w);
  void add(QWidget* w, const ControlRow& row);
  QWidget* makeControl(QWidget* canvas, const ControlRow& row);
  QWidget* makeGroup(QWidget* canvas, const ControlRow& row);
  QWidget* makeCheck(QWidget* canvas, const ControlRow& row);
  QWidget* makeList(QWidget* canvas, const ControlRow& row);
  QWidget* makeChooser(QWidget* canvas, const ControlRow& row);
  QComboBox* chooser(Control control) const;
  void setChooserEntries(Control control, const QStringList& entries, int shown);
  QWidget* makeBrowserPart(QWidget* canvas, const ControlRow& row);

  // One slot per Control value, null until filled; widget() reads it without a check.
  std::array<QWidget*, kControlCount> widgets_{};
  std::array<QCheckBox*, kCheckCount> checks_{};
  std::array<QListWidget*, 3> lists_{};
  // Option buttons keyed by the same (group, index) pair that setOption and option take.
  std::map<std::pair<int, int>, QRadioButton*> options_;
  PictureBrowser* browser_ = nullptr;
  std::map<Control, QComboBox*> choosers_;
  QObject* tipWatch_ = nullptr;  // asks the hint again before an option button shows it
  // One function per option group number, of the same type that setOptionTips takes.
  std::map<int, std::function<QString(int)>> tips_;
};

}  // namespace cc
