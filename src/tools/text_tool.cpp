#include "tools/text_tool.h"

#include "draw/free_text.h"
#include "draw/selection_menu.h"
#include "draw/snapshots.h"
#include "files/picture_records.h"
#include "files/text_record.h"
#include "platform/operations.h"
#include "tools/large_picture.h"
#include "tools/tool_steps.h"

namespace cc {
namespace {

// The placing status of this tool names it with "かく" in kana, its own wording.
const QString kPlacingTitle = QStringLiteral("文字をかく");

TextSettings record(Studio& studio) {
  TextSettings t;
  textRecord(studio, kRead, t);
  return t;
}

void start(Studio& studio, float, float, std::int16_t& stepMode) {
  startWithFontMenu(studio, stepMode, kModeTextFont,
                    QStringLiteral("ゴシック,明朝,TT -仙草M,DFまるもじ体W3,ＤＨＰ行書体"),
                    QStringLiteral("フォントを指定　　｛ゴシック　明朝　は無難｝ "
                                   "(システムに存在するフォントのみ利用可能)"));
}

void pickFont(Studio& studio, float x, float y, std::int16_t& stepMode) {
  menuStep(studio, x, y, stepMode, kModeTextSizeAndText, [&](std::int16_t, const QString& font) {
    TextSettings t;  // a fresh record: no text, size, colour or place yet
    t.font = font;
    textRecord(studio, kWrite, t);
    showSizeMenu(studio);
  });
}

void pickSizeAndText(Studio& studio, float x, float y, std::int16_t& stepMode) {
  menuStep(studio, x, y, stepMode, kModeTextColour, [&](std::int16_t size, const QString&) {
    TextSettings t = record(studio);
    t.sizeStep = size;
    const QString digits = QString::number(t.sizeStep);
    // There is no cancel: an empty or cancelled answer asks again.
    const QString prompt =
        QStringLiteral("表示文字 を指定下さい。 (  大きさ=") + digits + QStringLiteral("  )");
    do {
      t.text = studio.dialogs.input(prompt, QStringLiteral("表示文字"));
    } while (t.text.isEmpty());
    textRecord(studio, kWrite, t);
    showChooser(studio, QStringLiteral("文字の色を指定。 ( 大きさ＝") + digits +
                            QStringLiteral(")  [ 文字列＝") + t.text + QStringLiteral(" ]"));
  });
}

void pickColour(Studio& studio, float x, float y, std::int16_t& stepMode) {
  colourStep(studio, x, y, stepMode, kModeTextPlace, [&](ColourValue colour) {
    TextSettings t = record(studio);
    t.colour = colour;
    textRecord(studio, kWrite, t);
    backgroundSnapshot(studio, kRestore);
    showPlacingStatus(studio, kPlacingTitle);
  });
}

// The saved picture again at another size: the background and the text as recorded.
Composition textComposition(Studio& studio, const TextSettings& t) {
  Composition c;
  backgroundPathRecord(studio, kRead, c.background);
  c.element = [t](Canvas& canvas, const OutputScale& scale) {
    drawFreeText(canvas, t.text, t.left, t.top, t.font, t.sizeStep, t.colour, scale);
  };
  return c;
}

void place(Studio& studio, float x, float y, std::int16_t& stepMode) {
  TextSettings t = record(studio);
  placeTextOrSave(
      studio, x, y, stepMode, {t.left, t.top},
      [&](CanvasPoint at) {
        drawFreeText(studio.canvas, t.text, at.x, at.y, t.font, t.sizeStep, t.colour);
      },
      [&](CanvasPoint at) {
        t.left = at.x;
        t.top = at.y;
        textRecord(studio, kWrite, t);
      },
      kPlacingTitle, [&] { return largePictureOf(studio, textComposition(studio, t)); });
}

}  // namespace

void textToolPress(Studio& studio, float x, float y, std::int16_t& stepMode) {
  runStep({{kModeIdle, start},
           {kModeTextFont, pickFont},
           {kModeTextSizeAndText, pickSizeAndText},
           {kModeTextColour, pickColour},
           {kModeTextPlace, place}},
          studio, x, y, stepMode);
}

}  // namespace cc
