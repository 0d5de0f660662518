#include "tools/paste_tool.h"

#include <cmath>

#include "calendar/bevel_box.h"
#include "draw/menu_grid.h"
#include "draw/panel_layout.h"
#include "draw/selection_menu.h"
#include "draw/snapshots.h"
#include "files/numbered_save.h"
#include "files/paste_record.h"
#include "files/picture_records.h"
#include "files/text_split.h"
#include "platform/operations.h"
#include "tools/large_picture.h"
#include "tools/tool_steps.h"

namespace cc {
namespace {

const QString kTitle = QStringLiteral("ＢＭＰファイルの貼り付け（相似形で）");

PasteSettings record(Studio& studio) {
  PasteSettings p;
  VALK_80(studio, kRead, p);
  return p;
}

// The end cell "終", a blank red row 43 over the step menu's entries, and the status menu.
void showPositionDisplay(Studio& studio) {
  MENU_CELL(studio.canvas, QStringLiteral("終"), 1, 1, 0, 14);
  MENU_STRIP(studio.canvas, QStringLiteral(" "), kMenuRow, 15, 4);
  SELA_MENU(studio, QString(), QStringLiteral("表示位置を指定して下さい。(左上:終了)"), kTitle, 0,
            0);
}

// The saved picture again at another size: the background and the pasted picture in its
// frame as recorded.
Composition pasteComposition(Studio& studio) {
  Composition c;
  VALK_10_GA(studio, kRead, c.background);
  c.element = [p = record(studio)](Studio& headless, Canvas& canvas, const OutputScale& scale) {
    const float S = 10000.0f + static_cast<float>(p.IMAG) / 100.0f;
    BMP_PAINT(headless, canvas, p.SPATH, p.XS + p.IW, p.YS + p.IW, S, S, p.IFORM, p.IW, scale);
  };
  return c;
}

void stepMenu(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  std::int16_t index = -1;
  QString entry;
  SELA_PICK(studio, X, Y, index, entry);
  if (index == -1) return;
  F_BMPPA_JUN(studio, 1);
  switch (index) {
    case 1:
      showPositionDisplay(studio);
      ISHI = kModePastePlace;
      break;
    case 2:
      SELA_MENU(studio, NUM_LIST(4, 80, 4), QStringLiteral("枠幅を指定して下さい。"), kTitle, 8, 2);
      ISHI = kModePasteFrame;
      break;
    case 3:
      SELA_MENU(studio, QStringLiteral("通常,左右逆,上下逆,左右上下（両方）逆"),
                QStringLiteral("表示形態を指定して下さい。"), kTitle, 16, 2);
      ISHI = kModePasteForm;
      break;
    case 4:
      SELA_MENU(studio,
                QStringLiteral("10,20,30,40,50,60,70,80,90,100,120,140,150,160,180,200,250,300,"
                               "350,400,450,500,600,700,800,900"),
                QStringLiteral("貼り付けＢＭＰファイルの表示倍率(%)を指定して下さい。"), kTitle, 8,
                2);
      ISHI = kModePasteScale;
      break;
    default:  // "[保存]": the composition alone, saved, then the panel again
      F_BMPPA_JUN(studio, 0);
      if (!BMPSAVEAUTO(studio, largePictureOf(studio, pasteComposition(studio)))) {
        // Not saved (the user has been told): the step menu again, to save once more.
        F_BMPPA_JUN(studio, 1);
        break;
      }
      F_PO(studio, kShowPanel);
      ISHI = kModeIdle;
      break;
  }
}

void position(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  if (onCornerCell(X, Y)) {
    F_BMPPA_JUN(studio, 1);
    ISHI = kModePasteMenu;
    return;
  }
  PasteSettings p = record(studio);
  p.XS = X;
  p.YS = Y;
  VALK_80(studio, kWrite, p);
  F_BMPPA_JUN(studio, 0);
  showPositionDisplay(studio);
}

// Steps 83, 84 and 85: the frame width, the display form or the magnification.
void pickSetting(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  const std::int16_t step = ISHI;
  menuStep(studio, X, Y, ISHI, kModePasteMenu, [&](std::int16_t index, const QString& entry) {
    PasteSettings p = record(studio);
    const auto number = static_cast<std::int16_t>(LEADING_NUMBER(entry));
    if (step == kModePasteFrame)
      p.IW = number;
    else if (step == kModePasteForm)
      p.IFORM = static_cast<std::int16_t>(index - 1);
    else
      p.IMAG = number;
    VALK_80(studio, kWrite, p);
    F_BMPPA_JUN(studio, 1);
  });
}

void start(Studio& studio, float, float, std::int16_t& ISHI) {
  F_PO(studio, kHidePanel);
  F_BMPPA_JUN(studio, 1);
  ISHI = kModePasteMenu;
}

}  // namespace

void F_BMPPA(Studio& studio, float X, float Y, std::int16_t& ISHI) {
  runStep({{kModeIdle, start},
           {kModePasteMenu, stepMenu},
           {kModePastePlace, position},
           {kModePasteFrame, pickSetting},
           {kModePasteForm, pickSetting},
           {kModePasteScale, pickSetting}},
          studio, X, Y, ISHI);
}

void F_BMPPA_JUN(Studio& studio, std::int16_t IB) {
  QString background;
  VALK_10_GA(studio, kRead, background);
  PAINT_FILE(studio, background);
  const PasteSettings p = record(studio);
  // One code for both axes keeps the proportions; computed in single precision, so 10 %
  // draws at about 0.0996.
  const float S = 10000.0f + static_cast<float>(p.IMAG) / 100.0f;
  BMP_PAINT(studio, p.SPATH, p.XS + p.IW, p.YS + p.IW, S, S, p.IFORM, p.IW);
  if (IB == 1)
    SELA_MENU(studio, QStringLiteral("位置,枠幅,形態,倍率,[保存]"),
              QStringLiteral("処理を選択して下さい。"), kTitle, 16, 2);
}

void BMP_PAINT(Studio& studio, const QString& SPATH, float X, float Y, float W, float H,
               std::int16_t IFORM, std::int16_t IW) {
  BMP_PAINT(studio, studio.canvas, SPATH, X, Y, W, H, IFORM, IW, OutputScale{});
}

void BMP_PAINT(Studio& studio, Canvas& canvas, const QString& SPATH, float X, float Y, float W,
               float H, std::int16_t IFORM, std::int16_t IW, const OutputScale& scale) {
  const QString host = studio.dir.host(SPATH);
  // The picture's own size: the BMP header's width and height (a top-down picture's
  // negative height by its amount), or, for a file that is a picture of another kind, what
  // its own header says.
  const BmpSize header = BMP_SIZE(studio, SPATH);
  float PW = header.width, PH = std::fabs(header.height);
  if (const QSize natural = Pictures::naturalSize(host); natural.isValid()) {
    PW = static_cast<float>(natural.width());
    PH = static_cast<float>(natural.height());
  }
  float w = PW, h = PH;
  if (W != 0 || H != 0) {
    w = W > 10000 ? PW * (W - 10000) : W;
    h = H > 10000 ? PH * (H - 10000) : H;
  }
  if (!scale.identity()) {
    // The frame's outer corner is the place; the frame and the picture are lengths.
    const std::int16_t iw = static_cast<std::int16_t>(scale.width(IW));
    X = static_cast<float>(scale.x(X - IW)) + iw;
    Y = static_cast<float>(scale.y(Y - IW)) + iw;
    w = static_cast<float>(w * scale.s);
    h = static_cast<float>(h * scale.s);
    IW = iw;
  }
  const float right = X + w - 1, bottom = Y + h - 1;
  // Every form covers X..right x Y..bottom; a mirrored axis runs back from its far edge.
  const bool mirrorX = IFORM == 1 || IFORM == 3, mirrorY = IFORM == 2 || IFORM == 3;
  const float px = mirrorX ? right : X, py = mirrorY ? bottom : Y;
  const float pw = mirrorX ? -w : w, ph = mirrorY ? -h : h;
  // Made at the size it is painted at, unless that is far beyond the canvas, where only the
  // visible part is sampled from the whole picture.
  const QSize paintSize(std::abs(pixelOf(pw)), std::abs(pixelOf(ph)));
  const bool moderate =
      qint64(paintSize.width()) * paintSize.height() <= 4LL * canvas.width() * canvas.height();
  const LoadedPicture picture =
      moderate ? studio.pictures.scaled(host, paintSize) : studio.pictures.load(host);
  if (picture.ok())
    canvas.paintPicture(picture.image, px, py, pw, ph);
  else
    studio.dialogs.message(picture.error);
  if (IW > 0) FRAME_BOX(canvas, X - IW, Y - IW, right + IW, bottom + IW, IW);
}

void FRAME_BOX(Canvas& canvas, float X1, float Y1, float X2, float Y2, std::int16_t IW) {
  BEVEL_FRAME(canvas, X1, Y1, X2, Y2, IW, FrameCorner::Light);
}

}  // namespace cc
