// A panel double for core tests: remembers positions, captions and control states, and
// runs the same click callbacks a real panel would when a control is set from code.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>

#include "platform/panel.h"

namespace cc::test {

class RecordingPanel : public Panel {
 public:
  RecordingPanel();
  void place(Control control, int left, int top) override;
  int left(Control control) const override { return pos_[int(control)].first; }
  int top(Control control) const override { return pos_[int(control)].second; }
  void setCaption(Control control, const QString& caption) override {
    captions_[int(control)] = caption;
  }
  QString caption(Control control) const { return captions_[int(control)]; }
  void setCheck(int n, int value) override;
  int check(int n) const override { return checks_[n - 1]; }
  void setOption(int group, int index, bool on) override;
  bool option(int group, int index) const override;
  void setOptionTips(int group, std::function<QString(int)> tip) override {
    tips_[group] = std::move(tip);
  }
  // The hint as it would show now.
  QString optionTip(int group, int index) const {
    const auto it = tips_.find(group);
    return it == tips_.end() ? QString() : it->second(index);
  }
  void selectRow(int list, int row) override;
  int selectedRow(int list) const override { return rows_[list - 1]; }
  int rowCount(int list) const override;
  QString rowText(int list, int row) const override;
  void setSizeEntries(const QStringList& entries, int shown) override {
    sizeEntries = entries;
    shown_ = shown;
  }
  int shownSize() const override { return shown_; }
  QSize screenSize() const override { return screen; }
  // A user's choice of the output size's entry i: shown, then its handler.
  void chooseSize(int i) {
    shown_ = i;
    if (sizeChosen) sizeChosen();
  }
  QStringList sizeEntries;
  QSize screen{1280, 1024};
  std::function<void()> sizeChosen;
  void setFitEntries(const QStringList& entries, int shown) override {
    fitEntries = entries;
    fitShown_ = shown;
  }
  int shownFit() const override { return fitShown_; }
  // A user's choice of the fit's entry i: shown, then its handler.
  void chooseFit(int i) {
    fitShown_ = i;
    if (fitChosen) fitChosen();
  }
  QStringList fitEntries;
  std::function<void()> fitChosen;

  std::function<void(int)> checkClicked, optionClicked, listClicked;

 private:
  std::array<std::pair<int, int>, kControlCount> pos_{};
  std::array<QString, kControlCount> captions_{};
  std::array<int, kCheckCount> checks_{};
  std::map<std::pair<int, int>, bool> options_;
  std::map<int, std::function<QString(int)>> tips_;
  std::array<int, 3> rows_{-1, -1, -1};
  int shown_ = -1;
  int fitShown_ = -1;
};

}  // namespace cc::test
