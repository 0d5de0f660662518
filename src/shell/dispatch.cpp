/*
 * Sends each canvas press to the handler of the activity whose mode range holds the current mode,
 * and gathers file troubles into one message.
 */
#include "shell/dispatch.h"

#include "shell/activities.h"
#include "tools/panel_layout.h"

namespace cc {

void dispatchPress(Studio& studio, QPointF press) {
  // A mode with no activity stays as it is, and any press that leaves the studio idle lays out the
  // idle screen again.
  if (const Activity* a = activityOf(studio.mode)) studio.mode = a->handler(studio, press);
  if (studio.mode == Mode::Idle) showIdleScreen(studio);
}

void tellFileTrouble(Studio& studio) {
  FileTrouble& t = studio.trouble;
  if (!t.pending()) return;
  QStringList parts;
  if (!t.unwritable.isEmpty())
    parts << QStringLiteral(
                 "次のファイルに書き込めませんでした。ファイルは前の内容のまま残っています。"
                 "ディスクの空き容量と、書き込みが許可されているかを確かめて下さい。\n") +
                 t.unwritable.join(QLatin1Char('\n'));
  if (!t.oversized.isEmpty())
    parts << QStringLiteral(
                 "次の記録ファイルは大きすぎる（64 KB を超える）ため読み込めませんでした。"
                 "既定の値を使います。\n") +
                 t.oversized.join(QLatin1Char('\n'));
  studio.dialogs.message(parts.join(QStringLiteral("\n\n")));
  // The pending lists are moved to told and emptied, so the next call reports only failures added
  // after this one.
  t.told += t.unwritable + t.oversized;
  t.unwritable.clear();
  t.oversized.clear();
}

}  // namespace cc
