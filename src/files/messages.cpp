/*
 * Turns prompts and failed Outcomes into message boxes through Dialogs; notices carry the
 * exclamation icon and notice title, and a fatal stop ends the program after its box.
 */
#include "files/messages.h"

#include "files/program_texts.h"

namespace cc {

void showNotice(Dialogs& dialogs, const QString& prompt) {
  dialogs.message(prompt, Icon::Exclamation, kNoticeTitle);
}

void showNotice(Dialogs& dialogs, const Outcome& outcome) {
  if (!outcome.ok()) showNotice(dialogs, outcome.message);
}

void showMessage(Dialogs& dialogs, const Outcome& outcome) {
  // A plain box with the defaults of Dialogs::message.
  if (!outcome.ok()) dialogs.message(outcome.message);
}

void fatalStop(Dialogs& dialogs, const QString& prompt) {
  dialogs.message(prompt, Icon::Stop, kFatalTitle);
  endProgram();
}

void showCopyrightNotice(Dialogs& dialogs) {
  dialogs.message(kNoticeText, Icon::None, QStringLiteral(" "));
}

}  // namespace cc
