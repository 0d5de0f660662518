#include "render/render_run.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "draw/composition.h"
#include "files/file_ops.h"
#include "files/numbered_save.h"
#include "platform/canvas.h"
#include "platform/operations.h"
#include "platform/pictures.h"
#include "render/headless_studio.h"
#include "render/pdf_book.h"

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
  CalendarSettings s;
  if (FILE_LEN(studio.dir, kSettingsFile) > 0) VALK(studio, kRead, s);
  return s;
}

struct Failure {
  int code = kExitOk;
  QString message;
};

Failure checkWorkDir(const WorkDir& dir) {
  if (!QFileInfo(dir.root()).isDir())
    return {kExitMissingFolder, QStringLiteral("作業フォルダがありません: %1").arg(dir.root())};
  const QStringList missing = dir.missingFolders();
  if (!missing.isEmpty())
    return {kExitMissingFolder, QStringLiteral("作業フォルダ %1 に %2 がありません")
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
  const int year = options.year.value_or(settings.CAL_YEAR);
  if (year < kFirstYear || year > kLastYear) {
    choice.error = year == 0 ? QStringLiteral("年が未設定です（%1）").arg(kSettingsFile)
                             : QStringLiteral("設定の年 %1 が %2〜%3 の外です（%4）")
                                   .arg(year)
                                   .arg(kFirstYear)
                                   .arg(kLastYear)
                                   .arg(kSettingsFile);
    return choice;
  }
  int first = settings.CAL_MONTH, last = settings.CAL_MONTH;
  if (options.firstMonth && options.lastMonth) {
    first = *options.firstMonth;
    last = *options.lastMonth;
  } else if (first < 1 || first > 12) {
    choice.error =
        first == 0
            ? QStringLiteral("月が未設定です（%1）").arg(kSettingsFile)
            : QStringLiteral("設定の月 %1 が 1〜12 の外です（%2）").arg(first).arg(kSettingsFile);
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
  RenderScene scene{dir, settingsWithoutWriting(studio), {}, {}, 0};
  const MonthChoice choice = chooseMonths(options, scene.settings);
  if (!choice.error.isEmpty()) return fail({kExitBadSettings, choice.error});

  const LoadedPicture background = studio.pictures.load(dir.host(scene.settings.BACK_PATH));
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
  const bool numbered = options.out.isEmpty();
  if (!numbered && !QDir().mkpath(options.out))
    return fail(
        {kExitMissingFolder, QStringLiteral("出力フォルダを作れません: %1").arg(options.out)});

  // Each picture is written to a sibling of its file by a worker and renamed here, in
  // month order; a numbered picture gets its number (the counter moving on) just before.
  // PDF pages come back as pictures and go into one file, written to a sibling.
  std::vector<MonthJob> jobs;
  std::vector<QString> targets;
  QString pdfTarget;
  std::unique_ptr<PdfBook> book;
  if (pdf) {
    pdfTarget = QDir::cleanPath(
        QDir(options.out).filePath(pdfFileName(choice.months.front(), choice.months.back())));
    const QString title = QStringLiteral("カレンダー %1")
                              .arg(pdfFileName(choice.months.front(), choice.months.back()))
                              .chopped(4);
    book = std::make_unique<PdfBook>(pdfTarget + QStringLiteral(".part"), page, title,
                                     renderVersion());
    if (!book->ok()) {
      book.reset();
      QFile::remove(pdfTarget + QStringLiteral(".part"));
      return fail({kExitWriteFailed, QStringLiteral("書き込めません: %1").arg(pdfTarget)});
    }
  }
  for (std::size_t i = 0; i < choice.months.size(); ++i) {
    const YearMonth ym = choice.months[i];
    if (pdf) {
      jobs.push_back({ym, QString()});
      targets.emplace_back();
    } else if (numbered) {
      jobs.push_back({ym, dir.host(QStringLiteral("BMP\\.calcanvas-render-%1-%2.part")
                                       .arg(QCoreApplication::applicationPid())
                                       .arg(i))});
      targets.emplace_back();
    } else {
      const QString target = QDir::cleanPath(
          QDir(options.out).filePath(monthFileName(ym.year, ym.month, options.format)));
      jobs.push_back({ym, target + QStringLiteral(".part")});
      targets.push_back(target);
    }
  }

  const std::size_t count = jobs.size();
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
                                    (why.isEmpty() ? QStringLiteral("描画が止まりました") : why)});

    if (pdf) {
      book->addPage(month.picture);
      if (count > 1 && !options.quiet && console.showsProgress())
        console.progress(QStringLiteral("%1/%2 %3").arg(i + 1).arg(count).arg(when));
      continue;
    }
    QString target = targets[i];
    if (numbered) {
      std::int16_t number = 0;
      BMPSAVEAUTO_VAL(studio, kAdvance, number);
      target = dir.host(numberedPictureName(number));
    }
    if (!month.written || !renameOver(jobs[i].siblingPath, target))
      return stopAt(i, {kExitWriteFailed, QStringLiteral("書き込めません: %1").arg(target)});
    if (!options.quiet) console.out(target);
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
      return fail({kExitWriteFailed, QStringLiteral("書き込めません: %1").arg(pdfTarget)});
    }
    if (!options.quiet) console.out(pdfTarget);
  }
  console.progress(QString());
  return kExitOk;
}

}  // namespace cc
