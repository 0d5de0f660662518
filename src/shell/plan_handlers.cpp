#include "shell/plan_handlers.h"

#include <QFileInfo>
#include <cmath>

#include "draw/plan_cells.h"
#include "files/fit_record.h"
#include "files/list_rows.h"
#include "files/plan_record.h"
#include "files/text_split.h"
#include "shell/start_up.h"

namespace cc {
namespace {

// The row of the list that shows the value, if there is one.
std::optional<int> rowOf(Studio& studio, PanelList list, int value) {
  const int n = static_cast<int>(list);
  for (int row = 0; row < studio.panel.rowCount(n); ++row)
    if (std::lround(leadingNumber(studio.panel.rowText(n, row))) == value) return row;
  return std::nullopt;
}

}  // namespace

bool pressPlanCell(Studio& studio, QPointF press) {
  const std::optional<int> month = planCellAt(press);
  if (!month) return false;
  const YearPlan plan = readYearPlan(studio);
  if (plan.problem || plan.empty()) return false;  // no cells are shown
  const CalendarSettings now = readSettings(studio);
  const PlanEntry* entry = plan.find(now.year, *month);
  if (!entry) return false;
  const CalendarSettings& s = entry->settings;
  if (!QFileInfo(studio.dir.host(s.backgroundPath)).isFile()) {
    studio.dialogs.message(
        QStringLiteral("%1年%2月の計画の背景画 %3 がありません。\n"
                       "設定は変えていません。写真を選び直して、この月を保存し直して下さい。")
            .arg(s.year)
            .arg(s.month)
            .arg(s.backgroundPath));
    return true;
  }
  writeSettings(studio, s);
  writeCalendarLook(studio, entry->look);
  writePhotoFit(studio, entry->fit);
  // The panel shows the records; its handlers store what they show, which is what the
  // records now hold. The lists' rows are stored too, as start-up selects them again.
  studio.startingUp = true;
  const std::pair<PanelList, int> lists[] = {{PanelList::Year, s.year},
                                             {PanelList::Month, s.month},
                                             {PanelList::FrameWidth, s.frameWidth}};
  for (const auto& [list, value] : lists) {
    if (const std::optional<int> row = rowOf(studio, list, value)) {
      writeListRow(studio, list, static_cast<std::int16_t>(*row));
      studio.panel.selectRow(static_cast<int>(list), *row);
    }
  }
  setHolidayChecks(studio);
  setOptionGroups(studio);
  studio.startingUp = false;
  // A list with no row of the entry's value has put its own into the settings: the entry's
  // settings are written once more, whole.
  writeSettings(studio, s);
  return true;
}

}  // namespace cc
