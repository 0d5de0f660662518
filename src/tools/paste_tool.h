// The picture-paste tool: a second picture pasted over the background, scaled by a
// magnification that keeps its proportions, optionally mirrored, in a raised frame. The
// composition is rebuilt from the two pictures and the record TMP\VALK_80.TXT after every
// change, under the step menu "位置,枠幅,形態,倍率,[保存]".
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>

#include "platform/output_scale.h"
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

// The picture file with its top-left at (x, y). width and height are size codes: both 0 draw
// the picture at its own size; a code above 10000 is a factor (code - 10000) on the picture's
// size, anything else a size in pixels. form 1 mirrors left-right, 2 upside down, 3 both,
// every form covering the same rectangle. A frame width above 0 puts a raised frame that wide
// around it.
// A picture that cannot be read is told in a plain message naming it; its frame is still
// drawn where it would stand.
void drawPastedPicture(Studio& studio, const QString& path, float x, float y, float width,
                       float height, std::int16_t form, std::int16_t frameWidth);
// The same on any canvas through the scale, with the studio's picture cache and dialogs:
// the frame's outer corner (x - frameWidth, y - frameWidth) placed by the scale, the frame width
// and the picture's size times its s, the picture made from its full resolution at the size it is
// painted at. The identity scale on the studio's canvas is drawPastedPicture.
void drawPastedPicture(Studio& studio, Canvas& canvas, const QString& path, float x, float y,
                       float width, float height, std::int16_t form, std::int16_t frameWidth,
                       const OutputScale& scale);

// A raised frame frameWidth wide whose outer edge is the rectangle (x1, y1)-(x2, y2): rings lit
// white on their top and left, grey on their bottom and right, then the black lines.
void drawPasteFrame(Canvas& canvas, float x1, float y1, float x2, float y2,
                    std::int16_t frameWidth);

}  // namespace cc
