// Whole-canvas snapshots under TMP\: saved before temporary drawing, restored after it.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/studio.h"

namespace cc {

// IB 1 restores the canvas from the file, 2 saves the canvas to it, 3 deletes it, 4
// restores then deletes. A snapshot that cannot be written is kept in memory for the run
// (the user told once) and restored from there, so a flow never goes on over a canvas it
// cannot put back. Restoring a missing or empty file shows a notice and leaves the canvas
// as it is; any other IB is reported in a plain message and changes nothing.
void canvasSnapshot(Studio& studio, std::int16_t op, const QString& snapshotName);
// canvasSnapshot on the text tools' snapshot TMP\FIXEDTMP.BMP.
void backgroundSnapshot(Studio& studio, std::int16_t op);
// The picture file stretched over the whole canvas. A file that cannot be read is told in
// a plain message naming it, and the canvas stays as it was.
void paintPictureOverCanvas(Studio& studio, const QString& name);

}  // namespace cc
