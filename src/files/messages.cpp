#include "files/messages.h"

namespace cc {

void MSG_NOTICE(Dialogs& dialogs, const QString& prompt) {
  dialogs.message(prompt, Icon::Exclamation, kNoticeTitle);
}

void MSG_FATAL(Dialogs& dialogs, const QString& prompt) {
  dialogs.message(prompt, Icon::Stop, kFatalTitle);
  endProgram();
}

}  // namespace cc
