#include "draw/picture_info.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <utility>

#include "calendar/bevel_box.h"
#include "draw/menu_grid.h"
#include "draw/palette.h"
#include "draw/snapshots.h"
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

// Where a thumbnail goes: its area and its rectangle.
struct ThumbnailPlace {
  PictureRole role;
  float x, y, w, h;
  std::function<void(Canvas&)> over;  // drawn over the thumbnail, wherever it is painted
  std::optional<std::size_t> slot;    // the pending area, when not the role's own
  std::size_t area() const {
    if (slot) return *slot;
    return role == PictureRole::Background ? 0 : 1;
  }
  QSize size() const { return {pixelOf(w), pixelOf(h)}; }
};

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

// The picture stretched into its place, then what goes over it. A background with
// transparency shows over white, as it does when placed.
void paintThumbnail(Canvas& canvas, const ThumbnailPlace& at, const QImage& picture) {
  canvas.paintPicture(at.role == PictureRole::Background ? overWhite(picture) : picture, at.x, at.y,
                      at.w, at.h);
  if (at.over) at.over(canvas);
}

// A thumbnail decoded off the event thread has come: its picture goes into the studio's
// cache (with the canvas-sized copy a big picture's thumbnail was made from, which placing
// needs too) and, while its place still waits, onto the canvas and into the snapshots taken
// meanwhile. Over the colour chooser it covers only the rows above it.
void thumbnailArrived(Studio& studio, const ThumbnailPlace& at, quint64 ticket,
                      const LoadedPicture& picture, Pictures&& decoded, bool atOnce) {
  studio.pictures.adopt(std::move(decoded));
  PendingThumbnails::Area& area = studio.thumbnails.areas[at.area()];
  if (area.ticket != ticket) return;  // drawn again, or the canvas cleared, since
  const QStringList snapshots = std::exchange(area, {}).snapshots;
  if (!picture.ok()) return;  // the place stays empty, as for a picture that cannot be read
  const float chooserTop = (kChooserRow - 1) * 16.0f;
  if (atOnce || studio.mode != Mode::ColourChoice || at.y + at.h <= chooserTop) {
    paintThumbnail(studio.canvas, at, picture.image);
  } else if (at.y < chooserTop) {
    // Only the rows above the chooser; a place wholly under it (the plan's lower cells) is
    // left to the snapshots and to the idle screen's next layout.
    Canvas part(QSize(pixelOf(at.w), pixelOf(at.h)));
    paintThumbnail(part, {at.role, 0, 0, at.w, at.h, {}, {}}, picture.image);
    studio.canvas.paintPicture(part.image().copy(0, 0, part.width(), pixelOf(chooserTop - at.y)),
                               at.x, at.y, at.w, chooserTop - at.y);
  }
  for (const QString& snapshot : snapshots)
    changeSnapshot(studio, snapshot, [&](Canvas& c) { paintThumbnail(c, at, picture.image); });
}

// The thumbnail of the picture in its place. A picture decoded before is painted at once;
// any other is decoded off the event thread while its place shows empty (the window
// colour), so a picture that takes long to decode holds up neither the idle screen nor the
// presses on it, and goes in when it comes. A picture that cannot be decoded leaves its
// place empty.
void thumbnail(Studio& studio, const QString& name, const ThumbnailPlace& at) {
  const QString host = studio.dir.host(name);
  PendingThumbnails::Area& area = studio.thumbnails.areas[at.area()];
  area.drop();
  if (const LoadedPicture held = studio.pictures.scaledIfHeld(host, at.size()); held.ok()) {
    paintThumbnail(studio.canvas, at, held.image);
    return;
  }
  studio.canvas.fillBoxSize(at.x, at.y, at.w - 1, at.h - 1, kWindowColour);
  if (at.over) at.over(studio.canvas);
  const quint64 ticket = area.ticket = ++studio.thumbnails.issued;
  area.wanted = std::make_shared<std::atomic<bool>>(true);
  // The decoding's own cache and result, shared with its end; `started` tells an end that
  // comes later from one run at once (in place).
  auto decoded = std::make_shared<Pictures>();
  auto picture = std::make_shared<LoadedPicture>();
  auto started = std::make_shared<bool>(false);
  studio.runLater(
      [decoded, picture, host, size = at.size(), wanted = area.wanted] {
        // Pictures chosen one after the other while the first decodes: only the last is
        // still wanted.
        if (!*wanted) return;
        try {
          *picture = decoded->scaled(host, size);
        } catch (const std::bad_alloc&) {
          // Qt's containers throw when the picture finds no memory: its place stays empty.
        }
      },
      [&studio, at, ticket, decoded, picture, started] {
        thumbnailArrived(studio, at, ticket, *picture, std::move(*decoded), !*started);
      });
  *started = true;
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

void backgroundArea(Studio& studio, const QString& name) {
  const QRect t = kBackgroundThumbnail;
  const ShownSize size = shownSize(studio, name);
  ThumbnailPlace at{PictureRole::Background,
                    static_cast<float>(t.left()),
                    static_cast<float>(t.top()),
                    static_cast<float>(t.width()),
                    static_cast<float>(t.height()),
                    {},
                    {}};
  // With fill the thumbnail shows what the canvas will, over the picture whenever it comes.
  if (const PhotoFit fit = readPhotoFit(studio); fit.mode == FitMode::Fill && size.usable())
    at.over = [size, fit](Canvas& canvas) { outlineFillWindow(canvas, size, fit); };
  thumbnail(studio, name, at);
  raisedFrame(studio.canvas, 692, 72, 1008, 313, 8);
  fillBoxInColour(studio.canvas, 700, 320, 1700, 365, kWindowColour);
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
  if (size.usable())
    thumbnail(studio, name, {PictureRole::Paste, 438, 388, tw, th, {}, {}});
  else
    studio.thumbnails.areas[1].drop();
  raisedFrame(studio.canvas, 430, 380, 430 + tw + 16, 380 + th + 16, 8);
  QString sizeLine = QStringLiteral("元サイズ=") + size.text();
  if (size.usable()) sizeLine += QStringLiteral("   (倍率=") + singleDigits(s) + u')';
  // The calendar preview stands right of the cleared area.
  printCaption(studio.canvas, QStringLiteral("貼り付け画像(大きさは相似形で変換可能)"),
               name + size.kindText(), sizeLine, 438, 380 + th + 16 + 10, 691);
}

}  // namespace

void drawThumbnail(Studio& studio, std::size_t area, const QString& path, const QRect& place) {
  thumbnail(studio, path,
            {PictureRole::Background,
             static_cast<float>(place.left()),
             static_cast<float>(place.top()),
             static_cast<float>(place.width()),
             static_cast<float>(place.height()),
             {},
             area});
}

void drawPictureInfo(Studio& studio, PictureRole role, const QString& path) {
  if (role == PictureRole::Background)
    backgroundArea(studio, path);
  else
    pasteArea(studio, path);
}

}  // namespace cc
