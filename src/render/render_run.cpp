#include "render/render_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <new>

#include "calendar/calm_colours.h"
#include "calendar/month_data.h"
#include "draw/composition.h"
#include "files/file_ops.h"
#include "files/fit_record.h"
#include "platform/canvas.h"
#include "platform/headless_studio.h"
#include "platform/pictures.h"
#include "platform/safe_file.h"
#include "render/book_photos.h"
#include "render/folder_output.h"
#include "render/numbered_output.h"
#include "render/pdf_output.h"
#include "render/plan_scenes.h"
#include "render/wallpaper_output.h"

namespace cc {
namespace {

const QString kSettingsFile = QStringLiteral("TMP\\VALK10.TXT");

// The settings record as the program reads it. A missing or empty record reads as the
// defaults, as it does for the program, but is not written: the run only writes pictures
// and the picture counter.
CalendarSettings settingsWithoutWriting(Studio& studio) {
  return fileLength(studio.dir, kSettingsFile) > 0 ? readSettings(studio) : CalendarSettings();
}

// What a run renders: the scene every month shares, the months, the output's size and,
// for a PDF, its page. With --plan each month has a scene of its own (its background fitted
// only when the month is drawn), the shared one serving the months the plan leaves out.
struct RenderPlan {
  RenderScene scene;
  std::vector<YearMonth> months;
  QSize pixels;
  PdfPageLayout page;
  Failure failure;
  std::vector<RenderScene> monthScenes;  // --plan only: one a month
  QStringList notes;                     // --plan: the months drawn with the settings
};

// Where the scenes' backgrounds land: the canvas the months are drawn on and its place on
// the output.
struct RunGeometry {
  QSize canvasSize;
  QSize pixels;
  bool pdf = false;
  PdfPageLayout page;
  int dpi = 0;
  // Each month at the calmest place of its background, and its box colours from there.
  bool calmPlace = false;
  bool calmColours = false;
};

void applyOverrides(RenderScene& scene, const RenderOptions& options) {
  if (options.weekStart) scene.look.weekStart = static_cast<std::int16_t>(*options.weekStart);
  if (options.saturdayColour) scene.look.saturdayColour = *options.saturdayColour;
  if (options.yearStyle) scene.look.yearStyle = static_cast<std::int16_t>(*options.yearStyle);
  if (options.events) scene.look.marks.events = static_cast<std::int16_t>(*options.events);
  if (options.weekNumbers)
    scene.look.marks.weekNumbers = static_cast<std::int16_t>(*options.weekNumbers);
  if (options.fit) scene.fit.mode = *options.fit;
  if (options.focus) {
    scene.fit.focusX = options.focus->x();
    scene.fit.focusY = options.focus->y();
  }
}

// The scene's background: its size, and the whole picture where the size comes from it.
// Stretch decodes the whole picture, which tells its size; fill and whole decode only what
// the output needs once its size is known, so the size comes from the picture's header
// (from the whole picture where the header tells none).
struct ScenePicture {
  LoadedPicture whole;
  QSize size;
  Failure failure;
};

ScenePicture pictureOf(Studio& studio, const RenderScene& scene) {
  ScenePicture p;
  const QString host = scene.dir.host(scene.settings.backgroundPath);
  const bool stretch = scene.fit.mode == FitMode::Stretch;
  p.size = stretch ? QSize() : Pictures::naturalSize(host);
  if (p.size.isEmpty()) {
    p.whole = studio.pictures.load(host);
    if (!p.whole.ok()) {
      p.failure = {kExitBadBackground, p.whole.error};
      return p;
    }
    p.size = p.whole.image.size();
  }
  return p;
}

// Where the scene's base lands on the output: its scale, the bleed's origin, the trim, the
// resolution.
void placeOnOutput(RenderScene& scene, const RunGeometry& at) {
  const int bleed = at.pdf ? at.page.bleedPixels() : 0;
  scene.trim = QRect(QPoint(bleed, bleed), at.pixels);
  if (at.canvasSize != QSize(Canvas::kWidth, Canvas::kHeight)) {
    scene.scale = OutputScale::forOutput(at.pixels);
    scene.scale.originX = scene.scale.originY = bleed;
  }
  scene.dpi = at.dpi;
}

// The background decoded once and fitted once to the output (with its bleed); every month
// of the scene starts from a copy of it. A cover's scene starts from white.
Failure fitBase(Studio& studio, RenderScene& scene, const ScenePicture& picture,
                const RunGeometry& at, bool white = false) {
  const QSize canvasSize = at.canvasSize;
  const QString host = scene.dir.host(scene.settings.backgroundPath);
  try {
    if (white) {
      scene.base = QImage(canvasSize, QImage::Format_RGB32);
      scene.base.fill(Qt::white);
    } else if (scene.fit.mode == FitMode::Stretch) {
      scene.base = backgroundForOutput(picture.whole.image, canvasSize);
    } else {
      const LoadedPicture fitted = fittedBackground(studio.pictures, host, canvasSize, scene.fit);
      if (!fitted.ok()) return {kExitBadBackground, fitted.error};
      scene.base = fitted.image;
    }
  } catch (const std::bad_alloc&) {
    scene.base = QImage();
  }
  if (scene.base.isNull()) return {kExitWriteFailed, pictureMemoryMessage(canvasSize)};
  if (!white) {
    QString error;
    if (!measureCalm(studio, scene, host, at.calmPlace, at.calmColours, error))
      return {kExitBadBackground, error};
  }
  placeOnOutput(scene, at);
  return {};
}

RunGeometry geometryOf(const RenderOptions& options, const RenderPlan& plan) {
  RunGeometry g;
  g.pdf = options.format == PictureFormat::Pdf;
  g.page = plan.page;
  g.pixels = plan.pixels;
  g.canvasSize = g.pdf ? plan.page.picturePixels() : plan.pixels;
  if (options.dpiGiven || paperPixels(options.size, options.dpi).isValid()) g.dpi = options.dpi;
  g.calmPlace = options.calmPlace;
  g.calmColours = options.calmColours;
  return g;
}

// The output's size (the picture's for --size picture) and, for a PDF, its page.
Failure sizeThePlan(RenderPlan& plan, const RenderOptions& options, QSize screen, QSize picture) {
  const ResolvedSize size = resolveOutputSize(options, screen, picture);
  if (!size.error.isEmpty()) return {kExitBadArguments, size.error};
  plan.pixels = size.pixels;
  plan.page = {size.pixels, options.dpi, options.bleedMm.value_or(0), options.bleedMm.has_value()};
  if (options.format == PictureFormat::Pdf)
    if (const QString problem = pdfPageProblem(plan.page); !problem.isEmpty())
      return {kExitBadArguments, problem};
  return {};
}

// With --plan: every month's background is read before anything is written (the first
// month's gives the size of --size picture) and fitted only when its month is drawn; a cover
// comes first, as a scene of its own.
Failure planMonths(RenderPlan& plan, const RenderOptions& options, Studio& studio, QSize screen,
                   bool cover, const QString& coverPath, int year) {
  QSize first;
  for (const RenderScene& s : plan.monthScenes) {
    const ScenePicture picture = pictureOf(studio, s);
    if (picture.failure) return picture.failure;
    if (first.isEmpty()) first = picture.size;
  }
  if (const Failure f = sizeThePlan(plan, options, screen, first)) return f;
  if (cover) {
    RenderScene page = plan.scene;
    page.backgrounds = {coverPath};
    plan.monthScenes.insert(plan.monthScenes.begin(), std::move(page));
    plan.months.insert(plan.months.begin(), YearMonth{year, kCoverMonth});
  }
  return {};
}

RenderPlan planRun(const RenderOptions& options, Studio& studio, QSize screen, int workers) {
  const WorkDir& dir = studio.dir;
  RenderPlan plan{{dir, settingsWithoutWriting(studio), readCalendarLook(studio), {}, {}, 0, {}},
                  {},
                  {},
                  {},
                  {},
                  {},
                  {}};
  const auto fail = [&](Failure failure) {
    plan.failure = std::move(failure);
    return plan;
  };
  RenderScene& scene = plan.scene;
  scene.fit = readPhotoFit(studio);
  applyOverrides(scene, options);
  const MonthChoice choice = chooseMonths(options, scene.settings);
  if (!choice.error.isEmpty()) return fail({kExitBadSettings, choice.error});
  plan.months = choice.months;
  if (options.plan) {
    if (const Failure f = planMonthScenes(studio, scene, plan.months, plan.monthScenes, plan.notes))
      return fail(f);
    for (RenderScene& s : plan.monthScenes) applyOverrides(s, options);
  }
  // The scenes the months are drawn from: the shared one, or with --plan each month's.
  std::vector<const RenderScene*> used;
  for (const RenderScene& s : plan.monthScenes) used.push_back(&s);
  if (used.empty()) used.push_back(&scene);

  // A glyph file or holiday set the settings need that is missing: the window draws without
  // it and says so; a run says so too and makes nothing.
  for (const RenderScene* s : used)
    if (const std::vector<MissingData> missing = missingMonthData(dir, s->settings);
        !missing.empty())
      return fail({kExitBadSettings, missing.front().message});
  // The months' photos from a folder, and the cover's picture: each is read before anything
  // is written, so that a photo that cannot be read makes nothing.
  std::vector<QString> photos;
  if (!options.photos.isEmpty()) {
    MonthPhotos chosen = choosePhotos(options.photos, plan.months.size());
    if (chosen.failure) return fail(chosen.failure);
    if (!chosen.note.isEmpty()) plan.notes << chosen.note;
    photos = std::move(chosen.paths);
  }
  const bool cover = !options.cover.isEmpty() || options.yearPage;
  const QString coverPath =
      options.cover.isEmpty() ? QString() : QFileInfo(options.cover).absoluteFilePath();
  // A book keeps each month's photo that is a plain JPEG as its own data, neither decoded nor
  // encoded again (the months drawn over it): such a photo is not decoded to be checked
  // either, every month is drawn on its own photo, and the base is white.
  const bool photoPages = options.format == PictureFormat::Pdf && !photos.empty() &&
                          !options.coverAlone && scene.fit.mode == FitMode::Fill &&
                          !options.calmPlace && !options.calmColours;
  {
    QStringList toCheck(photos.begin(), photos.end());
    if (!coverPath.isEmpty()) toCheck.prepend(coverPath);
    toCheck.removeDuplicates();
    if (const QString problem = firstUnreadablePicture(toCheck, workers, photoPages);
        !problem.isEmpty())
      return fail({kExitBadBackground, problem});
  }
  if (options.plan) {
    if (const Failure f = planMonths(plan, options, studio, screen, cover, coverPath, choice.year))
      return fail(f);
    return plan;
  }

  // The base every month starts from: the first photo, the recorded background, or for a
  // cover alone its own picture (white for a year page alone).
  const QString backgroundHost = !photos.empty()      ? photos.front()
                                 : options.coverAlone ? coverPath
                                                      : dir.host(scene.settings.backgroundPath);
  if (cover) {
    scene.backgrounds.push_back(coverPath);
    for (std::size_t i = 0; i < plan.months.size(); ++i) scene.backgrounds.push_back({});
    plan.months.insert(plan.months.begin(), YearMonth{choice.year, kCoverMonth});
  }
  if (!photos.empty()) {
    scene.backgrounds.resize(plan.months.size());
    // The months whose photo is the base's are drawn on the base itself.
    for (std::size_t i = 0; i < photos.size(); ++i)
      if (photos[i] != backgroundHost) scene.backgrounds[i + (cover ? 1 : 0)] = photos[i];
  }

  // Stretch decodes the whole picture, which tells its size; fill and whole decode only what
  // the output needs once its size is known, so the size comes from the picture's header
  // (from the whole picture where the header tells none).
  const bool white = backgroundHost.isEmpty();
  const bool stretch = scene.fit.mode == FitMode::Stretch && !options.coverAlone;
  LoadedPicture whole;
  QSize pictureSize = stretch || white ? QSize() : Pictures::naturalSize(backgroundHost);
  if (pictureSize.isEmpty() && !white) {
    whole = studio.pictures.load(backgroundHost);
    if (!whole.ok()) return fail({kExitBadBackground, whole.error});
    pictureSize = whole.image.size();
  }
  if (const Failure f = sizeThePlan(plan, options, screen, pictureSize)) return fail(f);
  const RunGeometry at = geometryOf(options, plan);
  scene.photoPages = photoPages;
  if (photoPages)
    for (std::size_t i = 0; i < photos.size(); ++i)
      scene.backgrounds[i + (cover ? 1 : 0)] = photos[i];

  // The background is decoded once and fitted once to the output (with its bleed); every
  // month starts from a copy of it.
  const QSize canvasSize = at.canvasSize;
  try {
    if (white || scene.photoPages) {
      scene.base = QImage(canvasSize, QImage::Format_RGB32);
      scene.base.fill(Qt::white);
    } else if (stretch) {
      scene.base = backgroundForOutput(whole.image, canvasSize);
    } else {
      const PhotoFit fit =
          options.coverAlone ? PhotoFit{FitMode::Fill, kFocusCentre, kFocusCentre} : scene.fit;
      const LoadedPicture fitted =
          fittedBackground(studio.pictures, backgroundHost, canvasSize, fit);
      if (!fitted.ok()) return fail({kExitBadBackground, fitted.error});
      scene.base = fitted.image;
    }
  } catch (const std::bad_alloc&) {
    scene.base = QImage();
  }
  if (scene.base.isNull()) return fail({kExitWriteFailed, pictureMemoryMessage(canvasSize)});
  if (!white) {
    QString error;
    if (!measureCalm(studio, scene, backgroundHost, at.calmPlace, at.calmColours, error))
      return fail({kExitBadBackground, error});
  }
  placeOnOutput(scene, at);
  return plan;
}

// One run: its options, where it reports, and the studio the caller's months are drawn in.
class RenderRun {
 public:
  RenderRun(const RenderOptions& options, RenderConsole& console, const WorkDir& dir, int workers)
      : options_(options), console_(console), workers_(workers), studio_(dialogs_, panel_, dir) {}

