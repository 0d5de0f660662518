#include "render/render_run.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "calendar/calendar_draw.h"
#include "draw/composition.h"
#include "files/file_ops.h"
#include "files/numbered_save.h"
#include "files/output_record.h"
#include "platform/canvas.h"
#include "platform/headless_studio.h"
#include "platform/pictures.h"
#include "platform/safe_file.h"
#include "render/pdf_book.h"
#include "render/wallpaper.h"
#include "render/wallpaper_folder.h"

namespace cc {
namespace {

const QString kSettingsFile = QStringLiteral("TMP\\VALK10.TXT");

void writeLine(std::FILE* stream, const QString& line) {
  const QByteArray bytes = line.toLocal8Bit() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

// The settings record as the program reads it. A missing or empty record reads as the
// defaults, as it does for the program, but is not written: the run only writes pictures
// and the picture counter.
CalendarSettings settingsWithoutWriting(Studio& studio) {
  return fileLength(studio.dir, kSettingsFile) > 0 ? readSettings(studio) : CalendarSettings();
}

struct Failure {
  int code = kExitOk;
  QString message;
};

Failure checkWorkDir(const WorkDir& dir) {
  if (!QFileInfo(dir.root()).isDir())
    return {kExitMissingFolder,
            QCoreApplication::translate("calcanvas-render", "作業フォルダがありません: %1")
                .arg(dir.root())};
  const QStringList missing = dir.missingFolders();
  if (!missing.isEmpty())
    return {kExitMissingFolder,
            QCoreApplication::translate("calcanvas-render", "作業フォルダ %1 に %2 がありません")
                .arg(dir.root(), missing.join(QStringLiteral(", ")))};
  return {};
}

}  // namespace

StdConsole::StdConsole() : terminal_(isatty(STDERR_FILENO) == 1) {}

void StdConsole::clearProgress() {
  if (!progressShown_) return;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  progressShown_ = false;
}

void StdConsole::out(const QString& line) {
  clearProgress();
  writeLine(stdout, line);
}

void StdConsole::error(const QString& line) {
  clearProgress();
  writeLine(stderr, QStringLiteral("calcanvas-render: ") + line);
}

void StdConsole::progress(const QString& text) {
  if (!terminal_) return;
  clearProgress();
  if (text.isEmpty()) return;
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
  std::fflush(stderr);
  progressShown_ = true;
}

QString monthFileName(int year, int month, PictureFormat format) {
  const QString ending = format == PictureFormat::Png   ? QStringLiteral("png")
                         : format == PictureFormat::Jpg ? QStringLiteral("jpg")
                                                        : QStringLiteral("bmp");
  return QStringLiteral("%1-%2.%3")
      .arg(year, 4, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(ending);
}

QString pdfFileName(const YearMonth& first, const YearMonth& last) {
  const auto when = [](const YearMonth& ym) {
    return monthFileName(ym.year, ym.month, PictureFormat::Bmp).section(QLatin1Char('.'), 0, 0);
  };
  return when(first) + QLatin1Char('_') + when(last) + QStringLiteral(".pdf");
}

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

namespace {

// Renames the sibling over the target, replacing what is there.
bool renameOver(const QString& sibling, const QString& target) {
  std::error_code error;
  std::filesystem::rename(QFile::encodeName(sibling).toStdString(),
                          QFile::encodeName(target).toStdString(), error);
  return !error;
}

// Keeps the newest three of our pictures and sets the last one; one line either way, which
// is what the service's journal shows.
int setRenderedWallpaper(const QString& folder, const QString& picture, bool quiet,
                         RenderConsole& console) {
  keepNewestWallpapers(folder, 3);
  const QString path = QFileInfo(picture).absoluteFilePath();
  const WallpaperResult result =
      setWallpaper(desktopFromNames(qEnvironmentVariable("XDG_CURRENT_DESKTOP")), path);
  if (result.code != kExitOk)
    console.error(result.message);
  else if (!quiet)
    console.out(result.message);
  return result.code;
}

// Beside each numbered picture, at the output size of TMP\OUTPUT_VAL.TXT (none at
// 1024x768), its large picture Z?????_WxH.png with the same number, as the window's saves
// write it: the month drawn again at that size over the background's full resolution (or
// over the large picture of a saved background). A large picture that cannot be written is
// told and leaves its BMP and the counter as they are.
int writeLargePictures(Studio& studio, const RenderScene& scene,
                       const std::vector<YearMonth>& months, const std::vector<int>& numbers,
                       bool quiet, RenderConsole& console, int workers) {
  const QSize size = readOutputSize(studio);
  if (!writesLargePicture(size) || numbers.empty()) return kExitOk;
  const WorkDir& dir = scene.dir;
  const LoadedPicture background =
      studio.pictures.load(sharpBackground(dir.host(scene.settings.backgroundPath), size));
  if (!background.ok()) {
    console.error(background.error);
    return kExitWriteFailed;
  }
  RenderScene large{dir,
                    scene.settings,
                    scene.look,
                    backgroundForOutput(background.image, size),
                    OutputScale::forOutput(size),
                    outputDpi(size)};
  std::vector<MonthJob> jobs;
  std::vector<QString> targets;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    targets.push_back(dir.host(largePictureName(numbers[i], size)));
    jobs.push_back(
        {months[i], siblingPathOf(dir.host(QStringLiteral("BMP\\render-large-%1").arg(i)))});
  }
  MonthRenderer renderer(large, jobs, PictureFormat::Png, workers);
  CollectingDialogs dialogs;
  NoPanel panel;
  Studio own(dialogs, panel, dir);
  int code = kExitOk;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const RenderedMonth month = renderer.take(i, own, dialogs);
    const bool placed = month.written && moveNoReplace(jobs[i].siblingPath, targets[i]);
    if (!placed) {
      QFile::remove(jobs[i].siblingPath);
      console.error(
          QCoreApplication::translate("calcanvas-render", "書き込めません: %1").arg(targets[i]));
      code = kExitWriteFailed;
    } else if (!quiet) {
      console.out(targets[i]);
    }
  }
  return code;
}

}  // namespace

int runRender(const RenderOptions& options, RenderConsole& console, int workers, QSize screen) {
  const auto fail = [&](const Failure& f) {
    console.progress(QString());
    console.error(f.message);
    return f.code;
  };
  const WorkDir dir(options.dir.isEmpty() ? QStringLiteral(".") : options.dir);
  if (const Failure f = checkWorkDir(dir); f.code != kExitOk) return fail(f);

  NoPanel panel;
  CollectingDialogs dialogs;
  Studio studio(dialogs, panel, dir);
  RenderScene scene{dir, settingsWithoutWriting(studio), readCalendarLook(studio), {}, {}, 0};
  if (options.weekStart) scene.look.weekStart = static_cast<std::int16_t>(*options.weekStart);
  if (options.saturdayColour) scene.look.saturdayColour = *options.saturdayColour;
  if (options.yearStyle) scene.look.yearStyle = static_cast<std::int16_t>(*options.yearStyle);
  const MonthChoice choice = chooseMonths(options, scene.settings);
  if (!choice.error.isEmpty()) return fail({kExitBadSettings, choice.error});

  // A glyph file or holiday set the settings need that is missing: the window draws without
  // it and says so; a run says so too and makes nothing.
  if (const std::vector<MissingData> missing = missingMonthData(dir, scene.settings);
      !missing.empty())
    return fail({kExitBadSettings, missing.front().message});

  const LoadedPicture background = studio.pictures.load(dir.host(scene.settings.backgroundPath));
  if (!background.ok()) return fail({kExitBadBackground, background.error});
  const ResolvedSize size = resolveOutputSize(options, screen, background.image.size());
  if (!size.error.isEmpty()) return fail({kExitBadArguments, size.error});
  const bool pdf = options.format == PictureFormat::Pdf;
  PdfPageLayout page{size.pixels, options.dpi, options.bleedMm.value_or(0),
                     options.bleedMm.has_value()};
  // The background is decoded once, at full resolution, and stretched once to the output
  // (with its bleed); every month starts from a copy of it.
  const QSize canvasSize = pdf ? page.picturePixels() : size.pixels;
  scene.base = backgroundForOutput(background.image, canvasSize);
  if (canvasSize != QSize(Canvas::kWidth, Canvas::kHeight)) {
    scene.scale = OutputScale::forOutput(size.pixels);
    scene.scale.originX = scene.scale.originY = pdf ? page.bleedPixels() : 0;
  }
  if (options.dpiGiven || paperPixels(options.size, options.dpi).isValid()) scene.dpi = options.dpi;
  const bool wallpaper = options.wallpaper;
  const bool numbered = options.out.isEmpty() && !wallpaper;
  const QString outFolder = wallpaper ? wallpaperFolder() : options.out;
  if (!numbered && !QDir().mkpath(outFolder))
    return fail(
        {kExitMissingFolder,
         (wallpaper
              ? QCoreApplication::translate("calcanvas-render", "壁紙フォルダを作れません: %1")
              : QCoreApplication::translate("calcanvas-render", "出力フォルダを作れません: %1"))
             .arg(outFolder)});

  // Siblings of runs that were killed go first (only ours, only of ended processes).
  removeDeadSiblings(dir.host(QStringLiteral("BMP")));
  if (!numbered) removeDeadSiblings(outFolder);

  // Each picture is written to a sibling of its file by a worker (named after this process,
  // so runs beside each other never share one) and moved here, in month order: a numbered
  // picture to the next number nobody holds, a month file over its name. PDF pages come back
  // as pictures and go into one file, written to a sibling.
  std::vector<MonthJob> jobs;
  std::vector<QString> targets;
  QString pdfTarget;
  std::unique_ptr<PdfBook> book;
  if (pdf) {
    pdfTarget = QDir::cleanPath(
        QDir(options.out).filePath(pdfFileName(choice.months.front(), choice.months.back())));
    const QString title = QCoreApplication::translate("calcanvas-render", "カレンダー %1")
                              .arg(pdfFileName(choice.months.front(), choice.months.back()))
                              .chopped(4);
    book = std::make_unique<PdfBook>(pdfTarget + QStringLiteral(".part"), page, title,
                                     renderVersion());
    if (!book->ok()) {
      book.reset();
      QFile::remove(pdfTarget + QStringLiteral(".part"));
      return fail(
          {kExitWriteFailed,
           QCoreApplication::translate("calcanvas-render", "書き込めません: %1").arg(pdfTarget)});
    }
  }
  for (std::size_t i = 0; i < choice.months.size(); ++i) {
    const YearMonth ym = choice.months[i];
    if (pdf) {
      jobs.push_back({ym, QString()});
      targets.emplace_back();
    } else if (numbered) {
      jobs.push_back({ym, siblingPathOf(dir.host(QStringLiteral("BMP\\render-%1").arg(i)))});
      targets.emplace_back();
    } else if (wallpaper) {
      // The name is claimed when the picture is whole, so it gets the next free number.
      jobs.push_back(
          {ym, siblingPathOf(QDir(outFolder).filePath(QStringLiteral("render-%1").arg(i)))});
      targets.emplace_back();
    } else {
      const QString target = QDir::cleanPath(
          QDir(outFolder).filePath(monthFileName(ym.year, ym.month, options.format)));
      jobs.push_back({ym, siblingPathOf(target)});
      targets.push_back(target);
    }
  }

  const std::size_t count = jobs.size();
  bool counterTold = false;
  std::vector<int> numbers;  // of the numbered pictures, in month order
  auto renderer = std::make_unique<MonthRenderer>(scene, jobs, options.format, workers);
  // On a failure the workers stop and no sibling is left behind.
  const auto stopAt = [&](std::size_t i, const Failure& f) {
    renderer.reset();
    for (std::size_t j = i; j < count; ++j)
      if (!jobs[j].siblingPath.isEmpty()) QFile::remove(jobs[j].siblingPath);
    if (book) {
      book.reset();
      QFile::remove(pdfTarget + QStringLiteral(".part"));
    }
    return fail(f);
  };
  for (std::size_t i = 0; i < count; ++i) {
    const YearMonth ym = jobs[i].when;
    const RenderedMonth month = renderer->take(i, studio, dialogs);
    // Notes name their month; the note that stopped the drawing is the last one.
    const QString when = monthFileName(ym.year, ym.month, options.format).section('.', 0, 0);
    QStringList notes = month.notes;
    const QString why = month.stopped && !notes.isEmpty() ? notes.takeLast() : QString();
    if (!options.quiet)
      for (const QString& note : notes) console.error(when + QStringLiteral(": ") + note);
    if (month.stopped)
      return stopAt(
          i, {kExitBadSettings, when + QStringLiteral(": ") +
                                    (why.isEmpty() ? QCoreApplication::translate(
                                                         "calcanvas-render", "描画が止まりました")
                                                   : why)});

    if (pdf) {
      book->addPage(month.picture);
      if (count > 1 && !options.quiet && console.showsProgress())
        console.progress(QStringLiteral("%1/%2 %3").arg(i + 1).arg(count).arg(when));
      continue;
    }
    QString target = targets[i];
    bool placed = false;
    if (numbered && month.written) {
      const NumberClaim claim = claimNumberedName(studio, jobs[i].siblingPath);
      if (claim.number == 0) return stopAt(i, {kExitWriteFailed, noFreeNumberMessage()});
      target = dir.host(numberedPictureName(claim.number));
      placed = claim.placed;
      if (placed) numbers.push_back(claim.number);
      if (placed && !claim.counted && !counterTold) {
        counterTold = true;
        console.error(QCoreApplication::translate(
                          "calcanvas-render",
                          "番号の記録 %1 に書き込めません（番号は空いているものを使います）")
                          .arg(dir.host(QStringLiteral("TMP\\BMPSAVEAUTO_VAL.TXT"))));
      }
    } else if (!numbered && !wallpaper) {
      placed = month.written && renameOver(jobs[i].siblingPath, target);
    }
    if (wallpaper && month.written) {
      // The wallpaper's name is claimed now that the picture is whole.
      target = claimWallpaperName(outFolder, jobs[i].siblingPath, ym.year, ym.month, size.pixels);
      placed = !target.isEmpty();
      targets[i] = target;
    }
    if (!placed)
      return stopAt(i, {kExitWriteFailed,
                        QCoreApplication::translate("calcanvas-render", "書き込めません: %1")
                            .arg(!target.isEmpty() ? target
                                 : wallpaper       ? outFolder
                                                   : dir.host(QStringLiteral("BMP")))});
    // A wallpaper run says one line at the end: the file it set, or why not.
    if (!options.quiet && !wallpaper) console.out(target);
    if (count > 1 && !options.quiet && console.showsProgress())
      console.progress(
          QStringLiteral("%1/%2 %3").arg(i + 1).arg(count).arg(QFileInfo(target).fileName()));
  }
  if (pdf) {
    renderer.reset();
    const QString sibling = pdfTarget + QStringLiteral(".part");
    const bool finished = book->finish();
    book.reset();
    if (!finished || !renameOver(sibling, pdfTarget)) {
      QFile::remove(sibling);
      return fail(
          {kExitWriteFailed,
           QCoreApplication::translate("calcanvas-render", "書き込めません: %1").arg(pdfTarget)});
    }
    if (!options.quiet) console.out(pdfTarget);
  }
  console.progress(QString());
  if (wallpaper) return setRenderedWallpaper(outFolder, targets.back(), options.quiet, console);
  if (numbered) {
    renderer.reset();
    return writeLargePictures(studio, scene, choice.months, numbers, options.quiet, console,
                              workers);
  }
  return kExitOk;
}

}  // namespace cc
