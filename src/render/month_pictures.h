// Rendering the months: the picture the program saves after placing a calendar, one per
// month, on every core, each written to a sibling file that the caller renames in order.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "files/calendar_look_record.h"
#include "files/settings_record.h"
#include "platform/paths.h"
#include "render/headless_studio.h"
#include "render/render_options.h"

namespace cc {

// What every month shares, read only once the workers start: the settings and the
// background as the canvas shows it after the placement has painted it.
struct RenderScene {
  WorkDir dir;
  CalendarSettings settings;
  CalendarLook look;  // TMP\CALE_EX_VAL.TXT with the run's overrides
  QImage base;        // 1024x768
};

// The recorded background stretched over the canvas, exactly as the placement paints it.
QImage stretchedBackground(const QImage& picture);

// The scene's background with the calendar of the month at the recorded place and with
// every recorded style, left on the studio's canvas.
void drawMonthPicture(Studio& studio, const RenderScene& scene, int year, int month);

// The canvas as the bytes of a file: the 24-bit BMP every saved picture is, or PNG through
// Qt's writer. `out` is reused.
bool encodePicture(const QImage& image, PictureFormat format, QByteArray& out);

struct YearMonth {
  int year = 0;
  int month = 0;
};

struct MonthJob {
  YearMonth when;
  QString siblingPath;  // where the worker writes the picture's bytes
};

struct RenderedMonth {
  QStringList notes;     // messages the drawing gave, one line each
  bool stopped = false;  // drawing ended on a fatal message (the last note says why)
  bool written = false;  // the sibling file holds the whole picture
};

// Renders the months on `workers` threads in all, each with its own studio (canvas,
// picture cache, dialogs) and encoding buffer, and writes each to its sibling file. The
// caller is one of them: while the month it waits for is not ready, it renders the next
// one nobody has taken, in its own studio.
class MonthRenderer {
 public:
  MonthRenderer(const RenderScene& scene, std::vector<MonthJob> jobs, PictureFormat format,
                int workers);
  // Stops the workers after the month each is on.
  ~MonthRenderer();
  MonthRenderer(const MonthRenderer&) = delete;
  MonthRenderer& operator=(const MonthRenderer&) = delete;

  // Job i's result, rendering months with the caller's studio (whose dialogs are
  // `dialogs`) until it is ready.
  RenderedMonth take(std::size_t i, Studio& studio, CollectingDialogs& dialogs);

 private:
  void work();
  // Takes the next job nobody has and renders it; false when there is none left.
  bool renderNext(Studio& studio, CollectingDialogs& dialogs, QByteArray& bytes);

  const RenderScene& scene_;
  const std::vector<MonthJob> jobs_;
  const PictureFormat format_;
  std::vector<RenderedMonth> results_;
  std::vector<char> ready_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable readyChanged_;
  QByteArray callerBytes_;
  std::vector<std::thread> threads_;
};

}  // namespace cc
