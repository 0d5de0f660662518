#include "render/month_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include "calendar/calendar_draw.h"
#include "platform/bmp_file.h"
#include "platform/canvas.h"
#include "platform/pictures.h"
#include "render/headless_studio.h"

namespace cc {

QImage stretchedBackground(const QImage& picture) {
  // The same paint the placement does, once, so every month starts from a copy of it
  // instead of scaling the picture again.
  Canvas canvas;
  canvas.paintPicture(overWhite(picture), 0, 0, Canvas::kWidth, Canvas::kHeight);
  return canvas.image();
}

void drawMonthPicture(Studio& studio, const RenderScene& scene, int year, int month) {
  // The base is canvas-sized, so this paint is the placement's paint without the scaling.
  studio.canvas.paintPicture(scene.base, 0, 0, Canvas::kWidth, Canvas::kHeight);
  CalendarSettings s = scene.settings;
  s.CAL_YEAR = static_cast<std::int16_t>(year);
  s.CAL_MONTH = static_cast<std::int16_t>(month);
  drawMonth(studio, s, s.CAL_X, s.CAL_Y);
}

bool encodePicture(const QImage& image, PictureFormat format, QByteArray& out) {
  if (format == PictureFormat::Bmp) {
    encodeBmp24(image, out);
    return true;
  }
  out.resize(0);  // keeps the memory
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // zlib's fastest level: under half the default's time, for files about a quarter larger.
  writer.setQuality(80);
  return writer.write(image);
}

namespace {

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

MonthRenderer::MonthRenderer(const RenderScene& scene, std::vector<MonthJob> jobs,
                             PictureFormat format, int workers)
    : scene_(scene),
      jobs_(std::move(jobs)),
      format_(format),
      results_(jobs_.size()),
      ready_(jobs_.size(), 0) {
  // The caller is the first worker.
  const int helpers = std::min<int>(workers, static_cast<int>(jobs_.size())) - 1;
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { work(); });
}

MonthRenderer::~MonthRenderer() {
  stop_ = true;
  for (std::thread& t : threads_) t.join();
}

RenderedMonth MonthRenderer::take(std::size_t i, Studio& studio, CollectingDialogs& dialogs) {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      if (ready_[i]) return std::move(results_[i]);
    }
    if (!renderNext(studio, dialogs, callerBytes_)) break;
  }
  std::unique_lock lock(mutex_);
  readyChanged_.wait(lock, [&] { return ready_[i] != 0; });
  return std::move(results_[i]);
}

void MonthRenderer::work() {
  NoPanel panel;
  CollectingDialogs dialogs;
  Studio studio(dialogs, panel, scene_.dir);
  QByteArray bytes;
  while (renderNext(studio, dialogs, bytes)) {
  }
}

bool MonthRenderer::renderNext(Studio& studio, CollectingDialogs& dialogs, QByteArray& bytes) {
  const std::size_t i = next_++;
  if (i >= jobs_.size() || stop_) return false;
  const MonthJob& job = jobs_[i];
  RenderedMonth result;
  try {
    drawMonthPicture(studio, scene_, job.when.year, job.when.month);
    if (!encodePicture(studio.canvas.image(), format_, bytes)) {
      dialogs.message(QStringLiteral("画像をファイルの形にできません"), Icon::Stop, std::nullopt);
      result.stopped = true;
    } else {
      result.written = writeWhole(job.siblingPath, bytes);
    }
  } catch (const ProgramEnd&) {
    result.stopped = true;
  } catch (const std::exception& e) {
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
