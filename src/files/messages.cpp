#include "files/messages.h"

#include "files/program_texts.h"

namespace cc {

void MSG_NOTICE(Dialogs& dialogs, const QString& prompt) {
  dialogs.message(prompt, Icon::Exclamation, kNoticeTitle);
}

void MSG_FATAL(Dialogs& dialogs, const QString& prompt) {
  dialogs.message(prompt, Icon::Stop, kFatalTitle);
  endProgram();
}

void SHOW_NOTICE(Dialogs& dialogs) {
  dialogs.message(kNoticeText, Icon::None, QStringLiteral(" "));
}

void tellUnwritten(Studio& studio) {
  UnwrittenFiles& u = studio.unwritten;
  if (u.pending.isEmpty()) return;
  studio.dialogs.message(
      QStringLiteral("次のファイルに書き込めませんでした。ファイルは前の内容のまま残っています。\n"
                     "ディスクの空き容量と、書き込みが許可されているかを確かめて下さい。\n\n") +
      u.pending.join(QLatin1Char('\n')));
  u.told += u.pending;
  u.pending.clear();
}

}  // namespace cc
