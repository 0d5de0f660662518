/*
 * Connects the year plan record with the window. It turns a record problem into a message naming
 * the plan file and line, records each saved month with the current look and photo fit, and draws
 * the chosen year's month cells from the plan's background paths. A record that cannot be read is
 * shown in red in the cells' place instead.
 */
#include "tools/year_plan.h"

#include "draw/menu_grid.h"
#include "draw/plan_cells.h"
#include "files/fit_record.h"
#include "files/year_range.h"
#include "platform/colour.h"

namespace cc {

QString planProblemText(const PlanProblem& p) {
  using Kind = PlanProblem::Kind;
  QString what;
  switch (p.kind) {
    case Kind::None:
      // An empty string stands for no problem.
      return {};
    case Kind::Unreadable:
      // An unreadable record has no line to name, so it returns early with its own sentence.
      return QStringLiteral("年間計画 %1 を読めません。").arg(kYearPlanFile);
    case Kind::CutShort:
      what = QStringLiteral("途中で切れています");
      break;
    case Kind::Garbled:
      what = QStringLiteral("数字の並びが崩れています（パスの改行が入っていませんか）");
      break;
    case Kind::YearOutside:
      what = QStringLiteral("年 %1 が %2〜%3 の外です").arg(p.value).arg(kFirstYear).arg(kLastYear);
      break;
    case Kind::MonthOutside:
      what = QStringLiteral("月 %1 が 1〜12 の外です").arg(p.value);
      break;
    case Kind::ValueOutside:
      what = QStringLiteral("値 %1 が取れる範囲の外です").arg(p.value);
      break;
    case Kind::EmptyPath:
      what = QStringLiteral("背景画のパスが空です");
      break;
  }
  return QStringLiteral("年間計画 %1 の %2 行目: %3。").arg(kYearPlanFile).arg(p.line).arg(what);
}

void recordSavedMonth(Studio& studio, const CalendarSettings& saved) {
  const PlanEntry entry{saved, readCalendarLook(studio), readPhotoFit(studio)};
  switch (recordPlanEntry(studio, entry)) {
    case PlanWrite::Written:
    case PlanWrite::Unwritable:  // told at the end of the event with the other files
      return;
    case PlanWrite::PathHasLineBreak:
      studio.dialogs.message(QStringLiteral(
          "背景画のパスに改行が入っているので、この月を年間計画に記録できませんでした。"
          "絵は保存されています。名前に改行のない写真を選ぶと記録できます。"));
      return;
    case PlanWrite::RecordDamaged:
      studio.dialogs.message(
          planProblemText(readYearPlan(studio).problem) +
          QStringLiteral("\nこの月は計画に記録していません（記録はそのままです）。"
                         "絵は保存されています。記録を直すか消してから、保存し直して下さい。"));
      return;
  }
}

void showYearPlan(Studio& studio) {
  const YearPlan plan = readYearPlan(studio);
  if (plan.problem) {
    // Said in the cells' place, in the caption's type, in two lines.
    clearPlanArea(studio.canvas);
    printSizedText(studio.canvas, QStringLiteral("年間計画の記録が"), kPlanCells.left() + 4,
                   kPlanCells.top() + 8, 8, colourFromParts(192, 0, 0));
    printSizedText(studio.canvas, QStringLiteral("読めません"), kPlanCells.left() + 4,
                   kPlanCells.top() + 28, 8, colourFromParts(192, 0, 0));
    return;
  }
  // An empty plan, or a year of 0, leaves the area untouched.
  if (plan.empty()) return;
  const int year = readSettings(studio).year;
  if (year == 0) return;
  std::array<QString, 12> photos;
  for (int m = 1; m <= 12; ++m)
    if (const PlanEntry* e = plan.find(year, m))
      photos[static_cast<std::size_t>(m - 1)] = e->settings.backgroundPath;
  drawPlanCells(studio, year, photos);
}

}  // namespace cc
