#include "tools/paste_tool.h"

#include <cmath>

#include "draw/menu_grid.h"
#include "draw/pasted_picture.h"
#include "draw/selection_menu.h"
#include "draw/snapshots.h"
#include "files/messages.h"
#include "files/paste_record.h"
#include "files/text_split.h"
#include "tools/large_picture.h"
#include "tools/panel_layout.h"
#include "tools/picture_paths.h"
#include "tools/saving.h"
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

// The place of the recorded paste: one code for both axes keeps the proportions; computed
// in single precision, so 10 % draws at about 0.0996.
PastePlace placeOf(const PasteSettings& p) {
  const float size = pasteSizeCode(p.magnification);
  return {p.left + p.frameWidth, p.top + p.frameWidth, size, size, p.form, p.frameWidth};
}

// The saved picture again at another size: the background and the pasted picture in its
// frame as recorded, the picture read again at the size it is painted at (a picture that
// cannot be read leaves its frame alone, as on the canvas).
Composition pasteComposition(Studio& studio) {
  Composition c;
  c.background = backgroundPath(studio);
  const PasteSettings p = readPasteSettings(studio);
  c.element = [host = studio.dir.host(p.path), own = pastedPictureOwnSize(studio, p.path),
               place = placeOf(p)](Canvas& canvas, const OutputScale& scale) {
    Pictures pictures;  // the drawing's own, off the event thread
    PastedPicture picture = own;
    picture.image = loadPastedPicture(pictures, host, own, place, scale, canvas.size()).image;
    drawPastedPicture(canvas, picture, place, scale);
  };
  return c;
}

Mode stepMenu(Studio& studio, QPointF press) {
  std::int16_t index = -1;
  QString entry;
  showNotice(studio.dialogs, pickMenuEntry(studio, static_cast<float>(press.x()),
                                           static_cast<float>(press.y()), index, entry));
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
  showMessage(studio.dialogs, paintPictureOverCanvas(studio, backgroundPath(studio)));
  const PasteSettings p = readPasteSettings(studio);
  showPastedPicture(studio, p.path, placeOf(p));
}

void rebuildPasteWithMenu(Studio& studio) {
  rebuildPaste(studio);
  showSelectionMenu(studio, QStringLiteral("位置,枠幅,形態,倍率,[保存]"),
                    QStringLiteral("処理を選択して下さい。"), kTitle, 16, 2);
}

PastedPicture pastedPictureOwnSize(Studio& studio, const QString& path) {
  // The BMP header's width and height (a top-down picture's negative height by its amount),
  // or, for a file that is a picture of another kind, what its own header says.
  const BmpSize header = pictureSize(studio, path);
  PastedPicture picture;
  picture.ownWidth = header.width;
  picture.ownHeight = std::fabs(header.height);
  if (const QSize natural = Pictures::naturalSize(studio.dir.host(path)); natural.isValid()) {
    picture.ownWidth = static_cast<float>(natural.width());
    picture.ownHeight = static_cast<float>(natural.height());
  }
  return picture;
}

LoadedPicture loadPastedPicture(Pictures& pictures, const QString& hostPath,
                                const PastedPicture& own, const PastePlace& place,
                                const OutputScale& scale, QSize canvasSize) {
  const std::optional<QSize> size = pastedPictureLoadSize(own, place, scale, canvasSize);
  return size ? pictures.scaled(hostPath, *size) : pictures.load(hostPath);
}

void showPastedPicture(Studio& studio, const QString& path, const PastePlace& place) {
  PastedPicture picture = pastedPictureOwnSize(studio, path);
  const LoadedPicture loaded = loadPastedPicture(studio.pictures, studio.dir.host(path), picture,
                                                 place, OutputScale{}, studio.canvas.size());
  if (!loaded.ok()) studio.dialogs.message(loaded.error);
  picture.image = loaded.image;
  drawPastedPicture(studio.canvas, picture, place);
}

}  // namespace cc
