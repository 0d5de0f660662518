// The two message conventions (a notice that work goes on after, and a fatal stop) and the
// program's own notice.
#pragma once

#include <QString>

#include "platform/dialogs.h"
#include "platform/studio.h"

namespace cc {

inline const QString kNoticeTitle = QStringLiteral("  <<< 注意 >>> ");
inline const QString kFatalTitle = QStringLiteral("  *****[ 警告 中断]*****");

void showNotice(Dialogs& dialogs, const QString& prompt);
// Shows the stop message, then ends the program by unwinding: no further code runs.
[[noreturn]] void fatalStop(Dialogs& dialogs, const QString& prompt);
// The program's copyright notice in a message box titled " ".
void showCopyrightNotice(Dialogs& dialogs);

// The files that could not be written or read since the last call, in one plain message;
// nothing when there are none. Called at the end of every event.
void tellFileTrouble(Studio& studio);

}  // namespace cc
