/*
 * The button-text tool's steps. runStep sends each press to the step of the current mode; each
 * step reads the button record, sets one or two fields, writes it back, shows the next menu or
 * chooser and returns the next mode. The record is the only state the steps share, and it is
 * filled in the order of the modes: font, size and text, frame width, fill direction, text colour,
 * start colour, end colour, place. pickFont starts a fresh record, so nothing from an earlier
 * button carries over. place draws the button at each press, records its top-left and can save a
 * larger picture rebuilt from the record.
 */
#include "tools/button_text_tool.h"

#include "calendar/bevel_box.h"
#include "draw/button.h"
#include "draw/palette.h"
#include "draw/selection_menu.h"
#include "draw/snapshots.h"
#include "files/button_record.h"
#include "files/file_ops.h"
#include "files/messages.h"
#include "files/text_split.h"
#include "platform/bmp_file.h"
#include "tools/large_picture.h"
#include "tools/picture_paths.h"
#include "tools/tool_steps.h"

namespace cc {
namespace {

// The working-folder path of the probe file, with "\" between folders like the records' paths.
const QString kProbeFile = QStringLiteral("TMP\\GUDANITMP.BMP");

// The number a menu entry shows ("12" -> 12).
std::int16_t entryNumber(const QString& entry) {
  return static_cast<std::int16_t>(leadingNumber(entry));
}

// The chooser caption: what to choose, the size and the button text.
QString chooserCaption(const QString& what, const QString& sizeLead, const ButtonSettings& b) {
  // For example, what "文字色を指定。", sizeLead "  ( 大きさ＝", sizeStep 3 and text "SAMPLE" give "文字色を指定。
  // ( 大きさ＝3)  [ 文字列＝SAMPLE ]".
  return what + sizeLead + QString::number(b.sizeStep) + QStringLiteral(")  [ 文字列＝") + b.text +
         QStringLiteral(" ]");
}

// The record read, one field changed by `change`, written back.
template <class Change>
ButtonSettings changeRecord(Studio& studio, Change change) {
  // The changed record is returned so a caller can build the next caption from it without reading
  // the file again.
  ButtonSettings b = readButtonSettings(studio);
  change(b);
  writeButtonSettings(studio, b);
  return b;
}

Mode pickFont(Studio& studio, QPointF press) {
  // The menu index is not used; the entry's text is the font name.
  return menuStep(studio, press, Mode::ButtonSizeAndText, [&](std::int16_t, const QString& font) {
    ButtonSettings b;  // a fresh record: every number 0
    b.font = font;
    writeButtonSettings(studio, b);
    showSizeMenu(studio);
  });
}

Mode pickSizeAndText(Studio& studio, QPointF press) {
  // Size and text are one step: the size comes from the menu entry, then the text is asked at
  // once.
  return menuStep(studio, press, Mode::ButtonFrame, [&](std::int16_t, const QString& entry) {
    ButtonSettings b = readButtonSettings(studio);
    b.sizeStep = entryNumber(entry);
    // Asked once: an empty or cancelled answer takes the last text ("SAMPLE" at first).
    QString text = studio.dialogs.input(
        QStringLiteral("表示ボタン文字 を指定下さい。 (ヌル：前回値)  (  大きさ=") +
            QString::number(b.sizeStep) + QStringLiteral("  )"),
        QStringLiteral("表示ボタン文字"));
    if (text.isEmpty()) text = readLastButtonText(studio);
    // Stored even when it was taken from the last text, so the next empty answer gives it again.
    writeLastButtonText(studio, text);
    b.text = text;
    writeButtonSettings(studio, b);
    // The menu is taken off by putting the background snapshot back, and showNotice reports how
    // that went. Then the frame-width menu is shown; by its caption, 0 draws the text alone with
    // no button.
    showNotice(studio.dialogs, restoreBackgroundSnapshot(studio));
    showSelectionMenu(
        studio, numberList(0, 80, 4),
        QStringLiteral("枠幅を指定     (0:文字のみ表示　　＜ボタンは表示されない＞　　)"),
        kTextToolTitle, 8, 2);
  });
}

Mode pickFrameWidth(Studio& studio, QPointF press) {
  return menuStep(studio, press, Mode::ButtonDirection, [&](std::int16_t, const QString& entry) {
    changeRecord(studio, [&](ButtonSettings& b) { b.frameWidth = entryNumber(entry); });
    showSelectionMenu(studio, QStringLiteral("→,↓"), QStringLiteral("背景（後ろ）の塗り方向"),
                      kTextToolTitle, 16, 2);
  });
}

Mode pickDirection(Studio& studio, QPointF press) {
  return menuStep(studio, press, Mode::ButtonTextColour, [&](std::int16_t index, const QString&) {
    // The fill direction stored is the entry's index less one.
    const ButtonSettings b = changeRecord(
        studio, [&](ButtonSettings& b) { b.fillDirection = static_cast<std::int16_t>(index - 1); });
    showColourChooser(studio, chooserCaption(QStringLiteral("文字色を指定。"),
                                             QStringLiteral("  ( 大きさ＝"), b));
  });
}

// The size lead of both fill-colour captions; the text-colour caption uses one with two leading
// spaces.
const QString kFillSizeLead = QStringLiteral(" ( 大きさ＝");

Mode pickTextColour(Studio& studio, QPointF press) {
  return colourStep(studio, press, Mode::ButtonStartColour, [&](ColourValue colour) {
    const ButtonSettings b = changeRecord(studio, [&](ButtonSettings& b) { b.colour = colour; });
    showColourChooser(studio,
                      chooserCaption(QStringLiteral("開始色（背景）を指定。"), kFillSizeLead, b));
  });
}

Mode pickStartColour(Studio& studio, QPointF press) {
  return colourStep(studio, press, Mode::ButtonEndColour, [&](ColourValue colour) {
    const ButtonSettings b =
        changeRecord(studio, [&](ButtonSettings& b) { b.startColour = colour; });
    showColourChooser(studio,
                      chooserCaption(QStringLiteral("背景の終了色を指定。"), kFillSizeLead, b));
  });
}

Mode pickEndColour(Studio& studio, QPointF press) {
  return colourStep(studio, press, Mode::ButtonPlace, [&](ColourValue colour) {
    changeRecord(studio, [&](ButtonSettings& b) { b.endColour = colour; });
    // After the last colour the menu is cleared and the placing status is shown for the
    // ButtonPlace mode.
    showNotice(studio.dialogs, restoreBackgroundSnapshot(studio));
    showPlacingStatus(studio, kTextToolTitle);
  });
}

// The saved picture again at another size: the background and the button as recorded.
Composition buttonComposition(Studio& studio, const ButtonSettings& b) {
  // The lambda copies b, so the composition draws the record as it was when the composition was
  // built.
  return {backgroundPath(studio), [b](Canvas& canvas, const OutputScale& scale) {
            drawButton(canvas, b.text, b.left, b.top, b.font, b.sizeStep, b.frameWidth, b.colour,
                       b.startColour, b.endColour, b.fillDirection, scale);
          }};
}

Mode place(Studio& studio, QPointF press) {
  // b is read once per press. The record callback changes this copy and writes it, and the
  // composition is built from b only when the large-picture callback runs.
  ButtonSettings b = readButtonSettings(studio);
  return placeTextOrSave(
      studio, press, {b.left, b.top},
      [&](CanvasPoint at) {
        showButton(studio, b.text, at.x, at.y, b.font, b.sizeStep, b.frameWidth, b.colour,
                   b.startColour, b.endColour, b.fillDirection);
      },
      [&](CanvasPoint at) {
        b.left = at.x;
        b.top = at.y;
        writeButtonSettings(studio, b);
      },
      kTextToolTitle, [&] { return largePictureOf(studio, buttonComposition(studio, b)); });
}

}  // namespace

void buttonToolFirstStep(Studio& studio) {
  // The comma-separated fonts are the menu's entries.
  startWithFontMenu(
      studio,
      QStringLiteral("ＭＳ Ｐゴシック,ＭＳ 明朝,TT-仙草M,ＤＦまるもじ体W3,ＤＨＰ行書体,"
                     "ＤＦＰブラッシュＲＤW12"),
      QStringLiteral("フォントを指定　　｛[ＭＳ Ｐゴシック]　[ＭＳ 明朝]　は無難｝ "
                     "(システムに存在するフォントのみ利用可能)"));
}

Mode buttonToolPress(Studio& studio, QPointF press) {
  // Each of the tool's modes maps to its step; runStep picks the one of the current mode.
  return runStep({{Mode::ButtonFont, pickFont},
                  {Mode::ButtonSizeAndText, pickSizeAndText},
                  {Mode::ButtonFrame, pickFrameWidth},
                  {Mode::ButtonDirection, pickDirection},
                  {Mode::ButtonTextColour, pickTextColour},
                  {Mode::ButtonStartColour, pickStartColour},
                  {Mode::ButtonEndColour, pickEndColour},
                  {Mode::ButtonPlace, place}},
                 studio, press);
}

void showButton(Studio& studio, const QString& text, float left, float top, const QString& font,
                std::int16_t sizeStep, std::int16_t frameWidth, ColourValue colour,
                ColourValue startColour, ColourValue endColour, std::int16_t fillDirection) {
  // The fill direction is checked only when a frame is drawn; with frame width 0 only the text is
  // drawn, so any direction passes.
  if (frameWidth > 0)
    if (const Outcome direction = checkFillDirection(fillDirection, startColour, endColour);
        !direction.ok())
      fatalStop(studio.dialogs, direction.message);
  // The probe file stands for the canvas while the text is measured; the measuring itself
  // runs on the canvas and a copy in memory puts it back, which is what reading the file
  // back would give.
  saveSnapshot(studio, kProbeFile);
  drawButton(studio.canvas, text, left, top, font, sizeStep, frameWidth, colour, startColour,
             endColour, fillDirection);
  // The probe file is removed once the button is drawn, so it does not outlive one call.
  deleteWorkFile(studio.dir, kProbeFile);
}

}  // namespace cc
