// What a studio needs around it when there is no window: a panel that does nothing and
// dialogs that never wait for anyone.
#pragma once

#include <QStringList>

#include "platform/dialogs.h"
#include "platform/panel.h"

namespace cc {

// No controls: placing, setting and reading do nothing.
class NoPanel : public Panel {
 public:
  void place(Control, int, int) override {}
  int left(Control) const override { return kOffCanvas; }
  int top(Control) const override { return 0; }
  void setCaption(Control, const QString&) override {}
  void setCheck(int, int) override {}
  int check(int) const override { return 0; }
  void setOption(int, int, bool) override {}
  bool option(int, int) const override { return false; }
  void setOptionTips(int, std::function<QString(int)>) override {}
  void selectRow(int, int) override {}
  int selectedRow(int) const override { return -1; }
  int rowCount(int) const override { return 0; }
  QString rowText(int, int) const override { return {}; }
};

// Keeps every message as one line (line breaks folded into blanks) for the caller to
// print; an input box is answered "" at once. A fatal message still ends the work by
// unwinding, and its text is the last line.
class CollectingDialogs : public Dialogs {
 public:
  void message(const QString& prompt, Icon icon, const std::optional<QString>& title) override;
  QString input(const QString& prompt, const QString& title) override;

  // The lines kept so far, then forgets them.
  QStringList take();

 private:
  QStringList lines_;
};

}  // namespace cc
