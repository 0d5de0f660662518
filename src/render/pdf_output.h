// One PDF book of the run's months, FOLDER/FIRST_LAST.pdf: the pages go into this
// process's sibling of the book, which is checked whole and then renamed over the book's
// name (a later run's book wins whole; a killed run's sibling is swept by the next run).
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
  QString folder_;
  PdfPageLayout page_;
  QString target_;
  QString sibling_;
  std::vector<YearMonth> months_;
  std::unique_ptr<PdfBook> book_;
};

}  // namespace cc
