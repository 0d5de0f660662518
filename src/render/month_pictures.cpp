#include "render/month_pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageWriter>
#include <algorithm>
#include <cmath>
#include <new>

#include "calendar/calm_calendar.h"
#include "calendar/calm_colours.h"
#include "calendar/month_data.h"
#include "draw/composition.h"
#include "draw/year_cover.h"
#include "platform/bmp_file.h"
#include "platform/canvas.h"
#include "platform/headless_studio.h"
#include "platform/picture_reader.h"
#include "platform/pictures.h"
#include "platform/png_encoder.h"
#include "platform/regular_file.h"
#include "render/memory_room.h"
#include "tools/month_view.h"

namespace cc {

QImage stretchedBackground(const QImage& picture) {
  // The same paint the placement does, once, so every month starts from a copy of it
  // instead of scaling the picture again.
  return backgroundForOutput(picture, QSize(Canvas::kWidth, Canvas::kHeight));
}

CalendarSettings monthSettings(const RenderScene& scene, int year, int month) {
  CalendarSettings s = scene.settings;
  s.year = static_cast<std::int16_t>(year);
  s.month = static_cast<std::int16_t>(month);
  if (scene.calm) {
    const QPointF place = calmCalendarPlace(*scene.calm, s, scene.look);
    if (scene.calmBackground) {
      const BoxColours box = readableBoxColours(dominantColour(
          *scene.calmBackground, calendarBox(s, scene.look, static_cast<float>(place.x()),
                                             static_cast<float>(place.y()))));
      s.startColour = box.start;
      s.endColour = box.end;
    }
    if (scene.calmPlace) {
      s.calendarX = static_cast<float>(place.x());
      s.calendarY = static_cast<float>(place.y());
    }
  }
  return s;
}

bool measureCalm(Studio& studio, RenderScene& scene, const QString& host, bool place, bool colours,
                 QString& error) {
  scene.calm.reset();
  scene.calmBackground.reset();
  scene.calmPlace = place;
  if (!place && !colours) return true;
  const LoadedPicture shown = canvasBackground(studio.pictures, host, scene.fit);
  if (!shown.ok()) {
    error = shown.error;
    return false;
  }
  const QImage onWhite = overWhite(shown.image);
  scene.calm = std::make_shared<const BusyMap>(onWhite);
  if (colours) {
    scene.calmBackground = std::make_shared<const QImage>(onWhite);
    if (scene.look.saturdayColour != kNoColour) scene.look.saturdayColour = kReadableSaturday;
  }
  return true;
}

namespace {

// The job's picture file (a host path) fitted to the output (fill for a cover), from the studio's
// cache; what the reader says when it cannot be read ends the drawing.
QImage jobBackground(Studio& studio, const RenderScene& scene, const QString& path, bool cover) {
  PhotoFit fit = scene.fit;
  if (cover) fit = {FitMode::Fill, kFocusCentre, kFocusCentre};
  const QString& host = path;
  LoadedPicture fitted;
  if (fit.mode == FitMode::Stretch) {
    const LoadedPicture whole = studio.pictures.load(host);
    fitted =
        whole.ok() ? LoadedPicture{backgroundForOutput(whole.image, scene.base.size()), {}} : whole;
  } else {
    fitted = fittedBackground(studio.pictures, host, scene.base.size(), fit);
  }
  if (!fitted.ok()) {
    studio.dialogs.message(fitted.error, Icon::Stop, std::nullopt);
    throw ProgramEnd();
  }
  return fitted.image;
}

void freshCanvas(Studio& studio, const RenderScene& scene) {
  if (studio.canvas.size() != scene.base.size() || !studio.canvas.image().isDetached())
    studio.canvas = Canvas(scene.base.size());
  if (studio.canvas.image().isNull() || !memoryToSpare(kDrawingRoom)) throw std::bad_alloc();
}

// A month on a photo of its own with --place or --colours auto: placed and coloured from
// that photo's calm, not the base's.
void drawCalmMonthPicture(Studio& studio, const RenderScene& scene, int year, int month,
                          const QString& photo) {
  RenderScene own = scene;
  QString error;
  if (!measureCalm(studio, own, photo, scene.calmPlace, scene.calmBackground != nullptr, error)) {
    studio.dialogs.message(error, Icon::Stop, std::nullopt);
    throw ProgramEnd();
  }
  drawMonthPicture(studio, own, year, month, jobBackground(studio, own, photo, false));
}

}  // namespace

void drawMonthPicture(Studio& studio, const RenderScene& scene, int year, int month) {
  drawMonthPicture(studio, scene, year, month, scene.base);
}

void drawCoverPicture(Studio& studio, const RenderScene& scene, int year) {
  const QString path = scene.backgrounds.empty() ? QString() : scene.backgrounds.front();
  drawCoverPicture(studio, scene, year,
                   path.isEmpty() ? QImage() : jobBackground(studio, scene, path, true));
}

void drawCoverPicture(Studio& studio, const RenderScene& scene, int year,
                      const QImage& background) {
  freshCanvas(studio, scene);
  const QRect trim = scene.trim.isEmpty() ? QRect(QPoint(0, 0), scene.base.size()) : scene.trim;
  drawYearCover(studio.canvas, background, trim, scene.dir, scene.settings, scene.look, year);
}

void drawMonthPicture(Studio& studio, const RenderScene& scene, int year, int month,
                      const QImage& background) {
  freshCanvas(studio, scene);
  const CalendarSettings s = monthSettings(scene, year, month);
  // The base is the canvas's size, so its paint is a copy without any scaling. What preparing
  // the month finds goes to the studio's dialogs, the run's notes.
  const PreparedMonth prepared = prepareMonth(scene.dir, s, scene.look);
  showPreparedMonth(studio, prepared, [&] {
    drawCalendarComposition(studio.canvas, background, s, prepared.extras, scene.scale);
  });
}

QString pictureMemoryMessage(QSize size) {
  return QCoreApplication::translate("calcanvas-render",
                                     "メモリが足りないので %1x%2 の画像を作れません")
      .arg(size.width())
      .arg(size.height());
}

bool encodePicture(const QImage& image, PictureFormat format, QByteArray& out, int dpi) {
  if (format == PictureFormat::Bmp) {
    encodeBmp24(image, out);
    return true;
  }
  // PNG through a fast deflate of sub-filtered rows: at large sizes encoding is most of the
  // work, and it is several times what drawing a month costs.
  if (format == PictureFormat::Png) return encodePngFast(image, dpi, out);
  out.resize(0);  // keeps the memory
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  QImage picture = image;
  if (dpi > 0) {
    const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
    picture.setDotsPerMeterX(perMetre);
    picture.setDotsPerMeterY(perMetre);
  }
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(92);
  return format == PictureFormat::Jpg && writer.write(picture);
}

namespace {

// Room for a picture's file in memory: a BMP's three bytes a pixel, at most about one for
// PNG and JPEG, and the converting beside it.
qint64 encodingRoom(QSize size, PictureFormat format) {
  const qint64 pixels = static_cast<qint64>(size.width()) * size.height();
  return (format == PictureFormat::Bmp ? 3 : 1) * pixels + kDrawingRoom;
}

bool writeWhole(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool written = file.write(bytes) == bytes.size();
  file.close();
  if (written && file.error() == QFileDevice::NoError) return true;
  QFile::remove(path);
  return false;
}

}  // namespace

namespace {

// The job's photo as a PDF page keeps it (see PhotoPage): false, with `page` untouched, when
// the file is not a plain JPEG, which is then drawn as any picture is.
bool photoPageOf(Studio& studio, const RenderScene& scene, const MonthJob& job,
                 const QString& photo, const QImage& black, const QImage& white, PhotoPage& page) {
  QFile file(photo);
  if (!openRegular(file)) return false;
  const QByteArray bytes = readWholePicture(file);
  const std::optional<PlainJpeg> plain = plainJpeg(bytes);
  if (!plain) return false;
  const bool cover = job.when.month == kCoverMonth;
  const PhotoFit fit = cover ? PhotoFit{FitMode::Fill, kFocusCentre, kFocusCentre} : scene.fit;
  const QSizeF base(scene.base.size());
  const QRectF window = fillWindow(QSizeF(plain->size), base, fit.focusX, fit.focusY);
  const double sx = base.width() / window.width(), sy = base.height() / window.height();
  page.place = QRectF(-window.x() * sx, -window.y() * sy, plain->size.width() * sx,
                      plain->size.height() * sy);
  const auto draw = [&](const QImage& background) {
    if (cover)
      drawCoverPicture(studio, scene, job.when.year, background);
    else
      drawMonthPicture(studio, scene, job.when.year, job.when.month, background);
    return studio.canvas.image();
  };
  const QImage overBlack = draw(black).copy();
  page.overlay = overlayFrom(overBlack, draw(white), page.overlayAt);
  page.jpeg = bytes;
  page.plain = *plain;
  return true;
}

}  // namespace

MonthRenderer::MonthRenderer(const RenderScene& scene, std::vector<MonthJob> jobs,
                             PictureFormat format, int workers, qint64 memory)
    : scene_(scene),
      jobs_(std::move(jobs)),
      format_(format),
      results_(jobs_.size()),
      ready_(jobs_.size(), 0) {
  // How many pictures fit: a worker holds a canvas and, for a file, an encoding buffer of
  // about its size; a picture kept for the caller (a PDF page) holds one.
  // A job with a picture of its own holds it fitted beside the canvas, and decodes it first.
  const qint64 ownBackgrounds = scene.backgrounds.empty() ? 1 : 3;
  const qint64 picture =
      std::max<qint64>(ownBackgrounds * 4LL * scene.base.width() * scene.base.height(), 1);
  const qint64 pictures = std::max<qint64>(memory / picture, 1);
  const bool keeps = std::any_of(jobs_.begin(), jobs_.end(),
                                 [](const MonthJob& j) { return j.siblingPath.isEmpty(); });
  workers = static_cast<int>(
      std::clamp<qint64>(workers, 1, keeps ? pictures : std::max<qint64>(pictures / 2, 1)));
  // The caller is the first worker. Helpers render at most a few months beyond the one the
  // caller waits for, so pictures kept for the caller do not pile up.
  ahead_ = 2 * static_cast<std::size_t>(workers);
  if (keeps)
    ahead_ = static_cast<std::size_t>(
        std::clamp<qint64>(pictures - workers, 1, static_cast<qint64>(ahead_)));
  if (scene.photoPages) {
    black_ = QImage(scene.base.size(), QImage::Format_RGB32);
    black_.fill(Qt::black);
    white_ = QImage(scene.base.size(), QImage::Format_RGB32);
    white_.fill(Qt::white);
  }
  const int helpers = std::min<int>(workers, static_cast<int>(jobs_.size())) - 1;
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { work(); });
}

