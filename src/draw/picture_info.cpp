#include "draw/picture_info.h"

#include <cmath>

#include "calendar/bevel_box.h"
#include "draw/menu_grid.h"
#include "files/picture_records.h"
#include "files/record_io.h"
#include "platform/operations.h"

namespace cc {
namespace {

// Width and height as the caption shows them: a top-down picture's negative height by its
// absolute value. Unusable when either reads as 0 (no file, not a BMP).
// A photo's name is followed by its kind (the size line has no room left); a BMP's stands
// alone.
struct ShownSize {
  float w, h;
  PictureKind kind;
  bool usable() const { return w > 0 && h > 0; }
  QString text() const {
    return QString::number(static_cast<qint64>(w)) + QLatin1Char('X') +
           QString::number(static_cast<qint64>(h));
  }
  QString kindText() const {
    if (kind == PictureKind::Bmp || kind == PictureKind::Unknown) return {};
    return QStringLiteral(" (") + pictureKindName(kind) + u')';
  }
};

ShownSize shownSize(Studio& studio, const QString& name) {
  const BmpSize size = BMP_SIZE(studio, name);
  return {size.width, std::fabs(size.height), size.kind};
}

// The picture stretched into the rectangle; the rectangle left in the window colour when
// the file cannot be decoded.
// A background with transparency shows over white, as it does when placed.
void thumbnail(Studio& studio, const QString& name, float x, float y, float w, float h,
               bool background) {
  const LoadedPicture picture =
      studio.pictures.scaled(studio.dir.host(name), QSize(pixelOf(w), pixelOf(h)));
  if (picture.ok())
    studio.canvas.paintPicture(background ? overWhite(picture.image) : picture.image, x, y, w, h);
  else
    studio.canvas.fillBoxSize(x, y, w - 1, h - 1, kWindowColour);
}

void backgroundArea(Studio& studio) {
  QString name;
  VALK_10_GA(studio, kRead, name);
  thumbnail(studio, name, 700, 80, 300, 225, true);
  BEVEL_FRAME(studio.canvas, 692, 72, 1008, 313, 8);
  BOX_FILL_RGB(studio.canvas, 700, 320, 1700, 365, kWindowColour);
  const ShownSize size = shownSize(studio, name);
  QString caption = QStringLiteral("背景画像(1024X768の大きさに調整して表示)%") + name +
                    size.kindText() + QStringLiteral("%元サイズ=") + size.text();
  if (size.usable())
    caption += QStringLiteral("  ( 横/縦=") + singleDigits(size.w / size.h) +
               QStringLiteral(") 標準:1.3333333");
  PRINT_LINES(studio.canvas, caption, 700, 320);
}

void pasteArea(Studio& studio) {
  QString name;
  VALK_80_GA(studio, kRead, name);
  BOX_FILL_RGB(studio.canvas, 430, 380, 690, 721, kWindowColour);
  const ShownSize size = shownSize(studio, name);
  // The largest factor at which the picture fits 244 x 325; without a size the frame
  // takes the canvas's shape at that width.
  const float w = size.usable() ? size.w : 1024, h = size.usable() ? size.h : 768;
  float s = (341.0f - 16.0f) / h;
  const float t = (260.0f - 16.0f) / w;
  if (s > t) s = t;
  const auto scaled = [s](float v) { return static_cast<float>(std::floor(double(v * s) + 0.5)); };
  const float tw = scaled(w), th = scaled(h);
  if (size.usable()) thumbnail(studio, name, 438, 388, tw, th, false);
  BEVEL_FRAME(studio.canvas, 430, 380, 430 + tw + 16, 380 + th + 16, 8);
  QString caption = QStringLiteral("貼り付け画像(大きさは相似形で変換可能)%") + name +
                    size.kindText() + QStringLiteral("%元サイズ=") + size.text();
  if (size.usable()) caption += QStringLiteral("   (倍率=") + singleDigits(s) + u')';
  PRINT_LINES(studio.canvas, caption, 438, 380 + th + 16 + 10);
}

}  // namespace

void PICTURE_INFO(Studio& studio, std::int16_t ib) {
  if (ib == kBackgroundPicture)
    backgroundArea(studio);
  else if (ib == kPastePicture)
    pasteArea(studio);
}

void FILE_NAME_CHECK(Studio& studio) {
  QString background, paste;
  VALK_10_GA(studio, kRead, background);
  VALK_80_GA(studio, kRead, paste);
  studio.dialogs.message(QStringLiteral("背景画像=") + background +
                         QStringLiteral("\n\n貼り付け画像=") + paste);
}

}  // namespace cc
