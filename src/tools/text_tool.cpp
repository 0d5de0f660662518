#include "tools/text_tool.h"

#include "draw/palette.h"
#include "draw/selection_menu.h"
#include "draw/snapshots.h"
#include "files/numbered_save.h"
#include "files/text_record.h"
#include "tools/tool_steps.h"

namespace cc {
namespace {

const QString kTitle = QStringLiteral("文字を書く");

// The status menu of the placing step: no entries, only prompt and title (whose "かく" in
// kana is the tool's own wording).
void showPlacingStatus(Studio& studio) {
  drawSaveCell(studio);
  SELA_MENU(studio, QString(), QStringLiteral("表示位置（左上:保存）"),
            QStringLiteral("文字をかく"), 0, 0);
}

void start(Studio& studio, std::int16_t& ISHI) {
  if (!startOnBackground(studio)) return;
  SELA_MENU(studio, QStringLiteral("ゴシック,明朝,TT -仙草M,DFまるもじ体W3,ＤＨＰ行書体"),
            QStringLiteral("フォントを指定　　｛ゴシック　明朝　は無難｝ "
                           "(システムに存在するフォントのみ利用可能)"),
            kTitle, 16, 1);
  ISHI = 51;
}

void pickFont(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  std::int16_t picked = -1;
  QString font;
  SELA_PICK(studio, X, Y, picked, font);
  if (picked == -1) return;
  TextSettings t;
  t.SFO = font;
  F_MOJI_VAL(studio, 2, t);
  SELA_MENU(studio, NUM_LIST(1, 32, 1), QStringLiteral("文字の大きさを指定"), kTitle, 8, 2);
  ISHI = 52;
}

void pickSizeAndText(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  std::int16_t picked = -1;
  QString entry;
  SELA_PICK(studio, X, Y, picked, entry);
  if (picked == -1) return;
  TextSettings t;
  F_MOJI_VAL(studio, 1, t);
  t.IRXY = picked;
  const QString size = QString::number(t.IRXY);
  // There is no cancel: an empty or cancelled answer asks again.
  const QString prompt =
      QStringLiteral("表示文字 を指定下さい。 (  大きさ=") + size + QStringLiteral("  )");
  do {
    t.SMOJI = studio.dialogs.input(prompt, QStringLiteral("表示文字"));
  } while (t.SMOJI.isEmpty());
  F_MOJI_VAL(studio, 2, t);
  ColourValue unused = kNoColour;
  COLOR_CHOOSER(studio, 0,
                QStringLiteral("文字の色を指定。 ( 大きさ＝") + size +
                    QStringLiteral(")  [ 文字列＝") + t.SMOJI + QStringLiteral(" ]"),
                X, Y, unused);
  ISHI = 53;
}

void pickColour(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  ColourValue colour = kNoColour;
  COLOR_CHOOSER(studio, 1, QString(), X, Y, colour);
  if (colour == kNoColour) return;
  TextSettings t;
  F_MOJI_VAL(studio, 1, t);
  t.LC = colour;
  F_MOJI_VAL(studio, 2, t);
  FIXEDTMP(studio, 1);
  showPlacingStatus(studio);
  ISHI = 54;
}

void place(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  TextSettings t;
  F_MOJI_VAL(studio, 1, t);
  // Every placement starts from the background alone, so the last one is the only one.
  FIXEDTMP(studio, 1);
  if (!onCornerCell(X, Y)) {
    MOJI_DRAW(studio, t.SMOJI, X, Y, t.SFO, t.IRXY, t.LC);
    t.XS = X;
    t.YS = Y;
    F_MOJI_VAL(studio, 2, t);
    showPlacingStatus(studio);
    return;
  }
  MOJI_DRAW(studio, t.SMOJI, t.XS, t.YS, t.SFO, t.IRXY, t.LC);
  if (!BMPSAVEAUTO(studio)) {
    // Not saved (the user has been told): placing goes on, ready to save again.
    showPlacingStatus(studio);
    return;
  }
  FIXEDTMP(studio, 3);
  SELA_DSP_DEL(studio);
  ISHI = 10;
}

}  // namespace

void F_MOJI(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  switch (ISHI) {
    case 10:
      start(studio, ISHI);
      break;
    case 51:
      pickFont(studio, X, Y, ISHI);
      break;
    case 52:
      pickSizeAndText(studio, X, Y, ISHI);
      break;
    case 53:
      pickColour(studio, X, Y, ISHI);
      break;
    case 54:
      place(studio, X, Y, ISHI);
      break;
    default:
      break;
  }
}

void MOJI_DRAW(Studio& studio, const QString& SMOJI, float XS, float YS, const QString& SFO,
               std::int16_t IRXY, ColourValue LC) {
  FontState& font = studio.canvas.font();
  font.name = SFO;
  font.size = IRXY * 12.0;
  font.colour = LC;
  studio.canvas.printText(SMOJI, XS, YS);
  font.name = QStringLiteral("ＭＳ Ｐゴシック");
}

}  // namespace cc
