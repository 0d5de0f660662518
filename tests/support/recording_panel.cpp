/*
 * Keeps what core code sets on the panel and fires the matching click callback, as a real panel
 * would. Checks call back only when their value changes, options only when one is turned on, and
 * list rows on every select. Lists 1 and 2 hold years and months, and any other list holds the
 * thirteen frame widths.
 */
#include "support/recording_panel.h"

namespace cc::test {
namespace {
const char* const kFrameWidths[] = {"4",  "8",  "16", "24", "32", "40", "48",
                                    "56", "64", "72", "80", "88", "96"};
}

RecordingPanel::RecordingPanel() {
  // Controls never placed stay at kOffCanvas, except the three given fixed places here.
  pos_.fill({kOffCanvas, 0});
  pos_[int(Control::NoticeButton)] = {24, 576};
  pos_[int(Control::TitleLabel)] = {760, 16};
  pos_[int(Control::CopyrightLabel)] = {8, 616};
}

void RecordingPanel::place(Control control, int left, int top) {
  pos_[int(control)] = {left, top};
}

void RecordingPanel::setCheck(int n, int value) {
  // Checks are numbered from 1, and setting the value a check already has fires no click.
  if (checks_[n - 1] == value) return;
  checks_[n - 1] = value;
  if (checkClicked) checkClicked(n);
}

void RecordingPanel::setOption(int group, int index, bool on) {
  // Turning one option on clears every other option in its group, like radio buttons.
  if (on)
    for (auto& [key, state] : options_)
      if (key.first == group) state = false;
  options_[{group, index}] = on;
  if (on && optionClicked) optionClicked(group);
}

bool RecordingPanel::option(int group, int index) const {
  const auto it = options_.find({group, index});
  return it != options_.end() && it->second;
}

void RecordingPanel::selectRow(int list, int row) {
  rows_[list - 1] = row;
  if (listClicked) listClicked(list);
}

int RecordingPanel::rowCount(int list) const {
  // List 1 covers years 1800 to 2200, so row 400 reads "2200".
  return list == 1 ? 401 : list == 2 ? 12 : 13;
}

QString RecordingPanel::rowText(int list, int row) const {
  if (row < 0 || row >= rowCount(list)) return QString();
  if (list == 1) return QString::number(1800 + row);
  if (list == 2) return QString::number(1 + row);
  return QString::fromLatin1(kFrameWidths[row]);
}

}  // namespace cc::test
