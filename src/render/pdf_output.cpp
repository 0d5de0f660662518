/*
 * Gathers a run's months into one PdfBook that is written under a sibling path and renamed over
 * the target only once it is whole. begin makes the folder, names the book from its first and last
 * months and opens it; month adds each rendered picture as a plain page or a photo page, in the
 * order given; finish ends and checks the book, then renames it. abandon, which the destructor
 * also calls, drops an unfinished book and deletes its sibling. begin must run first, since month
 * and finish use the book it opens.
 */
#include "render/pdf_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "platform/safe_file.h"

namespace cc {

PdfOutput::PdfOutput(QString folder, const PdfPageLayout& page)
    : folder_(std::move(folder)), page_(page) {}

PdfOutput::~PdfOutput() {
  abandon();
}

Failure PdfOutput::begin(const std::vector<YearMonth>& months, std::vector<MonthJob>& jobs) {
  if (const Failure f = prepareFolder(
          folder_, QCoreApplication::translate("calcanvas-render", "出力フォルダを作れません: %1")
                       .arg(folder_)))
    return f;
  months_ = months;
  // A leading cover does not name the book: for the cover plus January to December, the name runs
  // from January to December. A cover alone still names it by itself.
  const bool cover = months.front().month == kCoverMonth && months.size() > 1;
  const QString name = pdfFileName(months[cover ? 1 : 0], months.back());
  target_ = QDir::cleanPath(QDir(folder_).filePath(name));
  sibling_ = siblingPathOf(target_);
  // chopped(4) drops the ".pdf" of the name, so the title is FIRST_LAST.
  const QString title =
      QCoreApplication::translate("calcanvas-render", "カレンダー %1").arg(name.chopped(4));
  book_ = std::make_unique<PdfBook>(sibling_, page_, title, renderVersion());
  // The book may have created the sibling before it failed, so abandon deletes it.
  if (!book_->ok()) {
    abandon();
    return cannotWrite(target_);
  }
  // The pages come back as pictures: no month writes a file of its own.
  for (const YearMonth& ym : months) jobs.push_back({ym, QString()});
  // Each job has an empty path, so the pictures come back to month() in job order.
  return {};
}

OutputStep PdfOutput::month(std::size_t i, const RenderedMonth& picture) {
  const PdfBook::Page added = picture.photoPage.empty() ? book_->addPage(picture.picture)
                                                        : book_->addPhotoPage(picture.photoPage);
  // NotWritten leaves the switch and falls through to the write failure below it.
  switch (added) {
    case PdfBook::Page::Added:
      return {{}, {}, monthName(months_[i]), {}};
    case PdfBook::Page::NoMemory:
      return {{},
              {},
              {},
              {kExitWriteFailed,
               QCoreApplication::translate("calcanvas-render",
                                           "メモリが足りないので %1 のページを作れません: %2")
                   .arg(monthName(months_[i]), target_)}};
    case PdfBook::Page::NotWritten:
      break;
  }
  return {{}, {}, {}, cannotWrite(target_)};
}

OutputStep PdfOutput::finish() {
  const bool whole = book_->finish();
  // Resetting the book here makes a later abandon() do nothing, so a failed rename must delete the
  // sibling itself.
  book_.reset();
  if (!whole || !renameOver(sibling_, target_)) {
    QFile::remove(sibling_);
    return {{}, {}, {}, cannotWrite(target_)};
  }
  return {{target_}, {}, {}, {}};
}

// This runs both for a failed begin and from the destructor. Without a book it does nothing, so a
// book that was finished and renamed is never deleted.
void PdfOutput::abandon() {
  if (!book_) return;
  book_.reset();
  QFile::remove(sibling_);
}

}  // namespace cc
