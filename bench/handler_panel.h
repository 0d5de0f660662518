// A panel that keeps the states of its controls and runs the click handlers when a control
// is set from code, as the window's panel does, without any widget.
#pragma once

#include <array>
#include <map>

#include "platform/panel.h"
#include "platform/studio.h"
#include "shell/panel_handlers.h"

namespace bench {

// Setting a check, an option or a row stores it and calls the shell's click handler on studio,
// which must be set first.
class HandlerPanel : public cc::Panel {
 public:
  cc::Studio* studio = nullptr;

  void place(cc::Control, int, int) override {}
  int left(cc::Control) const override { return 0; }
  int top(cc::Control) const override { return 0; }
  void setCaption(cc::Control, const QString&) override {}
  void setOptionTips(int, std::function<QString(int)>) override {}
  // Checks run 1 to 7; an unchanged value returns before the handler, so it runs only on a change.
  void setCheck(int n, int value) override {
    if (checks_[n - 1] == value) return;
    checks_[n - 1] = value;
    cc::onCheckClick(*studio, n);
  }
  int check(int n) const override { return checks_[n - 1]; }
  // Turning an index on clears the rest of its group, like radio buttons, then runs the group's
  // handler; turning one off only stores false.
  void setOption(int group, int index, bool on) override {
    if (on)
      for (auto& [key, state] : options_)
        if (key.first == group) state = false;
    options_[{group, index}] = on;
    if (on) cc::onOptionClick(*studio, group);
  }
  bool option(int group, int index) const override {
    const auto it = options_.find({group, index});
    return it != options_.end() && it->second;
  }
  // Runs the handler even when the row is already selected.
  void selectRow(int list, int row) override {
    rows_[list - 1] = row;
    cc::onListClick(*studio, list);
  }
  int selectedRow(int list) const override { return rows_[list - 1]; }
  // List 1: the years 1800 to 2200; list 2: the months 1 to 12; any other list: the 13 widths.
  int rowCount(int list) const override { return list == 1 ? 401 : list == 2 ? 12 : 13; }
  QString rowText(int list, int row) const override {
    static const char* const widths[] = {"4",  "8",  "16", "24", "32", "40", "48",
                                         "56", "64", "72", "80", "88", "96"};
    if (row < 0 || row >= rowCount(list)) return QString();
    if (list == 1) return QString::number(1800 + row);
    if (list == 2) return QString::number(1 + row);
    return QString::fromLatin1(widths[row]);
  }

 private:
  std::array<int, 7> checks_{};
  std::map<std::pair<int, int>, bool> options_;
  // -1 means no row is selected.
  std::array<int, 3> rows_{-1, -1, -1};
};

}  // namespace bench
