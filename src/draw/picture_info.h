// The picture information panel: thumbnails and captions of the background and paste
// pictures on the idle screen.
#pragma once

#include "files/picture_records.h"
#include "platform/studio.h"

namespace cc {

// The area of the background or the paste picture, the picture at `path`. A picture whose
// size reads as 0 is captioned "0X0" without ratio or scale, and one that cannot be decoded
// leaves its frame empty.
void drawPictureInfo(Studio& studio, PictureRole role, const QString& path);

// A picture path as a caption shows it in `width` pixels of caption type: whole when it
// fits, else with the middle of its folders left out ("…"); the file name stays whole.
QString shownPicturePath(Canvas& canvas, const QString& path, int width);

}  // namespace cc
