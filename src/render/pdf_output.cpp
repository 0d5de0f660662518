#include "render/pdf_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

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
  const QString name = pdfFileName(months.front(), months.back());
  target_ = QDir::cleanPath(QDir(folder_).filePath(name));
  const QString title =
      QCoreApplication::translate("calcanvas-render", "カレンダー %1").arg(name.chopped(4));
  book_ = std::make_unique<PdfBook>(sibling(), page_, title, renderVersion());
  if (!book_->ok()) {
    abandon();
    return cannotWrite(target_);
  }
  // The pages come back as pictures: no month writes a file of its own.
  for (const YearMonth& ym : months) jobs.push_back({ym, QString()});
  return {};
}

OutputStep PdfOutput::month(std::size_t i, const RenderedMonth& picture) {
  book_->addPage(picture.picture);
  return {{}, {}, monthName(months_[i]), {}};
}

OutputStep PdfOutput::finish() {
  const bool finished = book_->finish();
  book_.reset();
  if (!finished || !renameOver(sibling(), target_)) {
    QFile::remove(sibling());
    return {{}, {}, {}, cannotWrite(target_)};
  }
  return {{target_}, {}, {}, {}};
}

void PdfOutput::abandon() {
  if (!book_) return;
  book_.reset();
  QFile::remove(sibling());
}

}  // namespace cc
