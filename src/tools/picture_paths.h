// The two recorded pictures as the flows take them: read from their records, a picture that
// has vanished told in a plain box (the placeholder then stands for it).
#pragma once

#include <QString>

#include "files/picture_records.h"
#include "platform/studio.h"

namespace cc {

QString backgroundPath(Studio& studio);
QString pastePath(Studio& studio);

// The picture's area of the idle screen (drawPictureInfo) for the path of its record.
void showPictureInfo(Studio& studio, PictureRole role);

}  // namespace cc
