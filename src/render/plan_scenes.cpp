/*
 * Builds one render scene for each requested month from the year plan record, appending them to
 * `scenes` in the order of `months`. A month with no plan entry is drawn with the current scene,
 * and a note says so. A record that cannot be read or parsed stops the run before any scene is
 * added. A plan entry whose background file is missing stops the run at that month, leaving the
 * earlier months' scenes in place. The run's messages name the plan file and, where a line is at
 * fault, its line number.
 */
#include "render/plan_scenes.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "files/plan_record.h"
#include "files/year_range.h"

namespace cc {
namespace {

// A plan record's problem as a run tells it, naming the record and the line.
QString planProblemLine(const PlanProblem& p) {
  using Kind = PlanProblem::Kind;
  const QString file = kYearPlanFile;
  // Each case returns its own message, naming the plan file; CutShort, Garbled, the three
  // out-of-range kinds and EmptyPath also give the line.
  switch (p.kind) {
    case Kind::None:
      return {};
    case Kind::Unreadable:
      return QCoreApplication::translate("calcanvas-render", "年間計画 %1 を読めません").arg(file);
    case Kind::CutShort:
      return QCoreApplication::translate("calcanvas-render",
                                         "年間計画 %1 の %2 行目: 途中で切れています")
          .arg(file)
          .arg(p.line);
    case Kind::Garbled:
      return QCoreApplication::translate("calcanvas-render",
                                         "年間計画 %1 の %2 行目: 数字の並びが崩れています")
          .arg(file)
          .arg(p.line);
    case Kind::YearOutside:
      return QCoreApplication::translate("calcanvas-render",
                                         "年間計画 %1 の %2 行目: 年 %3 が %4〜%5 の外です")
          .arg(file)
          .arg(p.line)
          .arg(p.value)
          .arg(kFirstYear)
          .arg(kLastYear);
    case Kind::MonthOutside:
      return QCoreApplication::translate("calcanvas-render",
                                         "年間計画 %1 の %2 行目: 月 %3 が 1〜12 の外です")
          .arg(file)
          .arg(p.line)
          .arg(p.value);
    case Kind::ValueOutside:
      return QCoreApplication::translate("calcanvas-render",
                                         "年間計画 %1 の %2 行目: 値 %3 が取れる範囲の外です")
          .arg(file)
          .arg(p.line)
          .arg(p.value);
    case Kind::EmptyPath:
      return QCoreApplication::translate("calcanvas-render",
                                         "年間計画 %1 の %2 行目: 背景画のパスが空です")
          .arg(file)
          .arg(p.line);
  }
  // This is reached only by a value outside the listed kinds, which then gives no message.
  return {};
}

}  // namespace

Failure planMonthScenes(Studio& studio, const RenderScene& current,
                        const std::vector<YearMonth>& months, std::vector<RenderScene>& scenes,
                        QStringList& notes) {
  const YearPlan year = readYearPlan(studio);
  // A plan with a problem fails as bad settings, before any scene or note is added.
  if (year.problem) return {kExitBadSettings, planProblemLine(year.problem)};
  for (const YearMonth& when : months) {
    const PlanEntry* entry = year.find(when.year, when.month);
    // The whole current scene is used here, with its dir, settings, look and fit.
    if (!entry) {
      notes << QCoreApplication::translate("calcanvas-render",
                                           "%1: 年間計画にないので今の設定で描きます")
                   .arg(monthName(when));
      scenes.push_back(current);
      continue;
    }
    // The background path is resolved against the studio's directory. Only existence as a file is
    // checked here, not whether the image can be read.
    if (!QFileInfo(studio.dir.host(entry->settings.backgroundPath)).isFile())
      return {kExitBadBackground,
              QCoreApplication::translate("calcanvas-render",
                                          "%1: 年間計画の背景画 %2 がありません（%3）")
                  .arg(monthName(when), entry->settings.backgroundPath, kYearPlanFile)};
    // Events and week numbers are not part of a month's plan: every month shows them as the
    // records say.
    CalendarLook look = entry->look;
    // Every other part of the look comes from the plan entry.
    look.marks = current.look.marks;
    // The new scene takes the studio's dir and the entry's settings and fit, with the blended
    // look.
    scenes.push_back({studio.dir, entry->settings, look, {}, {}, 0, entry->fit});
  }
  return {};
}

}  // namespace cc
