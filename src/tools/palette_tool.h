// The palette's presses on the idle screen: a press on a slot opens the colour chooser, a
// press on the chooser stores its colour in the slot, and any other press on the idle screen
// reads out the colour under it.
#pragma once

#include <QPointF>
#include <QString>

#include "platform/modes.h"
#include "platform/studio.h"

namespace cc {

// The idle screen without the palette and the chooser.
inline const QString kPaletteSnapshot = QStringLiteral("TMP\\COLORA.BMP");

// Saves the canvas as the palette snapshot TMP\COLORA.BMP, then draws the palette.
void showPalette(Studio& studio);

// The palette handler, by the studio's mode: before start-up it shows the palette (the
// press is not looked at); idle, a press on a slot opens its chooser (colour choice), any
// other stays idle; in the colour choice a press on the chooser stores its colour in the
// slot and returns idle, any other stays. A pick for a slot number below 1 (the slot record
// missing or unreadable) stores nothing and says why: line 0 of the palette is its header,
// which a rewrite copies unchanged.
Mode palettePress(Studio& studio, QPointF press);

// The colour read-out of a press on the idle screen; acts only while `mode` is idle.
void showColourUnderPress(Studio& studio, QPointF press, Mode mode);

}  // namespace cc
