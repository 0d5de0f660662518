#include "draw/picture_info.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "calendar/bevel_box.h"
#include "draw/menu_grid.h"
#include "files/fit_record.h"
#include "files/picture_records.h"
#include "files/record_io.h"

namespace cc {
namespace {

// The captions' type (points); a line too long for its place is drawn smaller, down to
// the smallest size.
constexpr double kCaptionSize = 10;
constexpr double kSmallestCaptionSize = 6;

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
  const BmpSize size = pictureSize(studio, name);
  // Only a BMP's or a photo's header holds a size: another kind of file, or a header with
  // a width below 1, is shown without one.
  if (!(size.width > 0) || size.kind == PictureKind::Unknown) return {0, 0, size.kind};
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

// Width of a caption line in the caption's type at a size (points).
int captionWidth(Canvas& canvas, const QString& text, double size) {
  canvas.font().name = kStandardFace;
  canvas.font().size = size;
  return canvas.textSize(text).width();
}

}  // namespace

std::optional<QPoint> thumbnailFocus(QPointF press) {
  const QRect t = kBackgroundThumbnail;
  const double x = std::floor(press.x()), y = std::floor(press.y());
  if (x < t.left() || x > t.right() || y < t.top() || y > t.bottom()) return std::nullopt;
  // The middle of the pixel pressed, in thousandths of the thumbnail's sides.
  const auto thousandths = [](double at, int side) {
    return std::clamp(static_cast<int>(std::lround((at + 0.5) * kFocusMost / side)), 0, kFocusMost);
  };
  return QPoint(thousandths(x - t.left(), t.width()), thousandths(y - t.top(), t.height()));
}

QString shownPicturePath(Canvas& canvas, const QString& path, int width) {
  if (captionWidth(canvas, path, kCaptionSize) <= width) return path;
  const qsizetype cut =
      std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
  const QString folders = path.left(cut + 1), file = path.mid(cut + 1);
  const QString dots = QStringLiteral("…");
  // The most characters of the folders that fit, split between their start and end.
  for (qsizetype keep = folders.size() - 1; keep > 0; --keep) {
    const QString shown = folders.left((keep + 1) / 2) + dots + folders.right(keep / 2) + file;
    if (captionWidth(canvas, shown, kCaptionSize) <= width) return shown;
  }
  return folders.isEmpty() ? file : dots + file;
}

namespace {

// The caption's three lines (title, picture path, size) from (x, y), as printCaptionLines draws
// them, but for a path or size line that would run past the right edge: the path loses the
// middle of its folders, the size line is drawn in smaller type.
void printCaption(Canvas& canvas, const QString& title, const QString& path,
                  const QString& sizeLine, float x, float y, float right) {
  const int width = static_cast<int>(right - x);
  const QString lines[] = {title, shownPicturePath(canvas, path, width), sizeLine};
  float lineY = y;
  for (const QString& line : lines) {
    double size = kCaptionSize;
    while (&line == &lines[2] && size > kSmallestCaptionSize &&
           captionWidth(canvas, line, size) > width)
      size -= 0.5;
    printSizedText(canvas, line, x, lineY, size, colourOfNumber(1));
    lineY += 15;
  }
}

// The part of the picture the canvas shows with fill, outlined on the thumbnail in black
// around white, so it stands out on any picture.
void outlineFillWindow(Canvas& canvas, const ShownSize& size, const PhotoFit& fit) {
  const QRect t = kBackgroundThumbnail;
  const QRectF window = fillWindow(QSizeF(size.w, size.h), QSizeF(Canvas::kWidth, Canvas::kHeight),
                                   fit.focusX, fit.focusY);
  const auto across = [&](double x) {
    return t.left() + static_cast<int>(std::lround(x * t.width() / size.w));
  };
  const auto down = [&](double y) {
    return t.top() + static_cast<int>(std::lround(y * t.height() / size.h));
  };
  const int x1 = across(window.left()), x2 = std::max(x1 + 3, across(window.right()) - 1);
  const int y1 = down(window.top()), y2 = std::max(y1 + 3, down(window.bottom()) - 1);
  canvas.box(x1, y1, x2, y2, 0);
  canvas.box(x1 + 1, y1 + 1, x2 - 1, y2 - 1, colourFromParts(255, 255, 255));
}

void backgroundArea(Studio& studio, const QString& name) {
  const QRect t = kBackgroundThumbnail;
  thumbnail(studio, name, t.left(), t.top(), t.width(), t.height(), true);
  raisedFrame(studio.canvas, 692, 72, 1008, 313, 8);
  fillBoxInColour(studio.canvas, 700, 320, 1700, 365, kWindowColour);
  const ShownSize size = shownSize(studio, name);
  if (const PhotoFit fit = readPhotoFit(studio); fit.mode == FitMode::Fill && size.usable())
    outlineFillWindow(studio.canvas, size, fit);
  QString sizeLine = QStringLiteral("元サイズ=") + size.text();
  if (size.usable())
    sizeLine += QStringLiteral("  ( 横/縦=") + singleDigits(size.w / size.h) +
                QStringLiteral(") 標準:1.3333333");
  printCaption(studio.canvas, QStringLiteral("背景画像(1024X768の大きさに調整して表示)"),
               name + size.kindText(), sizeLine, 700, 320, Canvas::kWidth);
}

void pasteArea(Studio& studio, const QString& name) {
  fillBoxInColour(studio.canvas, 430, 380, 690, 721, kWindowColour);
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
  raisedFrame(studio.canvas, 430, 380, 430 + tw + 16, 380 + th + 16, 8);
  QString sizeLine = QStringLiteral("元サイズ=") + size.text();
  if (size.usable()) sizeLine += QStringLiteral("   (倍率=") + singleDigits(s) + u')';
  // The calendar preview stands right of the cleared area.
  printCaption(studio.canvas, QStringLiteral("貼り付け画像(大きさは相似形で変換可能)"),
               name + size.kindText(), sizeLine, 438, 380 + th + 16 + 10, 691);
}

}  // namespace

void drawPictureInfo(Studio& studio, PictureRole role, const QString& path) {
  if (role == PictureRole::Background)
    backgroundArea(studio, path);
  else
    pasteArea(studio, path);
}

}  // namespace cc