  int go(QSize screen) {
    RenderPlan plan = planRun(options_, studio_, screen, workers_);
    if (plan.failure) return console_.report(plan.failure);
    for (const QString& note : plan.notes) console_.error(note);
    // Siblings of runs that were killed go first (only ours, only of ended processes).
    removeDeadSiblings(studio_.dir.host(QStringLiteral("BMP")));
    const std::unique_ptr<RenderOutput> output = makeOutput(plan);
    std::vector<MonthJob> jobs;
    if (const Failure f = output->begin(plan.months, jobs)) return console_.report(f);
    if (const Failure f = renderMonths(plan, jobs, *output)) return console_.report(f);
    console_.progress(QString());
    const OutputStep last = output->finish();
    tell(last);
    return console_.report(last.failure);
  }

 private:
  std::unique_ptr<RenderOutput> makeOutput(const RenderPlan& plan) {
    if (options_.wallpaper) return std::make_unique<WallpaperOutput>(plan.pixels);
    if (options_.out.isEmpty())
      return std::make_unique<NumberedOutput>(studio_, plan.scene, workers_, &plan.monthScenes);
    if (options_.format == PictureFormat::Pdf)
      return std::make_unique<PdfOutput>(options_.out, plan.page);
    return std::make_unique<FolderOutput>(options_.out, options_.format);
  }

