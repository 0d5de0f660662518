// A panel that does nothing: benchmarks measure drawing and files, not the widgets.
#pragma once

#include "platform/panel.h"

namespace bench {

// Every setter drops its input and every getter gives a fixed empty answer, so drawing code runs
// with no controls shown and no handler is called.
class NullPanel : public cc::Panel {
 public:
  void place(cc::Control, int, int) override {}
  int left(cc::Control) const override { return 0; }
  int top(cc::Control) const override { return 0; }
  void setCaption(cc::Control, const QString&) override {}
  void setCheck(int, int) override {}
  int check(int) const override { return 0; }
  void setOption(int, int, bool) override {}
  bool option(int, int) const override { return false; }
  void setOptionTip(int, int, const QString&) override {}
  void selectRow(int, int) override {}
  // -1 reports that no row is selected.
  int selectedRow(int) const override { return -1; }
  int rowCount(int) const override { return 0; }
  QString rowText(int, int) const override { return {}; }
};

}  // namespace bench
