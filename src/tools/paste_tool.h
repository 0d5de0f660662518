// The picture-paste tool: a second picture pasted over the background, scaled by a
// magnification that keeps its proportions, optionally mirrored, in a raised frame. The
// composition is rebuilt from the two pictures and the record TMP\VALK_80.TXT after every
// change, under the step menu "位置,枠幅,形態,倍率,[保存]".
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>

#include "draw/pasted_picture.h"
#include "platform/output_scale.h"
#include "platform/pictures.h"
#include "platform/studio.h"

namespace cc {

// The tool's first step, from its panel button: the panel hidden, the composition and the
// step menu shown.
void pasteToolFirstStep(Studio& studio);
// Press handler of the tool's modes (step menu, place, frame width, display form,
// magnification): does one step and returns the next mode (idle after "[保存]").
Mode pasteToolPress(Studio& studio, QPointF press);

// The background over the whole canvas and the paste picture in its frame as recorded.
void rebuildPaste(Studio& studio);
// The same with the step menu under it.
void rebuildPasteWithMenu(Studio& studio);

// The picture file `path` pasted on the studio's canvas at the place: its own size read from
// its header, the picture read at the size it is painted at through the studio's picture
// cache, then drawPastedPicture. A picture that cannot be read is told in a plain message
// naming it; its frame is still drawn where it would stand.
void showPastedPicture(Studio& studio, const QString& path, const PastePlace& place);

// The own size of the picture file `path` as its header gives it (the picture not read): the
// BMP header's width and height, or what the header of a picture of another kind says.
PastedPicture pastedPictureOwnSize(Studio& studio, const QString& path);

// The picture of known own size read for drawing at the place on a canvas of canvasSize
// through the scale (pastedPictureLoadSize), from `pictures`; why not, when it cannot be read.
LoadedPicture loadPastedPicture(Pictures& pictures, const QString& hostPath,
                                const PastedPicture& own, const PastePlace& place,
                                const OutputScale& scale, QSize canvasSize);

}  // namespace cc
