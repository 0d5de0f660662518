// Whole-canvas snapshots under TMP\: saved before temporary drawing, restored after it.
#pragma once

#include <QString>
#include <functional>

#include "platform/outcome.h"
#include "platform/studio.h"

namespace cc {

// Saves the canvas to the snapshot file. A snapshot that cannot be written is kept in memory
// for the run instead (the user told once) and restored from there, so a flow never goes on
// over a canvas it cannot put back.
void saveSnapshot(Studio& studio, const QString& snapshotName);
// Changes what the snapshot holds, as `change` would have changed the canvas it was taken
// of (a thumbnail that came after it). A snapshot that is gone or cannot be read stays so.
void changeSnapshot(Studio& studio, const QString& snapshotName,
                    const std::function<void(Canvas&)>& change);
// Restores the canvas from the snapshot. A missing or empty file, or one that is no picture,
// leaves the canvas as it is; the outcome says so (the flows tell it as a notice).
Outcome restoreSnapshot(Studio& studio, const QString& snapshotName);
// Deletes the snapshot, the one kept in memory too.
void deleteSnapshot(Studio& studio, const QString& snapshotName);
// Restores, then deletes.
Outcome restoreAndDeleteSnapshot(Studio& studio, const QString& snapshotName);

// The text tools' snapshot of the background alone, TMP\FIXEDTMP.BMP.
inline const QString kBackgroundSnapshot = QStringLiteral("TMP\\FIXEDTMP.BMP");
void saveBackgroundSnapshot(Studio& studio);
Outcome restoreBackgroundSnapshot(Studio& studio);
void deleteBackgroundSnapshot(Studio& studio);

// The background picture file over the whole canvas, fitted as TMP\FIT_VAL.TXT says
// (stretched by default). A file that cannot be read leaves the canvas as it was; the
// outcome names it.
Outcome paintPictureOverCanvas(Studio& studio, const QString& name);

}  // namespace cc