  // Each picture is written to a sibling of its file by a worker (named after this
  // process, so runs beside each other never share one), or comes back whole, and goes to
  // the output in month order. On a failure the workers stop and no sibling is left. With
  // --plan each month is drawn from its own scene, its background fitted just before.
  Failure renderMonths(RenderPlan& plan, const std::vector<MonthJob>& jobs, RenderOutput& output) {
    const bool perMonth = options_.plan;
    std::unique_ptr<MonthRenderer> renderer;
    if (!perMonth)
      renderer = std::make_unique<MonthRenderer>(plan.scene, jobs, options_.format, workers_);
    const RunGeometry geometry = geometryOf(options_, plan);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      Failure failure;
      RenderedMonth month;
      if (perMonth) {
        renderer.reset();
        if (i > 0) plan.monthScenes[i - 1].base = QImage();  // one background at a time
        RenderScene& scene = plan.monthScenes[i];
        const bool cover = jobs[i].when.month == kCoverMonth;
        failure = fitBase(studio_, scene, cover ? ScenePicture{} : pictureOf(studio_, scene),
                          geometry, cover);
        if (!failure) {
          renderer = std::make_unique<MonthRenderer>(scene, std::vector<MonthJob>{jobs[i]},
                                                     options_.format, workers_);
          month = renderer->take(0, studio_, dialogs_);
        }
      } else {
        month = renderer->take(i, studio_, dialogs_);
      }
      if (!failure) failure = tellNotes(jobs[i].when, month);
      if (!failure) {
        const OutputStep step = output.month(i, month);
        tell(step);
        failure = step.failure;
        if (!failure && jobs.size() > 1 && !options_.quiet && console_.showsProgress())
          console_.progress(QStringLiteral("%1/%2 %3").arg(i + 1).arg(jobs.size()).arg(step.shown));
      }
      if (failure) {
        renderer.reset();
        for (std::size_t j = i; j < jobs.size(); ++j)
          if (!jobs[j].siblingPath.isEmpty()) QFile::remove(jobs[j].siblingPath);
        output.abandon();
        return failure;
      }
    }
    if (perMonth && !plan.monthScenes.empty()) plan.monthScenes.back().base = QImage();
    return {};
  }