MonthRenderer::~MonthRenderer() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  readyChanged_.notify_all();
  for (std::thread& t : threads_) t.join();
}

RenderedMonth MonthRenderer::take(std::size_t i, Studio& studio, CollectingDialogs& dialogs) {
  const auto handOver = [&] {
    RenderedMonth result = std::move(results_[i]);
    results_[i] = RenderedMonth{};
    taken_ = std::max(taken_, i + 1);
    return result;
  };
  RenderedMonth result;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      if (ready_[i]) {
        result = handOver();
        break;
      }
    }
    if (!renderNext(studio, dialogs, callerBytes_)) {
      std::unique_lock lock(mutex_);
      readyChanged_.wait(lock, [&] { return ready_[i] != 0; });
      result = handOver();
      break;
    }
  }
  readyChanged_.notify_all();
  return result;
}

void MonthRenderer::work() {
  NoPanel panel;
  CollectingDialogs dialogs;
  Studio studio(dialogs, panel, scene_.dir);
  QByteArray bytes;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      readyChanged_.wait(lock, [&] { return stop_ || next_ < taken_ + ahead_; });
    }
    if (!renderNext(studio, dialogs, bytes)) break;
  }
}

bool MonthRenderer::renderNext(Studio& studio, CollectingDialogs& dialogs, QByteArray& bytes) {
  const std::size_t i = next_++;
  if (i >= jobs_.size() || stop_) return false;
  const MonthJob& job = jobs_[i];
  RenderedMonth result;
  try {
    const QString own = i < scene_.backgrounds.size() ? scene_.backgrounds[i] : QString();
    if (scene_.photoPages && job.siblingPath.isEmpty() && !own.isEmpty() &&
        photoPageOf(studio, scene_, job, own, black_, white_, result.photoPage)) {
      result.written = true;
    } else if (job.when.month == kCoverMonth)
      drawCoverPicture(studio, scene_, job.when.year);
    else if (own.isEmpty())
      drawMonthPicture(studio, scene_, job.when.year, job.when.month);
    else if (!scene_.calm)
      drawMonthPicture(studio, scene_, job.when.year, job.when.month,
                       jobBackground(studio, scene_, own, false));
    else
      drawCalmMonthPicture(studio, scene_, job.when.year, job.when.month, own);
    if (!result.photoPage.empty()) {
      // The page is the photo and its overlay.
    } else if (job.siblingPath.isEmpty()) {
      result.picture = studio.canvas.image();
      result.written = true;
    } else if (!memoryToSpare(encodingRoom(studio.canvas.size(), format_))) {
      throw std::bad_alloc();
    } else if (!encodePicture(studio.canvas.image(), format_, bytes, scene_.dpi)) {
      dialogs.message(
          QCoreApplication::translate("calcanvas-render", "画像をファイルの形にできません"),
          Icon::Stop, std::nullopt);
      result.stopped = true;
    } else {
      result.written = writeWhole(job.siblingPath, bytes);
    }
  } catch (const ProgramEnd&) {
    result.stopped = true;
  } catch (const std::bad_alloc&) {
    dialogs.message(pictureMemoryMessage(scene_.base.size()), Icon::Stop, std::nullopt);
    result.stopped = result.noMemory = true;
  } catch (const std::exception& e) {
    // Whatever else Qt or the standard library throws while a month is drawn and encoded:
    // the month cannot be made, and the run stops with the library's words.
    dialogs.message(QString::fromLocal8Bit(e.what()), Icon::Stop, std::nullopt);
    result.stopped = true;
  }
  result.notes = dialogs.take();
  {
    std::lock_guard lock(mutex_);
    results_[i] = std::move(result);
    ready_[i] = 1;
  }
  readyChanged_.notify_all();
  return true;
}

}  // namespace cc
