// Placing the calendar over the background picture and saving the picture: the calendar
// button and the press handler of the placing mode.
#pragma once

#include <QPointF>
#include <QString>

#include "platform/studio.h"

namespace cc {

// The status line while the calendar is being placed.
// The key that puts the calendar at the calmest place while placing.
inline const QString kPlacementStatus =
    QStringLiteral("表示位置の指定（左上：保存　Aキー：おまかせ配置）");

// The calendar button (PlaceButton). Checks the background, year and month, telling each
// failure on its own; when all pass, hides the panel and paints the background, the
// calendar at its stored place, the save cell "保" and the status line. The mode becomes
// placing either way, so the next press goes to placingPress, which checks again. A
// background that cannot be read is told, and then nothing changes, the mode included: the
// idle screen stays as it was for choosing another picture.
void startPlacing(Studio& studio);

// Press handler of the placing mode. A press on the save cell (both coordinates at most 16)
// rebuilds the background (backgroundPath of the settings record) and the calendar from the
// settings record, without save cell and status line, saves the canvas as the next numbered
// picture and returns idle (placing when the picture could not be saved). Any other press
// moves the calendar there, stores that place in the record and goes on placing. Either
// press first checks the background path, the year and the month as the calendar button
// does ("年が未設定", ...); a failed check, like a background that cannot be read, is told
// and the canvas, the record and the mode stay as they were.
Mode placingPress(Studio& studio, QPointF press);

// The button おまかせ配置: starts placing as the calendar button does, then puts the calendar
// at the calmest place of the background (calmCalendarPlace) as a press there would (the
// record holds the place, placing goes on). Nothing more happens when placing could not
// start.
void startCalmPlacing(Studio& studio);

// The key of the calmest place during placing: the calendar moves there as a press there
// would, the save cell never pressed. Outside placing nothing happens.
void placeCalmly(Studio& studio);

// The button おまかせ色: the two box colours from the calm part of the background (the box at
// its calmest place, calmCalendarPlace): its dominant colour darkened until every text reads
// at 4.5:1 along the gradient (readableBoxColours), written into the settings record as a pick
// from the palette writes them (the palette's slots stay); Saturdays with a colour of their
// own take kReadableSaturday. Then the preview. A background that cannot be read is told and
// changes nothing.
void chooseCalmColours(Studio& studio);

}  // namespace cc
