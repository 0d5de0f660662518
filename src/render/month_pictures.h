// Rendering the months: the picture the program saves after placing a calendar, one per
// month, on every core.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "files/settings_record.h"
#include "platform/paths.h"
#include "render/render_options.h"

namespace cc {

// What every month shares: the settings and the background already stretched over the
// canvas. Read only once the workers start.
struct RenderScene {
  WorkDir dir;
  CalendarSettings settings;
  QImage base;  // 1024x768, the background as the canvas shows it
};

// The recorded background stretched over the canvas, exactly as the placement paints it.
QImage stretchedBackground(const QImage& picture);

// The scene's background with the calendar of the month at the recorded place and with
// every recorded style, left on the studio's canvas.
void drawMonthPicture(Studio& studio, const RenderScene& scene, int year, int month);

// The canvas as the bytes of a file: the 24-bit BMP every saved picture is, or PNG through
// Qt's writer.
QByteArray encodePicture(const QImage& image, PictureFormat format);

struct YearMonth {
  int year = 0;
  int month = 0;
};

struct RenderedMonth {
  QByteArray bytes;      // the file's bytes; empty when drawing stopped
  QStringList notes;     // messages the drawing gave, one line each
  bool stopped = false;  // drawing ended on a fatal message (the last note says why)
};

// Renders the months on worker threads, each with its own studio (canvas, picture cache,
// dialogs), while the caller takes the results in order.
class MonthRenderer {
 public:
  MonthRenderer(const RenderScene& scene, std::vector<YearMonth> months, PictureFormat format,
                int workers);
  // Stops the workers after the month each is drawing.
  ~MonthRenderer();
  MonthRenderer(const MonthRenderer&) = delete;
  MonthRenderer& operator=(const MonthRenderer&) = delete;

  // Waits for month i (in the order given) and hands its result over.
  RenderedMonth take(std::size_t i);

 private:
  void work();

  const RenderScene& scene_;
  const std::vector<YearMonth> months_;
  const PictureFormat format_;
  std::vector<RenderedMonth> results_;
  std::vector<char> ready_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable readyChanged_;
  std::vector<std::thread> threads_;
};

}  // namespace cc
