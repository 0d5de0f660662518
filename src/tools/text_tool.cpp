/*
 * Runs the text tool as four press steps keyed by mode: the font menu, the size menu with an input
 * box for the text, the colour chooser, then placing or saving. Each step reads the text record,
 * changes its own field and writes the record back, so later steps and the saved large picture see
 * what earlier ones chose. The font step starts a fresh record, which clears any earlier text,
 * size, colour and place.
 */
#include "tools/text_tool.h"

#include "draw/free_text.h"
#include "draw/palette.h"
#include "draw/selection_menu.h"
#include "draw/snapshots.h"
#include "files/messages.h"
#include "files/text_record.h"
#include "tools/large_picture.h"
#include "tools/picture_paths.h"
#include "tools/tool_steps.h"

namespace cc {
namespace {

// The placing status of this tool names it with "かく" in kana, its own wording.
const QString kPlacingTitle = QStringLiteral("文字をかく");

Mode pickFont(Studio& studio, QPointF press) {
  // The entry's string becomes the font name; its index is not used.
  return menuStep(studio, press, Mode::TextSizeAndText, [&](std::int16_t, const QString& font) {
    TextSettings t;  // a fresh record: no text, size, colour or place yet
    t.font = font;
    writeTextSettings(studio, t);
    showSizeMenu(studio);
  });
}

Mode pickSizeAndText(Studio& studio, QPointF press) {
  return menuStep(studio, press, Mode::TextColour, [&](std::int16_t size, const QString&) {
    TextSettings t = readTextSettings(studio);
    t.sizeStep = size;
    // The index of the picked entry is stored as the size step, and the same number is shown in
    // both prompts that follow.
    const QString digits = QString::number(t.sizeStep);
    // There is no cancel: an empty or cancelled answer asks again.
    const QString prompt =
        QStringLiteral("表示文字 を指定下さい。 (  大きさ=") + digits + QStringLiteral("  )");
    // The loop ends only on a non-empty answer, so the record is never written with empty text.
    do {
      t.text = studio.dialogs.input(prompt, QStringLiteral("表示文字"));
    } while (t.text.isEmpty());
    writeTextSettings(studio, t);
    showColourChooser(studio, QStringLiteral("文字の色を指定。 ( 大きさ＝") + digits +
                                  QStringLiteral(")  [ 文字列＝") + t.text + QStringLiteral(" ]"));
  });
}

Mode pickColour(Studio& studio, QPointF press) {
  return colourStep(studio, press, Mode::TextPlace, [&](ColourValue colour) {
    TextSettings t = readTextSettings(studio);
    t.colour = colour;
    writeTextSettings(studio, t);
    // Restoring the background snapshot takes the chooser off the canvas before the placing status
    // is drawn.
    showNotice(studio.dialogs, restoreBackgroundSnapshot(studio));
    showPlacingStatus(studio, kPlacingTitle);
  });
}

// The saved picture again at another size: the background and the text as recorded.
Composition textComposition(Studio& studio, const TextSettings& t) {
  // The lambda holds its own copy of t, so the large picture draws the text as the record stood
  // when the composition was made, at the scale it is given.
  return {backgroundPath(studio), [t](Canvas& canvas, const OutputScale& scale) {
            drawFreeText(canvas, t.text, t.left, t.top, t.font, t.sizeStep, t.colour, scale);
          }};
}

Mode place(Studio& studio, QPointF press) {
  TextSettings t = readTextSettings(studio);
  return placeTextOrSave(
      studio, press, {t.left, t.top},
      [&](CanvasPoint at) {
        // The place is written only by the second function, which placeOrSave calls for presses
        // off the save cell.
        drawFreeText(studio.canvas, t.text, at.x, at.y, t.font, t.sizeStep, t.colour);
      },
      [&](CanvasPoint at) {
        t.left = at.x;
        t.top = at.y;
        writeTextSettings(studio, t);
      },
      kPlacingTitle, [&] { return largePictureOf(studio, textComposition(studio, t)); });
}

}  // namespace

void textToolFirstStep(Studio& studio) {
  startWithFontMenu(studio, QStringLiteral("ゴシック,明朝,TT -仙草M,DFまるもじ体W3,ＤＨＰ行書体"),
                    QStringLiteral("フォントを指定　　｛ゴシック　明朝　は無難｝ "
                                   "(システムに存在するフォントのみ利用可能)"));
}

Mode textToolPress(Studio& studio, QPointF press) {
  return runStep({{Mode::TextFont, pickFont},
                  {Mode::TextSizeAndText, pickSizeAndText},
                  {Mode::TextColour, pickColour},
                  {Mode::TextPlace, place}},
                 studio, press);
}

}  // namespace cc
