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
#include "tools/large_picture.h"
#include "tools/tool_steps.h"

namespace cc {
namespace {

const QString kTitle = QStringLiteral("ＢＭＰファイルの貼り付け（相似形で）");

// The size code drawPastedPicture takes for a magnification in percent: a factor on the
// picture's own size, one code for both axes so the proportions stay. Computed in single
// precision, so 10 % draws at about 0.0996.
float pasteSizeCode(std::int16_t magnification) {
  return 10000.0f + static_cast<float>(magnification) / 100.0f;
}

// The end cell "終", a blank red row 43 over the step menu's entries, and the status menu.
void showPositionDisplay(Studio& studio) {
  drawMenuCell(studio.canvas, QStringLiteral("終"), 1, 1, 0, 14);
  drawMenuStrip(studio.canvas, QStringLiteral(" "), kMenuRow, 15, 4);
  showSelectionMenu(studio, QString(), QStringLiteral("表示位置を指定して下さい。(左上:終了)"),
                    kTitle, 0, 0);
}

// The saved picture again at another size: the background and the pasted picture in its
// frame as recorded.
Composition pasteComposition(Studio& studio) {
  Composition c;
  c.background = readBackgroundPath(studio);
  c.element = [p = readPasteSettings(studio)](Studio& headless, Canvas& canvas,
                                              const OutputScale& scale) {
    const float size = pasteSizeCode(p.magnification);
    drawPastedPicture(headless, canvas, p.path, p.left + p.frameWidth, p.top + p.frameWidth, size,
                      size, p.form, p.frameWidth, scale);
  };
  return c;
}

Mode stepMenu(Studio& studio, QPointF press) {
  std::int16_t index = -1;
  QString entry;
  pickMenuEntry(studio, static_cast<float>(press.x()), static_cast<float>(press.y()), index, entry);
  if (index == -1) return studio.mode;
  rebuildPasteWithMenu(studio);
  switch (index) {
    case 1:
      showPositionDisplay(studio);
      return Mode::PastePlace;
    case 2:
      showSelectionMenu(studio, numberList(4, 80, 4), QStringLiteral("枠幅を指定して下さい。"),
                        kTitle, 8, 2);
      return Mode::PasteFrame;
    case 3:
      showSelectionMenu(studio, QStringLiteral("通常,左右逆,上下逆,左右上下（両方）逆"),
                        QStringLiteral("表示形態を指定して下さい。"), kTitle, 16, 2);
      return Mode::PasteForm;
    case 4:
      showSelectionMenu(
          studio,
          QStringLiteral("10,20,30,40,50,60,70,80,90,100,120,140,150,160,180,200,250,300,"
                         "350,400,450,500,600,700,800,900"),
          QStringLiteral("貼り付けＢＭＰファイルの表示倍率(%)を指定して下さい。"), kTitle, 8, 2);
      return Mode::PasteScale;
    default:  // "[保存]": the composition alone, saved, then the panel again
      rebuildPaste(studio);
      if (!saveNumberedPicture(studio, largePictureOf(studio, pasteComposition(studio)))) {
        // Not saved (the user has been told): the step menu again, to save once more.
        rebuildPasteWithMenu(studio);
        return studio.mode;
      }
      showIdleScreen(studio);
      return Mode::Idle;
  }
}

Mode position(Studio& studio, QPointF press) {
  if (onCornerCell(press)) {
    rebuildPasteWithMenu(studio);
    return Mode::PasteMenu;
  }
  PasteSettings p = readPasteSettings(studio);
  p.left = static_cast<float>(press.x());
  p.top = static_cast<float>(press.y());
  writePasteSettings(studio, p);
  rebuildPaste(studio);
  showPositionDisplay(studio);
  return studio.mode;
}

// The frame width, the display form or the magnification, by the studio's mode.
Mode pickSetting(Studio& studio, QPointF press) {
  const Mode step = studio.mode;
  return menuStep(studio, press, Mode::PasteMenu, [&](std::int16_t index, const QString& entry) {
    PasteSettings p = readPasteSettings(studio);
    const auto number = static_cast<std::int16_t>(leadingNumber(entry));
    if (step == Mode::PasteFrame)
      p.frameWidth = number;
    else if (step == Mode::PasteForm)
      p.form = static_cast<std::int16_t>(index - 1);
    else
      p.magnification = number;
    writePasteSettings(studio, p);
    rebuildPasteWithMenu(studio);
  });
}

}  // namespace

void pasteToolFirstStep(Studio& studio) {
  hidePanel(studio);
  rebuildPasteWithMenu(studio);
}

Mode pasteToolPress(Studio& studio, QPointF press) {
  return runStep({{Mode::PasteMenu, stepMenu},
                  {Mode::PastePlace, position},
                  {Mode::PasteFrame, pickSetting},
                  {Mode::PasteForm, pickSetting},
                  {Mode::PasteScale, pickSetting}},
                 studio, press);
}

void rebuildPaste(Studio& studio) {
  paintPictureOverCanvas(studio, readBackgroundPath(studio));
  const PasteSettings p = readPasteSettings(studio);
  const float size = pasteSizeCode(p.magnification);
  drawPastedPicture(studio, p.path, p.left + p.frameWidth, p.top + p.frameWidth, size, size, p.form,
                    p.frameWidth);
}

void rebuildPasteWithMenu(Studio& studio) {
  rebuildPaste(studio);
  showSelectionMenu(studio, QStringLiteral("位置,枠幅,形態,倍率,[保存]"),
                    QStringLiteral("処理を選択して下さい。"), kTitle, 16, 2);
}

void drawPastedPicture(Studio& studio, const QString& path, float x, float y, float width,
                       float height, std::int16_t form, std::int16_t frameWidth) {
  drawPastedPicture(studio, studio.canvas, path, x, y, width, height, form, frameWidth,
                    OutputScale{});
}

void drawPastedPicture(Studio& studio, Canvas& canvas, const QString& path, float x, float y,
                       float width, float height, std::int16_t form, std::int16_t frameWidth,
                       const OutputScale& scale) {
  const QString host = studio.dir.host(path);
  // The picture's own size: the BMP header's width and height (a top-down picture's
  // negative height by its amount), or, for a file that is a picture of another kind, what
  // its own header says.
  const BmpSize header = pictureSize(studio, path);
  float naturalWidth = header.width, naturalHeight = std::fabs(header.height);
  if (const QSize natural = Pictures::naturalSize(host); natural.isValid()) {
    naturalWidth = static_cast<float>(natural.width());
    naturalHeight = static_cast<float>(natural.height());
  }
  float w = naturalWidth, h = naturalHeight;
  if (width != 0 || height != 0) {
    w = width > 10000 ? naturalWidth * (width - 10000) : width;
    h = height > 10000 ? naturalHeight * (height - 10000) : height;
  }
  if (!scale.identity()) {
    // The frame's outer corner is the place; the frame and the picture are lengths.
    const std::int16_t frame = static_cast<std::int16_t>(scale.width(frameWidth));
    x = static_cast<float>(scale.x(x - frameWidth)) + frame;
    y = static_cast<float>(scale.y(y - frameWidth)) + frame;
    w = static_cast<float>(w * scale.s);
    h = static_cast<float>(h * scale.s);
    frameWidth = frame;
  }
  const float right = x + w - 1, bottom = y + h - 1;
  // Every form covers x..right by y..bottom; a mirrored axis runs back from its far edge.
  const bool mirrorX = form == 1 || form == 3, mirrorY = form == 2 || form == 3;
  const float px = mirrorX ? right : x, py = mirrorY ? bottom : y;
  const float paintWidth = mirrorX ? -w : w, paintHeight = mirrorY ? -h : h;
  // Made at the size it is painted at, unless that is far beyond the canvas, where only the
  // visible part is sampled from the whole picture.
  const QSize paintSize(std::abs(pixelOf(paintWidth)), std::abs(pixelOf(paintHeight)));
  const bool moderate =
      qint64(paintSize.width()) * paintSize.height() <= 4LL * canvas.width() * canvas.height();
  const LoadedPicture picture =
      moderate ? studio.pictures.scaled(host, paintSize) : studio.pictures.load(host);
  if (picture.ok())
    canvas.paintPicture(picture.image, px, py, paintWidth, paintHeight);
  else
    studio.dialogs.message(picture.error);
  if (frameWidth > 0)
    drawPasteFrame(canvas, x - frameWidth, y - frameWidth, right + frameWidth, bottom + frameWidth,
                   frameWidth);
}

void drawPasteFrame(Canvas& canvas, float x1, float y1, float x2, float y2,
                    std::int16_t frameWidth) {
  raisedFrame(canvas, x1, y1, x2, y2, frameWidth, FrameCorner::Light);
}

}  // namespace cc
