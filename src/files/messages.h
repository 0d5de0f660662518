// The ways the flows tell the user: a plain box, a notice that work goes on after, a fatal
// stop, and the program's own notice. Only the flows (tools/, shell/) and the command lines
// call them; the steps below hand their findings up as an Outcome.
#pragma once

#include <QString>

#include "platform/dialogs.h"
#include "platform/outcome.h"

namespace cc {

inline const QString kNoticeTitle = QStringLiteral("  <<< 注意 >>> ");
inline const QString kFatalTitle = QStringLiteral("  *****[ 警告 中断]*****");

void showNotice(Dialogs& dialogs, const QString& prompt);
// The outcome's message as a notice, or in a plain box; nothing when the step went well.
void showNotice(Dialogs& dialogs, const Outcome& outcome);
void showMessage(Dialogs& dialogs, const Outcome& outcome);
// Shows the stop message, then ends the program by unwinding: no further code runs.
[[noreturn]] void fatalStop(Dialogs& dialogs, const QString& prompt);
// The program's copyright notice in a message box titled " ".
void showCopyrightNotice(Dialogs& dialogs);

}  // namespace cc
