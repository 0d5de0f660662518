#include "tools/button_text_tool.h"

#include <algorithm>

#include "calendar/bevel_box.h"
#include "draw/palette.h"
#include "draw/selection_menu.h"
#include "draw/snapshots.h"
#include "files/button_record.h"
#include "files/file_ops.h"
#include "files/numbered_save.h"
#include "files/text_split.h"
#include "platform/bmp_file.h"
#include "tools/text_tool.h"
#include "tools/tool_steps.h"

namespace cc {
namespace {

const QString kTitle = QStringLiteral("文字を書く");
const QString kProbeFile = QStringLiteral("TMP\\GUDANITMP.BMP");

ButtonSettings record(Studio& studio) {
  ButtonSettings b;
  F_BUMO_VAL(studio, 1, b);
  return b;
}

// The number a menu entry shows ("12" -> 12).
std::int16_t entryNumber(const QString& entry) {
  return static_cast<std::int16_t>(LEADING_NUMBER(entry));
}

// The chooser caption: what to choose, the size and the button text.
QString chooserCaption(const QString& what, const QString& sizeLead, const ButtonSettings& b) {
  return what + sizeLead + QString::number(b.IRXY) + QStringLiteral(")  [ 文字列＝") + b.SMOJI +
         QStringLiteral(" ]");
}

void showChooser(Studio& studio, const QString& caption) {
  ColourValue unused = kNoColour;
  COLOR_CHOOSER(studio, 0, caption, 0, 0, unused);
}

void showPlacingStatus(Studio& studio) {
  drawSaveCell(studio);
  SELA_MENU(studio, QString(), QStringLiteral("表示位置（左上:保存）"), kTitle, 0, 0);
}

// The entry picked by the press, or false with the step unchanged.
bool picked(Studio& studio, float X, float Y, std::int16_t& index, QString& entry) {
  SELA_PICK(studio, X, Y, index, entry);
  return index != -1;
}

void start(Studio& studio, std::int16_t& ISHI) {
  if (!startOnBackground(studio)) return;
  SELA_MENU(studio,
            QStringLiteral("ＭＳ Ｐゴシック,ＭＳ 明朝,TT-仙草M,ＤＦまるもじ体W3,ＤＨＰ行書体,"
                           "ＤＦＰブラッシュＲＤW12"),
            QStringLiteral("フォントを指定　　｛[ＭＳ Ｐゴシック]　[ＭＳ 明朝]　は無難｝ "
                           "(システムに存在するフォントのみ利用可能)"),
            kTitle, 16, 1);
  ISHI = 61;
}

void pickFont(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  std::int16_t index;
  QString font;
  if (!picked(studio, X, Y, index, font)) return;
  ButtonSettings b;
  b.SFO = font;
  F_BUMO_VAL(studio, 2, b);
  SELA_MENU(studio, NUM_LIST(1, 32, 1), QStringLiteral("文字の大きさを指定"), kTitle, 8, 2);
  ISHI = 62;
}

void pickSizeAndText(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  std::int16_t index;
  QString entry;
  if (!picked(studio, X, Y, index, entry)) return;
  ButtonSettings b = record(studio);
  b.IRXY = entryNumber(entry);
  // Asked once: an empty or cancelled answer takes the last text ("SAMPLE" at first).
  QString text = studio.dialogs.input(
      QStringLiteral("表示ボタン文字 を指定下さい。 (ヌル：前回値)  (  大きさ=") +
          QString::number(b.IRXY) + QStringLiteral("  )"),
      QStringLiteral("表示ボタン文字"));
  if (text.isEmpty()) F_BUMO_STR_VAL(studio, 1, text);
  F_BUMO_STR_VAL(studio, 2, text);
  b.SMOJI = text;
  F_BUMO_VAL(studio, 2, b);
  FIXEDTMP(studio, 1);
  SELA_MENU(studio, NUM_LIST(0, 80, 4),
            QStringLiteral("枠幅を指定     (0:文字のみ表示　　＜ボタンは表示されない＞　　)"),
            kTitle, 8, 2);
  ISHI = 63;
}

void pickFrameWidth(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  std::int16_t index;
  QString entry;
  if (!picked(studio, X, Y, index, entry)) return;
  ButtonSettings b = record(studio);
  b.IW = entryNumber(entry);
  F_BUMO_VAL(studio, 2, b);
  SELA_MENU(studio, QStringLiteral("→,↓"), QStringLiteral("背景（後ろ）の塗り方向"), kTitle, 16, 2);
  ISHI = 64;
}

void pickDirection(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  std::int16_t index;
  QString entry;
  if (!picked(studio, X, Y, index, entry)) return;
  ButtonSettings b = record(studio);
  b.JSHI = static_cast<std::int16_t>(index - 1);
  F_BUMO_VAL(studio, 2, b);
  showChooser(studio,
              chooserCaption(QStringLiteral("文字色を指定。"), QStringLiteral("  ( 大きさ＝"), b));
  ISHI = 65;
}

// Steps 65..67: one colour each into the field; the next caption, or none after the last.
void pickColour(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  ColourValue colour = kNoColour;
  COLOR_CHOOSER(studio, 1, QString(), X, Y, colour);
  if (colour == kNoColour) return;
  ButtonSettings b = record(studio);
  const QString sizeLead = QStringLiteral(" ( 大きさ＝");
  if (ISHI == 65) {
    b.LC = colour;
    F_BUMO_VAL(studio, 2, b);
    showChooser(studio, chooserCaption(QStringLiteral("開始色（背景）を指定。"), sizeLead, b));
    ISHI = 66;
  } else if (ISHI == 66) {
    b.LS = colour;
    F_BUMO_VAL(studio, 2, b);
    showChooser(studio, chooserCaption(QStringLiteral("背景の終了色を指定。"), sizeLead, b));
    ISHI = 67;
  } else {
    b.LF = colour;
    F_BUMO_VAL(studio, 2, b);
    FIXEDTMP(studio, 1);
    showPlacingStatus(studio);
    ISHI = 68;
  }
}

void place(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  ButtonSettings b = record(studio);
  FIXEDTMP(studio, 1);
  if (onCornerCell(X, Y)) {
    BUMO_DRAW(studio, b.SMOJI, b.XS, b.YS, b.SFO, b.IRXY, b.IW, b.LC, b.LS, b.LF, b.JSHI);
    if (!BMPSAVEAUTO(studio)) {
      // Not saved (the user has been told): placing goes on, ready to save again.
      showPlacingStatus(studio);
      return;
    }
    FIXEDTMP(studio, 3);
    SELA_DSP_DEL(studio);
    ISHI = 10;
    return;
  }
  BUMO_DRAW(studio, b.SMOJI, X, Y, b.SFO, b.IRXY, b.IW, b.LC, b.LS, b.LF, b.JSHI);
  b.XS = X;
  b.YS = Y;
  F_BUMO_VAL(studio, 2, b);
  showPlacingStatus(studio);
}

}  // namespace

void F_BUMO(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  switch (ISHI) {
    case 10:
      start(studio, ISHI);
      break;
    case 61:
      pickFont(studio, X, Y, ISHI);
      break;
    case 62:
      pickSizeAndText(studio, X, Y, ISHI);
      break;
    case 63:
      pickFrameWidth(studio, X, Y, ISHI);
      break;
    case 64:
      pickDirection(studio, X, Y, ISHI);
      break;
    case 65:
    case 66:
    case 67:
      pickColour(studio, X, Y, ISHI);
      break;
    case 68:
      place(studio, X, Y, ISHI);
      break;
    default:
      break;
  }
}

float rightmostWhite(const Canvas& canvas, float XS, float YS, qint64 width, qint64 height) {
  // Columns XS + k and rows YS + j are the pixels pixelOf(XS) + k and pixelOf(YS) + j; scan
  // only the part on the canvas, a scanline at a time.
  const int left = pixelOf(XS), top = pixelOf(YS);
  const int x1 = std::max(left, 0);
  const int x2 = static_cast<int>(std::min<qint64>(left + width, Canvas::kWidth - 1));
  const int y1 = std::max(top, 0);
  const int y2 = static_cast<int>(std::min<qint64>(top + height, Canvas::kHeight - 1));
  const QRgb white = toQRgb(QB_COLOR(15));
  int found = -1;
  for (int y = y1; y <= y2; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(canvas.image().constScanLine(y));
    for (int x = x2; x > found && x >= x1; --x)
      if (row[x] == white) {
        found = x;
        break;
      }
  }
  return found < 0 ? XS - 1 : XS + static_cast<float>(found - left);
}

void BUMO_DRAW(Studio& studio, const QString& SMOJI, float XS, float YS, const QString& SFO,
               std::int16_t IRXY, std::int16_t IW, ColourValue LC, ColourValue LS, ColourValue LF,
               std::int16_t JSHI) {
  Canvas& canvas = studio.canvas;
  // The probe file stands for the canvas while the text is measured; the measuring itself
  // runs on the canvas and a copy in memory puts it back, which is what reading the file
  // back would give.
  BAIGAZO_N(studio, 2, kProbeFile);
  const QImage kept = canvas.image().copy();
  const int n = static_cast<int>(SMOJI.toUcs4().size());
  const qint64 width = (qint64(n) * 16 + 16) * IRXY, height = qint64(IRXY) * 16;
  canvas.fillBox(XS, YS, double(XS) + width, double(YS) + height, QB_COLOR(1));
  MOJI_DRAW(studio, SMOJI, XS, YS, SFO, IRXY, QB_COLOR(15));
  const float XR = rightmostWhite(canvas, XS, YS, width, height);
  canvas.setPicture(kept);
  FILE_DELETE(studio.dir, kProbeFile);

  const float W = IW * 4 + (XR - XS + 1), H = IW * 4 + IRXY * 16;
  BEVEL_NIJIBOX(studio, IW, JSHI, XS, YS, XS + W, YS + H, LS, LF);
  MOJI_DRAW(studio, SMOJI, XS + 2 * IW, YS + 2 * IW, SFO, IRXY, LC);
}

}  // namespace cc
