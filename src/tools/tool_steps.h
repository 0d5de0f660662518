// The vocabulary of steps that the press-driven flows share: starting on the background
// picture, a step of a menu or of the colour chooser, the font, size and text picks of the
// two text tools, the placing status, and "place, or save on the corner cell" that ends
// the calendar placement and the two text tools.
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "files/numbered_save.h"
#include "platform/colour.h"
#include "platform/modes.h"
#include "platform/pictures.h"
#include "platform/studio.h"

namespace cc {

inline const QString kNoPictureMessage = QStringLiteral("画像が選択されていません。");

// One step of a flow: does the work of a press in the studio's mode and returns the next
// mode (the studio's own when the press hit nothing the step takes).
using PressStep = Mode (*)(Studio& studio, QPointF press);

// A flow's steps by the mode they handle.
struct StepRow {
  Mode mode;
  PressStep step;
};

// Runs the step of the row whose mode is the studio's; a mode without a row changes
// nothing and stays.
Mode runStep(std::initializer_list<StepRow> steps, Studio& studio, QPointF press);

// The background picture fitted to the canvas as TMP\FIT_VAL.TXT says (stretched over it
// by default), made once and then taken from the cache. One that cannot be read (gone, not
// a picture, cut short) is told in a plain message naming the file.
LoadedPicture loadBackground(Studio& studio, const QString& path);

// The first step of the text and button-text tools. The recorded background must be a
// file that is not empty ("画像が選択されていません。" otherwise) and reads as a picture (the
// message naming the file otherwise); then the panel is hidden, the background painted
// over the canvas and saved as TMP\FIXEDTMP.BMP, and the result is true. When it is
// false the user has been told and the panel stands as it was.
bool startOnBackground(Studio& studio);

// A press on the corner cell (the save cell "保" or the end cell "終"): 16, not 15, on
// both axes.
constexpr bool onCornerCell(QPointF press) {
  return press.x() <= 16 && press.y() <= 16;
}

// The save cell "保": white on light red in row 1, column 1.
void drawSaveCell(Canvas& canvas);

// A menu step: the press picks an entry of the menu shown (when it picks none the mode
// stays as it is); `take` stores the pick and shows what comes next, and the mode becomes
// `next`.
Mode menuStep(Studio& studio, QPointF press, Mode next,
              const std::function<void(std::int16_t index, const QString& entry)>& take);

// A colour step: the press picks a colour of the chooser shown (a press beside it leaves
// the mode as it is); `take` stores it and shows what comes next, and the mode becomes
// `next`.
Mode colourStep(Studio& studio, QPointF press, Mode next,
                const std::function<void(ColourValue colour)>& take);

// The first step of a text tool: the background as startOnBackground lays it down, then the
// font menu. Nothing else when the tool cannot start.
void startWithFontMenu(Studio& studio, const QString& fonts, const QString& prompt);

// The size menu of the text tools: 1..32, digits 8 pixels wide, two blanks apart.
void showSizeMenu(Studio& studio);

// The save cell, then a menu without entries that says where to press.
void showPlacingStatus(Studio& studio, const QString& title);

// The title of the text tools' menus.
inline const QString kTextToolTitle = QStringLiteral("文字を書く");

// Where something stands on the canvas.
struct CanvasPoint {
  float x = 0, y = 0;
};

// One press of a placing step. On the save cell the element is drawn at its recorded place
// and the canvas is saved as the next numbered picture: the mode becomes idle after `saved`,
// or, when the picture could not be saved (the user has been told), placing goes on with
// the status shown again. Any other press draws the element at the press, records that
// place and shows the status. `draw` returns false when it told why it could not draw;
// then nothing else happens. Placing goes on in the studio's mode.
struct PlacingStep {
  CanvasPoint recorded;
  std::function<bool(CanvasPoint)> draw;
  std::function<void(CanvasPoint)> record;
  std::function<void()> status;
  std::function<void()> saved = [] {};
  // The large picture the save writes beside the BMP (none by default), asked for on the
  // save cell only.
  std::function<LargePicture()> large = [] { return LargePicture{}; };
};
Mode placeOrSave(Studio& studio, QPointF press, const PlacingStep& step);

// The placing step of the two text tools: the canvas back to the background snapshot, then
// placeOrSave with `draw` at the place, the status menu under `title`, and after the save
// the background and menu snapshots deleted.
Mode placeTextOrSave(Studio& studio, QPointF press, CanvasPoint recorded,
                     const std::function<void(CanvasPoint)>& draw,
                     const std::function<void(CanvasPoint)>& record, const QString& title,
                     const std::function<LargePicture()>& large);

}  // namespace cc
