#include "tools/button_text_tool.h"

#include <algorithm>
#include <cmath>

#include "calendar/bevel_box.h"
#include "draw/palette.h"
#include "draw/selection_menu.h"
#include "draw/snapshots.h"
#include "files/button_record.h"
#include "files/file_ops.h"
#include "files/numbered_save.h"
#include "files/picture_records.h"
#include "files/text_split.h"
#include "platform/bmp_file.h"
#include "platform/operations.h"
#include "tools/large_picture.h"
#include "tools/text_tool.h"
#include "tools/tool_steps.h"

namespace cc {
namespace {

const QString kProbeFile = QStringLiteral("TMP\\GUDANITMP.BMP");

ButtonSettings record(Studio& studio) {
  ButtonSettings b;
  F_BUMO_VAL(studio, kRead, b);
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

// The record read, one field changed by `change`, written back.
template <class Change>
ButtonSettings changeRecord(Studio& studio, Change change) {
  ButtonSettings b = record(studio);
  change(b);
  F_BUMO_VAL(studio, kWrite, b);
  return b;
}

void start(Studio& studio, float, float, std::int16_t& ISHI) {
  startWithFontMenu(
      studio, ISHI, kModeButtonFont,
      QStringLiteral("ＭＳ Ｐゴシック,ＭＳ 明朝,TT-仙草M,ＤＦまるもじ体W3,ＤＨＰ行書体,"
                     "ＤＦＰブラッシュＲＤW12"),
      QStringLiteral("フォントを指定　　｛[ＭＳ Ｐゴシック]　[ＭＳ 明朝]　は無難｝ "
                     "(システムに存在するフォントのみ利用可能)"));
}

void pickFont(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  menuStep(studio, X, Y, ISHI, kModeButtonSizeAndText, [&](std::int16_t, const QString& font) {
    ButtonSettings b;  // a fresh record: every number 0
    b.SFO = font;
    F_BUMO_VAL(studio, kWrite, b);
    showSizeMenu(studio);
  });
}

void pickSizeAndText(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  menuStep(studio, X, Y, ISHI, kModeButtonFrame, [&](std::int16_t, const QString& entry) {
    ButtonSettings b = record(studio);
    b.IRXY = entryNumber(entry);
    // Asked once: an empty or cancelled answer takes the last text ("SAMPLE" at first).
    QString text = studio.dialogs.input(
        QStringLiteral("表示ボタン文字 を指定下さい。 (ヌル：前回値)  (  大きさ=") +
            QString::number(b.IRXY) + QStringLiteral("  )"),
        QStringLiteral("表示ボタン文字"));
    if (text.isEmpty()) F_BUMO_STR_VAL(studio, kRead, text);
    F_BUMO_STR_VAL(studio, kWrite, text);
    b.SMOJI = text;
    F_BUMO_VAL(studio, kWrite, b);
    FIXEDTMP(studio, kRestore);
    SELA_MENU(studio, NUM_LIST(0, 80, 4),
              QStringLiteral("枠幅を指定     (0:文字のみ表示　　＜ボタンは表示されない＞　　)"),
              kTextToolTitle, 8, 2);
  });
}

void pickFrameWidth(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  menuStep(studio, X, Y, ISHI, kModeButtonDirection, [&](std::int16_t, const QString& entry) {
    changeRecord(studio, [&](ButtonSettings& b) { b.IW = entryNumber(entry); });
    SELA_MENU(studio, QStringLiteral("→,↓"), QStringLiteral("背景（後ろ）の塗り方向"),
              kTextToolTitle, 16, 2);
  });
}

void pickDirection(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  menuStep(studio, X, Y, ISHI, kModeButtonTextColour, [&](std::int16_t index, const QString&) {
    const ButtonSettings b = changeRecord(
        studio, [&](ButtonSettings& b) { b.JSHI = static_cast<std::int16_t>(index - 1); });
    showChooser(studio, chooserCaption(QStringLiteral("文字色を指定。"),
                                       QStringLiteral("  ( 大きさ＝"), b));
  });
}

const QString kFillSizeLead = QStringLiteral(" ( 大きさ＝");

void pickTextColour(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  colourStep(studio, X, Y, ISHI, kModeButtonStartColour, [&](ColourValue colour) {
    const ButtonSettings b = changeRecord(studio, [&](ButtonSettings& b) { b.LC = colour; });
    showChooser(studio, chooserCaption(QStringLiteral("開始色（背景）を指定。"), kFillSizeLead, b));
  });
}

void pickStartColour(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  colourStep(studio, X, Y, ISHI, kModeButtonEndColour, [&](ColourValue colour) {
    const ButtonSettings b = changeRecord(studio, [&](ButtonSettings& b) { b.LS = colour; });
    showChooser(studio, chooserCaption(QStringLiteral("背景の終了色を指定。"), kFillSizeLead, b));
  });
}

void pickEndColour(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  colourStep(studio, X, Y, ISHI, kModeButtonPlace, [&](ColourValue colour) {
    changeRecord(studio, [&](ButtonSettings& b) { b.LF = colour; });
    FIXEDTMP(studio, kRestore);
    showPlacingStatus(studio, kTextToolTitle);
  });
}

// The saved picture again at another size: the background and the button as recorded.
Composition buttonComposition(Studio& studio, const ButtonSettings& b) {
  Composition c;
  VALK_10_GA(studio, kRead, c.background);
  c.element = [b](Studio&, Canvas& canvas, const OutputScale& scale) {
    drawButton(canvas, b.SMOJI, b.XS, b.YS, b.SFO, b.IRXY, b.IW, b.LC, b.LS, b.LF, b.JSHI, scale);
  };
  return c;
}

void place(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  ButtonSettings b = record(studio);
  placeTextOrSave(
      studio, X, Y, ISHI, {b.XS, b.YS},
      [&](CanvasPoint at) {
        BUMO_DRAW(studio, b.SMOJI, at.x, at.y, b.SFO, b.IRXY, b.IW, b.LC, b.LS, b.LF, b.JSHI);
      },
      [&](CanvasPoint at) {
        b.XS = at.x;
        b.YS = at.y;
        F_BUMO_VAL(studio, kWrite, b);
      },
      kTextToolTitle, [&] { return largePictureOf(studio, buttonComposition(studio, b)); });
}

}  // namespace

void F_BUMO(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  runStep({{kModeIdle, start},
           {kModeButtonFont, pickFont},
           {kModeButtonSizeAndText, pickSizeAndText},
           {kModeButtonFrame, pickFrameWidth},
           {kModeButtonDirection, pickDirection},
           {kModeButtonTextColour, pickTextColour},
           {kModeButtonStartColour, pickStartColour},
           {kModeButtonEndColour, pickEndColour},
           {kModeButtonPlace, place}},
          studio, X, Y, ISHI);
}

float rightmostWhite(const Canvas& canvas, float XS, float YS, qint64 width, qint64 height) {
  // Columns XS + k and rows YS + j are the pixels pixelOf(XS) + k and pixelOf(YS) + j; scan
  // only the part on the canvas, a scanline at a time.
  const int left = pixelOf(XS), top = pixelOf(YS);
  const int x1 = std::max(left, 0);
  const int x2 = static_cast<int>(std::min<qint64>(left + width, canvas.width() - 1));
  const int y1 = std::max(top, 0);
  const int y2 = static_cast<int>(std::min<qint64>(top + height, canvas.height() - 1));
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
  // The probe file stands for the canvas while the text is measured; the measuring itself
  // runs on the canvas and a copy in memory puts it back, which is what reading the file
  // back would give.
  if (IW > 0) requireFillDirection(studio.dialogs, JSHI, LS, LF);
  BAIGAZO_N(studio, kSave, kProbeFile);
  drawButton(studio.canvas, SMOJI, XS, YS, SFO, IRXY, IW, LC, LS, LF, JSHI, OutputScale{});
  FILE_DELETE(studio.dir, kProbeFile);
}

void drawButton(Canvas& canvas, const QString& SMOJI, float XS, float YS, const QString& SFO,
                std::int16_t IRXY, std::int16_t IW, ColourValue LC, ColourValue LS, ColourValue LF,
                std::int16_t JSHI, const OutputScale& scale) {
  const float X = static_cast<float>(scale.x(XS)), Y = static_cast<float>(scale.y(YS));
  const std::int16_t iw = static_cast<std::int16_t>(scale.width(IW));
  const double points = IRXY * 12.0 * scale.s;
  // The text white on a dark-blue probe box, its right end found, the canvas put back.
  const QImage kept = canvas.image().copy();
  const int n = static_cast<int>(SMOJI.toUcs4().size());
  const qint64 width = std::llround((qint64(n) * 16 + 16) * IRXY * scale.s),
               height = std::llround(qint64(IRXY) * 16 * scale.s);
  canvas.fillBox(X, Y, double(X) + width, double(Y) + height, QB_COLOR(1));
  printInFont(canvas, SMOJI, X, Y, SFO, points, QB_COLOR(15));
  const float XR = rightmostWhite(canvas, X, Y, width, height);
  canvas.setPicture(kept);

  const float W = iw * 4 + (XR - X + 1), H = iw * 4 + static_cast<float>(height);
  BEVEL_NIJIBOX(canvas, iw, JSHI, X, Y, X + W, Y + H, LS, LF);
  printInFont(canvas, SMOJI, X + 2 * iw, Y + 2 * iw, SFO, points, LC);
}

}  // namespace cc
