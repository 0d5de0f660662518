// Rendering the months: the picture the program saves after placing a calendar, one per
// month, on every core, each written to a sibling file that the caller renames in order.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "files/calendar_look_record.h"
#include "files/settings_record.h"
#include "platform/calm_place.h"
#include "platform/headless_studio.h"
#include "platform/output_scale.h"
#include "platform/paths.h"
#include "platform/photo_fit.h"
#include "render/photo_page.h"
#include "render/render_options.h"

namespace cc {

// What every month shares, read only once the workers start: the settings, the background
// at the output's size (decoded and fitted once), and where the canvas lands on it.
struct RenderScene {
  WorkDir dir;
  CalendarSettings settings;
  CalendarLook look;  // TMP\CALE_EX_VAL.TXT with the run's overrides
  QImage base;        // the output's size; 1024x768 is the canvas after the placement's paint
  OutputScale scale;  // identity for 1024x768
  int dpi = 0;        // stored in PNG and JPEG files when not 0
  PhotoFit fit;       // TMP\FIT_VAL.TXT with the run's overrides; the large pictures use it too
  // With --place auto: how busy the background is at the canvas's size, fitted as the window
  // shows it; each month's calendar goes to its calmest place. Empty: the recorded place.
  std::shared_ptr<const BusyMap> calm;
  bool calmPlace = false;
  // With --colours auto: the background the map was made from, for the calm part's colour.
  std::shared_ptr<const QImage> calmBackground;
  // One picture file (a host path) per job, fitted to the output as the job is drawn: a month's
  // photo (empty: the base) or the cover's picture (empty: white). No entries: every month is drawn
  // on the base.
  std::vector<QString> backgrounds;
  QRect trim;  // where the output is cut, within the base (the bleed outside it)
  // PDF pages: a job's photo that is a plain JPEG goes into the page as its own data, with
  // what the job draws laid over it (see PhotoPage); the base is then not the photo's.
  bool photoPages = false;
};

// The scene's settings for one month: its year and month; with `calm` its place (calmPlace)
// and its box colours (calmBackground), as おまかせ配置 and おまかせ色 choose them.
CalendarSettings monthSettings(const RenderScene& scene, int year, int month);

// The job of a cover: month 0 of the year.
inline constexpr int kCoverMonth = 0;

// Measures the calm of the picture file at `host` (a host path) as the window shows it, for
// the scene's --place auto and --colours auto; nothing without them. False, with the reader's
// words in `error`, when the picture cannot be read.
bool measureCalm(Studio& studio, RenderScene& scene, const QString& host, bool place, bool colours,
                 QString& error);

// The recorded background stretched over the canvas, exactly as the placement paints it.
QImage stretchedBackground(const QImage& picture);

// The scene's background with the calendar of the month at the recorded place and with
// every recorded style, left on the studio's canvas (made the base's size); what preparing
// the month finds is told to the studio's dialogs, a fault that ends the drawing included.
// The canvas is made anew while a picture handed out still shares it, so the drawing never
// copies it halfway; std::bad_alloc when it cannot be had.
void drawMonthPicture(Studio& studio, const RenderScene& scene, int year, int month,
                      const QImage& background);
void drawMonthPicture(Studio& studio, const RenderScene& scene, int year, int month);

// The cover of the year on the studio's canvas (the base's size), over the picture of the
// scene's first background (filled over the page; white when there is none).
void drawCoverPicture(Studio& studio, const RenderScene& scene, int year);
// The same over the background given (the base's size; null: white).
void drawCoverPicture(Studio& studio, const RenderScene& scene, int year, const QImage& background);

// "メモリが足りないので WxH の画像を作れません".
QString pictureMemoryMessage(QSize size);

// Pictures at the output's size a run holds at once beyond the scene's background: the
// workers' canvases with their encoding buffers, and the pages kept for the PDF. At
// 16384 x 16384 a picture is 1 GiB, and the run draws one month at a time, so a year takes
// no more memory than a month.
inline constexpr qint64 kPictureMemoryBudget = qint64(1) << 30;

// The canvas as the bytes of a file: the 24-bit BMP every saved picture is, or PNG or JPEG
// (quality 92) through Qt's writers, with the resolution when dpi is not 0. `out` is reused.
bool encodePicture(const QImage& image, PictureFormat format, QByteArray& out, int dpi = 0);

struct YearMonth {
  int year = 0;
  int month = 0;
};

struct MonthJob {
  YearMonth when;
  QString siblingPath;  // where the worker writes the picture's bytes; empty: keep the picture
};

struct RenderedMonth {
  QStringList notes;      // messages the drawing gave, one line each
  bool stopped = false;   // drawing ended on a fatal message (the last note says why)
  bool noMemory = false;  // stopped because its picture could not be held
  bool written = false;   // the sibling file holds the whole picture
  QImage picture;         // the picture itself, for a job without a sibling file (PDF pages)
  PhotoPage photoPage;    // or, with the scene's photoPages, its photo and what lies over it
};

// Renders the months on `workers` threads in all, each with its own studio (canvas,
// picture cache, dialogs) and encoding buffer, and writes each to its sibling file. The
// caller is one of them: while the month it waits for is not ready, it renders the next
// one nobody has taken, in its own studio.
class MonthRenderer {
 public:
  // At most `workers` threads, and fewer when the pictures would not fit in `memory`.
  MonthRenderer(const RenderScene& scene, std::vector<MonthJob> jobs, PictureFormat format,
                int workers, qint64 memory = kPictureMemoryBudget);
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
  std::size_t taken_ = 0;  // months handed to the caller; helpers stay a few ahead of it
  std::size_t ahead_ = 1;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable readyChanged_;
  QByteArray callerBytes_;
  QImage black_, white_;  // the base's size, for the drawings over photo pages
  std::vector<std::thread> threads_;
};

}  // namespace cc