  // The drawing's notes, each naming its month (not with --quiet); the note that stopped
  // the drawing, the last one, is the failure.
  Failure tellNotes(const YearMonth& when, const RenderedMonth& month) {
    const QString name = monthName(when) + QStringLiteral(": ");
    QStringList notes = month.notes;
    const QString why = month.stopped && !notes.isEmpty() ? notes.takeLast() : QString();
    if (!options_.quiet)
      for (const QString& note : notes) console_.error(name + note);
    if (!month.stopped) return {};
    if (month.noMemory) return {kExitWriteFailed, name + why};
    return {kExitBadSettings, name + (why.isEmpty() ? QCoreApplication::translate(
                                                          "calcanvas-render", "描画が止まりました")
                                                    : why)};
  }

  void tell(const OutputStep& step) {
    if (!options_.quiet)
      for (const QString& line : step.written) console_.out(line);
    for (const QString& line : step.notes) console_.error(line);
  }

  const RenderOptions& options_;
  RenderConsole& console_;
  const int workers_;
  NoPanel panel_;
  CollectingDialogs dialogs_;
  Studio studio_;
};

}  // namespace

MonthChoice chooseMonths(const RenderOptions& options, const CalendarSettings& settings) {
  MonthChoice choice;
  const int year = options.year.value_or(settings.year);
  if (year < kFirstYear || year > kLastYear) {
    choice.error = year == 0
                       ? QCoreApplication::translate("calcanvas-render", "年が未設定です（%1）")
                             .arg(kSettingsFile)
                       : QCoreApplication::translate("calcanvas-render",
                                                     "設定の年 %1 が %2〜%3 の外です（%4）")
                             .arg(year)
                             .arg(kFirstYear)
                             .arg(kLastYear)
                             .arg(kSettingsFile);
    return choice;
  }
  choice.year = year;
  if (options.coverAlone) return choice;  // the cover is the whole output
  int first = settings.month, last = settings.month;
  if (options.firstMonth && options.lastMonth) {
    first = *options.firstMonth;
    last = *options.lastMonth;
  } else if (first < 1 || first > 12) {
    choice.error =
        first == 0
            ? QCoreApplication::translate("calcanvas-render", "月が未設定です（%1）")
                  .arg(kSettingsFile)
            : QCoreApplication::translate("calcanvas-render", "設定の月 %1 が 1〜12 の外です（%2）")
                  .arg(first)
                  .arg(kSettingsFile);
    return choice;
  }
  for (int m = first; m <= last; ++m) choice.months.push_back({year, m});
  return choice;
}

int runRender(const RenderOptions& options, RenderConsole& console, int workers, QSize screen) {
  const WorkDir dir(options.dir.isEmpty() ? QStringLiteral(".") : options.dir);
  if (const QString missing = missingWorkFolder(
          dir, {QStringLiteral("TMP"), QStringLiteral("DATA"), QStringLiteral("BMP")});
      !missing.isEmpty())
    return console.report({kExitMissingFolder, missing});
  RenderRun run(options, console, dir, workers);
  return run.go(screen);
}

}  // namespace cc
