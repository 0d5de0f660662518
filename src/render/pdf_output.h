// One PDF book of the run's months, FOLDER/FIRST_LAST.pdf: the pages go into a sibling
// file, which is renamed over the book's name once it is whole.
#pragma once

#include <memory>

#include "render/pdf_book.h"
#include "render/render_output.h"

namespace cc {

class PdfOutput : public RenderOutput {
 public:
  PdfOutput(QString folder, const PdfPageLayout& page);
  ~PdfOutput() override;
  Failure begin(const std::vector<YearMonth>& months, std::vector<MonthJob>& jobs) override;
  OutputStep month(std::size_t i, const RenderedMonth& picture) override;
  OutputStep finish() override;
  void abandon() override;

 private:
  QString sibling() const { return target_ + QStringLiteral(".part"); }

  QString folder_;
  PdfPageLayout page_;
  QString target_;
  std::vector<YearMonth> months_;
  std::unique_ptr<PdfBook> book_;
};

}  // namespace cc
