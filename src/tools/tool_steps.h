// Steps that the press-driven flows share: reading the background picture, starting a
// text tool on it, and the corner cell that finishes a flow.
#pragma once

#include <QString>

#include "platform/pictures.h"
#include "platform/studio.h"

namespace cc {

inline const QString kNoPictureMessage = QStringLiteral("画像が選択されていません。");

// The background picture stretched over the canvas, made once and then taken from the cache.
// One that cannot be read (gone, not a picture, cut short) is told in a plain message naming
// the file.
LoadedPicture loadBackground(Studio& studio, const QString& path);

// The first step of the text and button-text tools. The recorded background must be a
// file that is not empty ("画像が選択されていません。" otherwise) and reads as a picture (the
// message naming the file otherwise); then the panel is hidden, the background painted
// over the canvas and saved as TMP\FIXEDTMP.BMP, and the result is true. When it is
// false the user has been told and the panel stands as it was.
bool startOnBackground(Studio& studio);

// A press on the corner cell (the save cell "保" or the end cell "終"): 16, not 15, on
// both axes.
constexpr bool onCornerCell(float X, float Y) {
  return X <= 16 && Y <= 16;
}

// The save cell "保": white on light red in row 1, column 1.
void drawSaveCell(Studio& studio);

}  // namespace cc
