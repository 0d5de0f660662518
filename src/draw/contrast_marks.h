// The marks the preview puts on texts that are hard to read: a dotted outline, black and
// white in turn so it shows on any box, around every text below the floor, and a note naming
// each kind of text with its lowest contrast.
#pragma once

#include <QString>
#include <vector>

#include "calendar/calendar_contrast.h"
#include "platform/canvas.h"

namespace cc {

// The outline one pixel outside each text whose ratio is below `floor`.
void drawContrastMarks(Canvas& canvas, const std::vector<TextContrast>& texts, double floor);

// "読みにくい色（3:1 未満）: 休日 2.5:1、土曜 1.9:1", the kinds in the order met, each with its
// lowest ratio rounded down to a tenth; empty when every text reaches the floor.
QString contrastNote(const std::vector<TextContrast>& texts, double floor);

}  // namespace cc
