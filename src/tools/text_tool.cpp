#include "tools/text_tool.h"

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
  F_MOJI_VAL(studio, kRead, t);
  return t;
}

void start(Studio& studio, float, float, std::int16_t& ISHI) {
  startWithFontMenu(studio, ISHI, kModeTextFont,
                    QStringLiteral("ゴシック,明朝,TT -仙草M,DFまるもじ体W3,ＤＨＰ行書体"),
                    QStringLiteral("フォントを指定　　｛ゴシック　明朝　は無難｝ "
                                   "(システムに存在するフォントのみ利用可能)"));
}

void pickFont(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  menuStep(studio, X, Y, ISHI, kModeTextSizeAndText, [&](std::int16_t, const QString& font) {
    TextSettings t;  // a fresh record: no text, size, colour or place yet
    t.SFO = font;
    F_MOJI_VAL(studio, kWrite, t);
    showSizeMenu(studio);
  });
}

void pickSizeAndText(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  menuStep(studio, X, Y, ISHI, kModeTextColour, [&](std::int16_t size, const QString&) {
    TextSettings t = record(studio);
    t.IRXY = size;
    const QString digits = QString::number(t.IRXY);
    // There is no cancel: an empty or cancelled answer asks again.
    const QString prompt =
        QStringLiteral("表示文字 を指定下さい。 (  大きさ=") + digits + QStringLiteral("  )");
    do {
      t.SMOJI = studio.dialogs.input(prompt, QStringLiteral("表示文字"));
    } while (t.SMOJI.isEmpty());
    F_MOJI_VAL(studio, kWrite, t);
    showChooser(studio, QStringLiteral("文字の色を指定。 ( 大きさ＝") + digits +
                            QStringLiteral(")  [ 文字列＝") + t.SMOJI + QStringLiteral(" ]"));
  });
}

void pickColour(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  colourStep(studio, X, Y, ISHI, kModeTextPlace, [&](ColourValue colour) {
    TextSettings t = record(studio);
    t.LC = colour;
    F_MOJI_VAL(studio, kWrite, t);
    FIXEDTMP(studio, kRestore);
    showPlacingStatus(studio, kPlacingTitle);
  });
}

// The saved picture again at another size: the background and the text as recorded.
Composition textComposition(Studio& studio, const TextSettings& t) {
  Composition c;
  VALK_10_GA(studio, kRead, c.background);
  c.element = [t](Studio&, Canvas& canvas, const OutputScale& scale) {
    MOJI_DRAW(canvas, t.SMOJI, t.XS, t.YS, t.SFO, t.IRXY, t.LC, scale);
  };
  return c;
}

void place(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  TextSettings t = record(studio);
  placeTextOrSave(
      studio, X, Y, ISHI, {t.XS, t.YS},
      [&](CanvasPoint at) { MOJI_DRAW(studio.canvas, t.SMOJI, at.x, at.y, t.SFO, t.IRXY, t.LC); },
      [&](CanvasPoint at) {
        t.XS = at.x;
        t.YS = at.y;
        F_MOJI_VAL(studio, kWrite, t);
      },
      kPlacingTitle, [&] { return largePictureOf(studio, textComposition(studio, t)); });
}

}  // namespace

void F_MOJI(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  runStep({{kModeIdle, start},
           {kModeTextFont, pickFont},
           {kModeTextSizeAndText, pickSizeAndText},
           {kModeTextColour, pickColour},
           {kModeTextPlace, place}},
          studio, X, Y, ISHI);
}

void MOJI_DRAW(Canvas& canvas, const QString& SMOJI, float XS, float YS, const QString& SFO,
               std::int16_t IRXY, ColourValue LC) {
  printInFont(canvas, SMOJI, XS, YS, SFO, IRXY * 12.0, LC);
}

void MOJI_DRAW(Canvas& canvas, const QString& SMOJI, float XS, float YS, const QString& SFO,
               std::int16_t IRXY, ColourValue LC, const OutputScale& scale) {
  printInFont(canvas, SMOJI, scale.x(XS), scale.y(YS), SFO, IRXY * 12.0 * scale.s, LC);
}

void printInFont(Canvas& canvas, const QString& text, double x, double y, const QString& SFO,
                 double points, ColourValue LC) {
  FontState& font = canvas.font();
  font.name = SFO;
  font.size = points;
  font.colour = LC;
  canvas.printText(text, x, y);
  font.name = kStandardFace;
}

}  // namespace cc
