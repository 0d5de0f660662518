// The background/paste selector (TMP\F_BAPA_VAL.TXT) and the caption it gives SelectorButton.
#pragma once

#include <QString>
#include <cstdint>

#include "files/picture_records.h"
#include "platform/studio.h"

namespace cc {

// Reads which picture the file list feeds: the background when the record is missing, empty
// or holds no number (written so). A record changed by hand may hold another number; it
// names neither picture and is kept as it is.
PictureRole readSelector(Studio& studio);
void writeSelector(Studio& studio, PictureRole role);
// The other picture: 3 minus the selector's number, so a number that names neither picture
// stays one that names neither.
PictureRole switchedSelector(PictureRole role);
// Sets the caption of SelectorButton from the selector; a number that names neither picture
// leaves it unchanged.
void setSelectorCaption(Studio& studio, PictureRole role);

}  // namespace cc
