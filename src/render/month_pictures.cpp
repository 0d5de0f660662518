#include "render/month_pictures.h"

#include <QBuffer>
#include <QImageWriter>

#include "calendar/calendar_draw.h"
#include "calendar/preview.h"
#include "platform/bmp_file.h"
#include "platform/canvas.h"
#include "render/headless_studio.h"

namespace cc {

QImage stretchedBackground(const QImage& picture) {
  // The same paint the placement does, once, so every month starts from a copy of it
  // instead of scaling the picture again.
  Canvas canvas;
  canvas.paintPicture(picture, 0, 0, Canvas::kWidth, Canvas::kHeight);
  return canvas.image();
}

void drawMonthPicture(Studio& studio, const RenderScene& scene, int year, int month) {
  studio.canvas.setPicture(scene.base);
  MonthLook look = monthLookOf(scene.settings);
  look.year = static_cast<std::int16_t>(year);
  look.month = static_cast<std::int16_t>(month);
  CALE_DRAW(studio, look, scene.settings.CAL_X, scene.settings.CAL_Y);
}

QByteArray encodePicture(const QImage& image, PictureFormat format) {
  if (format == PictureFormat::Bmp) return encodeBmp24(image);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) return {};
  return bytes;
}

MonthRenderer::MonthRenderer(const RenderScene& scene, std::vector<YearMonth> months,
                             PictureFormat format, int workers)
    : scene_(scene),
      months_(std::move(months)),
      format_(format),
      results_(months_.size()),
      ready_(months_.size(), 0) {
  const int count = std::max(1, std::min<int>(workers, static_cast<int>(months_.size())));
  for (int i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
}

MonthRenderer::~MonthRenderer() {
  stop_ = true;
  for (std::thread& t : threads_) t.join();
}

RenderedMonth MonthRenderer::take(std::size_t i) {
  std::unique_lock lock(mutex_);
  readyChanged_.wait(lock, [&] { return ready_[i] != 0; });
  return std::move(results_[i]);
}

void MonthRenderer::work() {
  NoPanel panel;
  CollectingDialogs dialogs;
  Studio studio(dialogs, panel, scene_.dir);
  for (;;) {
    const std::size_t i = next_++;
    if (i >= months_.size() || stop_) return;
    RenderedMonth result;
    try {
      drawMonthPicture(studio, scene_, months_[i].year, months_[i].month);
      result.bytes = encodePicture(studio.canvas.image(), format_);
      if (result.bytes.isEmpty()) {
        dialogs.message(QStringLiteral("画像をファイルの形にできません"), Icon::Stop, std::nullopt);
        result.stopped = true;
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
  }
}

}  // namespace cc
