#include "files/messages.h"

#include "files/program_texts.h"

namespace cc {

void showNotice(Dialogs& dialogs, const QString& prompt) {
  dialogs.message(prompt, Icon::Exclamation, kNoticeTitle);
}

void fatalStop(Dialogs& dialogs, const QString& prompt) {
  dialogs.message(prompt, Icon::Stop, kFatalTitle);
  endProgram();
}

void showCopyrightNotice(Dialogs& dialogs) {
  dialogs.message(kNoticeText, Icon::None, QStringLiteral(" "));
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
  t.told += t.unwritable + t.oversized;
  t.unwritable.clear();
  t.oversized.clear();
}

}  // namespace cc
