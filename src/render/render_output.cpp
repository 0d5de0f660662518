/*
 * Shared helpers for the outputs: a single failure value for a file that cannot be written, the
 * folder an output writes into, a rename that replaces its target, and the names months and PDFs
 * take in files, notes and the progress line.
 */
#include "render/render_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <filesystem>

#include "platform/safe_file.h"

namespace cc {

Failure cannotWrite(const QString& path) {
  return {kExitWriteFailed,
          QCoreApplication::translate("calcanvas-render", "書き込めません: %1").arg(path)};
}

Failure prepareFolder(const QString& folder, const QString& failure) {
  // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
  // fails; dead siblings are swept only after that.
  if (!QDir().mkpath(folder)) return {kExitMissingFolder, failure};
  removeDeadSiblings(folder);
  return {};
}

bool renameOver(const QString& sibling, const QString& target) {
  std::error_code error;
  // The error_code overload reports failure instead of throwing; encodeName gives the local
  // file-system bytes of each name.
  std::filesystem::rename(QFile::encodeName(sibling).toStdString(),
                          QFile::encodeName(target).toStdString(), error);
  return !error;
}

QString monthName(const YearMonth& month) {
  // Years are padded to four digits: year 7 gives "0007-cover", and year 2027 month 3 below gives
  // "2027-03".
  if (month.month == kCoverMonth)
    return QStringLiteral("%1-cover").arg(month.year, 4, 10, QLatin1Char('0'));
  return QStringLiteral("%1-%2")
      .arg(month.year, 4, 10, QLatin1Char('0'))
      .arg(month.month, 2, 10, QLatin1Char('0'));
}

QString monthFileName(int year, int month, PictureFormat format) {
  const QString ending = format == PictureFormat::Png   ? QStringLiteral("png")
                         : format == PictureFormat::Jpg ? QStringLiteral("jpg")
                                                        : QStringLiteral("bmp");
  return monthName({year, month}) + QLatin1Char('.') + ending;
}

QString pdfFileName(const YearMonth& first, const YearMonth& last) {
  // A cover as the last month names the PDF after the cover alone; otherwise 2027-01 to 2027-12
  // gives "2027-01_2027-12.pdf".
  if (last.month == kCoverMonth) return monthName(last) + QStringLiteral(".pdf");
  return monthName(first) + QLatin1Char('_') + monthName(last) + QStringLiteral(".pdf");
}

}  // namespace cc
