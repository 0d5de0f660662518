/*
 * Reads the recorded background and paste picture paths, shows whatever each read reports through
 * showMessage, and hands on the path that read gave.
 */
#include "tools/picture_paths.h"

#include "draw/picture_info.h"
#include "files/messages.h"

namespace cc {
namespace {

// The message comes first, and the path is returned whatever the outcome says.
QString toldPath(Studio& studio, const Result<QString>& read) {
  showMessage(studio.dialogs, read.outcome);
  return read.value;
}

}  // namespace

QString backgroundPath(Studio& studio) {
  return toldPath(studio, readBackgroundPath(studio));
}

QString pastePath(Studio& studio) {
  return toldPath(studio, readPastePath(studio));
}

void showPictureInfo(Studio& studio, PictureRole role) {
  drawPictureInfo(studio, role, toldPath(studio, readPicturePath(studio, role)));
}

}  // namespace cc
