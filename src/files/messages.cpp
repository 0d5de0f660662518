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

}  // namespace cc
