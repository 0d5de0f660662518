/*
 * Chooses the photos for each month of a calendar book and checks that they can be read.
 * naturalLess orders file names with numbers compared by value; photosOfFolder lists a folder's
 * picture files in that order. choosePhotos cycles through that list for the requested number of
 * months and reports a failure or a note. firstUnreadablePicture checks every path with
 * unreadablePicture, spreading the paths over threads that each keep their own Pictures cache, and
 * returns the first problem in path order.
 */
#include "render/book_photos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <thread>

#include "draw/composition.h"
#include "platform/jpeg_rows.h"
#include "platform/picture_reader.h"
#include "platform/regular_file.h"
#include "render/render_options.h"

namespace cc {

// Digit runs compare by value and other characters by case folding. "img2" sorts before "img10"
// because the runs have 1 and 2 digits. "img007" and "img7" tie until the final plain comparison,
// which puts "img007" first.
bool naturalLess(const QString& a, const QString& b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i].isDigit() && b[j].isDigit()) {
      // Numbers compare by value: without their leading zeros, the longer is larger.
      qsizetype ei = i, ej = j;
      while (ei < a.size() && a[ei].isDigit()) ++ei;
      while (ej < b.size() && b[ej].isDigit()) ++ej;
      qsizetype si = i, sj = j;
      while (si + 1 < ei && a[si] == QLatin1Char('0')) ++si;
      while (sj + 1 < ej && b[sj] == QLatin1Char('0')) ++sj;
      // Runs of equal length compare as strings, which for digits gives the same order as their
      // values.
      if (ei - si != ej - sj) return ei - si < ej - sj;
      if (const int c = QStringView(a).mid(si, ei - si).compare(QStringView(b).mid(sj, ej - sj));
          c != 0)
        return c < 0;
      i = ei;
      j = ej;
      continue;
    }
    // Compares one folded character at a time, so "A" and "a" count as equal here.
    const QChar ca = a[i].toCaseFolded(), cb = b[j].toCaseFolded();
    if (ca != cb) return ca < cb;
    ++i;
    ++j;
  }
  // When one name runs out first, with case and leading zeros ignored, the one with less left
  // sorts first.
  if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
  // The plain comparison makes the order strict for names that differ only in case or leading
  // zeros: "A.jpg" sorts before "a.jpg".
  return a < b;
}

QStringList photosOfFolder(const QString& folder) {
  // Lists bare names unsorted, sorts them with naturalLess, and only then joins each with the
  // folder.
  QStringList names = QDir(folder).entryList(pictureNamePatterns(), QDir::Files, QDir::NoSort);
  std::sort(names.begin(), names.end(), naturalLess);
  for (QString& name : names) name = QDir(folder).filePath(name);
  return names;
}

MonthPhotos choosePhotos(const QString& folder, std::size_t count) {
  MonthPhotos chosen;
  // A missing folder fails with kExitMissingFolder, and a folder with no pictures with
  // kExitBadBackground; paths stays empty in both cases.
  if (!QFileInfo(folder).isDir()) {
    chosen.failure = {kExitMissingFolder, QCoreApplication::translate(
                                              "calcanvas-render", "写真のフォルダがありません: %1")
                                              .arg(folder)};
    return chosen;
  }
  const QStringList photos = photosOfFolder(folder);
  if (photos.isEmpty()) {
    chosen.failure = {
        kExitBadBackground,
        QCoreApplication::translate("calcanvas-render", "写真のフォルダに画像がありません: %1")
            .arg(folder)};
    return chosen;
  }
  // Photos repeat from the first. With 5 photos and 12 months, months 6–10 take photos 1–5 again
  // and months 11–12 take photos 1–2.
  for (std::size_t i = 0; i < count; ++i)
    chosen.paths.push_back(photos[static_cast<qsizetype>(i % photos.size())]);
  if (static_cast<std::size_t>(photos.size()) < count)
    chosen.note = QCoreApplication::translate(
                      "calcanvas-render",
                      "写真が %1 枚で %2 か月に足りないので、最初の写真から繰り返します: %3")
                      .arg(photos.size())
                      .arg(count)
                      .arg(folder);
  return chosen;
}

QString unreadablePicture(Pictures& pictures, const QString& path, bool keptAsData) {
  if (keptAsData) {
    QFile file(path);
    // When pictures are kept as data, a file that plainJpeg accepts from its whole bytes counts as
    // readable without any decoding.
    if (openRegular(file) && plainJpeg(readWholePicture(file))) return {};
  }
  // A JPEG, the usual photo, is checked at its decoder's smallest size: a decode of all of
  // its data for far less than at the size the output needs.
  if (const std::optional<QString> problem = Pictures::jpegProblem(path)) return *problem;
  PhotoFit fit;
  fit.mode = FitMode::Fill;
  // A 32×32 fill fit decodes the picture through the same path the output uses, but small; its
  // error, if any, is the problem reported.
  const LoadedPicture small = fittedBackground(pictures, path, QSize(32, 32), fit);
  return small.ok() ? QString() : small.error;
}

QString firstUnreadablePicture(const QStringList& paths, int workers, bool keptAsData) {
  // One slot per path, so each thread writes only the indices it took, and results stay in path
  // order whichever thread finishes first.
  std::vector<QString> problems(static_cast<std::size_t>(paths.size()));
  std::atomic<qsizetype> next{0};
  const auto work = [&] {
    Pictures pictures;  // each thread its own cache
    // next++ hands each index to exactly one thread; a thread stops once the counter passes the
    // end.
    for (qsizetype i = next++; i < paths.size(); i = next++)
      problems[static_cast<std::size_t>(i)] = unreadablePicture(pictures, paths[i], keptAsData);
  };
  std::vector<std::thread> helpers;
  // k starts at 1 because the calling thread also works. With 4 workers and 10 paths this starts 3
  // helpers; with 0 or 1 workers, or one path, everything runs here.
  for (int k = 1; k < std::min<qsizetype>(workers, paths.size()); ++k) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
  // Returns the first non-empty problem in path order, or an empty string when every picture can
  // be read.
  for (const QString& problem : problems)
    if (!problem.isEmpty()) return problem;
  return {};
}

}  // namespace cc
