#include "shell/start_up.h"

#include <QDir>

#include "draw/palette.h"
#include "files/calendar_look_record.h"
#include "files/list_rows.h"
#include "files/settings_record.h"
#include "platform/command_line_texts.h"
#include "platform/modes.h"
#include "platform/safe_file.h"
#include "shell/panel_handlers.h"
#include "tools/palette_tool.h"
#include "tools/panel_layout.h"

namespace cc {

void setHolidayChecks(Studio& studio) {
  CalendarSettings s = readSettings(studio);
  for (int n = 1; n <= 7; ++n) studio.panel.setCheck(n, s.holidayFlags[n]);
  // The conventions' checks follow their own record, which only a click writes.
  const CalendarLook look = readCalendarLook(studio);
  const int conventions[] = {look.weekStart, look.saturdayColour != kNoColour, look.yearStyle};
  for (int i = 0; i < kConventionChecks; ++i)
    studio.panel.setCheck(kHolidayChecks + 1 + i, conventions[i]);
  // So do the marks' checks.
  studio.panel.setCheck(kHolidayChecks + kConventionChecks + 1, look.marks.weekNumbers);
  studio.panel.setCheck(kHolidayChecks + kConventionChecks + 2, look.marks.events);
}

void setOptionGroups(Studio& studio) {
  CalendarSettings s = readSettings(studio);
  const int stored[6] = {
      0, s.fillDirection, s.sizeStep, s.monthStyle, s.weekdayStyle, s.holidayFlags[0]};
  for (int group = 1; group <= 5; ++group) {
    const auto [first, last] = optionRange(group);
    for (int k = first; k <= last; ++k) studio.panel.setOption(group, k, false);
    // A stored number outside the group switches no button on.
    if (stored[group] >= first && stored[group] <= last)
      studio.panel.setOption(group, stored[group], true);
  }
}

void removeStaleSiblings(Studio& studio) {
  // Siblings are renamed over their files or removed before an event ends; one still there
  // whose process is gone was left by a program killed between its write and its rename.
  // Those of a renderer still running stay, and so does every file of another name.
  for (const char* folder : {"TMP", "BMP", "DATA"})
    removeDeadSiblings(studio.dir.host(QString::fromLatin1(folder)));
}

void restoreListRows(Studio& studio) {
  for (PanelList list : kPanelLists) {
    const int n = static_cast<int>(list);
    std::int16_t row = readListRow(studio, list);
    // A stored row that is not a row of its list selects the first row.
    if (row < 0 || row >= studio.panel.rowCount(n)) row = 0;
    studio.panel.selectRow(n, row);
  }
}

namespace {

// The refusal of a folder that another calcanvas holds, with the way out where there is one.
QString inUseMessage(const WorkDir& dir, const FolderOwner& owner) {
  const FolderOwner::Holder& h = owner.holder();
  const QString who = h.pid > 0 ? QStringLiteral("（プロセス %1）").arg(h.pid) : QString();
  if (!h.host.isEmpty())
    return QStringLiteral(
               "作業フォルダ %1 は、別のコンピューター %2 で起動している calcanvas%3 が"
               "使っています。\n同じフォルダで二つ同時には使えません。"
               "そのコンピューターで calcanvas が動いていなければ、%4 を消してから"
               "起動し直して下さい。")
        .arg(dir.root(), h.host, who, QDir::toNativeSeparators(owner.lockPath()));
  return QStringLiteral(
             "作業フォルダ %1 は、別に起動している calcanvas%2 が使っています。\n"
             "同じフォルダで二つ同時には使えません。先に起動した方を使って下さい"
             "（そのウィンドウが見つからなければ、そのプロセスを終わらせてから起動し直し"
             "て下さい）。")
      .arg(dir.root(), who);
}

}  // namespace

FolderStart claimWorkingFolder(const WorkDir& dir, FolderOwner& owner, Dialogs& dialogs,
                               const std::function<bool()>& raiseHolder) {
  const QStringList missing = dir.missingFolders();
  if (!missing.isEmpty()) {
    // The window's one text in the user's language: whoever started the program in the
    // wrong folder may read no Japanese. It names the launcher that prepares a folder.
    dialogs.message(
        userLanguageText("calcanvas",
                         QT_TRANSLATE_NOOP("calcanvas",
                                           "作業フォルダ %1 に次のフォルダがありません: %2\n"
                                           "calcanvas は TMP, DATA, BMP のある作業フォルダの中で"
                                           "動きます。calcanvas-start から起動すると、作業フォルダ"
                                           "を用意してから、そこで起動します。"))
            .arg(dir.root(), missing.join(QStringLiteral(", "))),
        Icon::Stop);
    return FolderStart::Refused;
  }
  // A second window on the folder would share its records, snapshots and siblings: it
  // leaves everything as it is. Where TMP is write-protected no lock can be made, and
  // nothing there can be written to share either.
  switch (owner.claim(dir.host(QStringLiteral("TMP")))) {
    case FolderOwner::Claim::Owned:
    case FolderOwner::Claim::Unmarked:
      return FolderStart::Ready;
    case FolderOwner::Claim::InUse:
      if (owner.holder().host.isEmpty() && raiseHolder && raiseHolder()) return FolderStart::Raised;
      dialogs.message(inUseMessage(dir, owner), Icon::Stop);
      return FolderStart::Refused;
    case FolderOwner::Claim::Blocked:
      dialogs.message(
          QStringLiteral("作業フォルダ %1 の印のファイル %2 の名前で、フォルダができています。\n"
                         "中を確かめてから、そのフォルダを消すか名前を変えて、起動し直して下さい。")
              .arg(dir.root(), QDir::toNativeSeparators(owner.lockPath())),
          Icon::Stop);
      return FolderStart::Refused;
  }
  return FolderStart::Refused;
}

bool startUp(Studio& studio) {
  // The program claims its folder before it makes the window; a window made without it
  // claims it here.
  if (!studio.owner.tried() &&
      claimWorkingFolder(studio.dir, studio.owner, studio.dialogs) != FolderStart::Ready)
    return false;
  removeStaleSiblings(studio);
  // The controls' handlers store what the records hold; the previews they would draw and
  // the palette snapshot of a cleared canvas are covered by what follows before anything is
  // shown, so they are left out.
  studio.startingUp = true;
  restoreListRows(studio);
  setHolidayChecks(studio);
  setOptionGroups(studio);
  studio.startingUp = false;
  hidePanel(studio);
  layOutIdleScreen(studio, false);
  studio.mode = Mode::Idle;
  showPalette(studio);
  return true;
}

}  // namespace cc
