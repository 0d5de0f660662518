// One PDF for a run: a page per month, each the trim size (a paper or W x H at the
// resolution) filled by the month's picture; with a bleed, the picture reaches the bleed
// beyond the trim and crop marks stand in a white margin outside it.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

class QPdfWriter;
class QPainter;

namespace cc {

struct PdfPageLayout {
  QSize trimPixels;  // the trim at the resolution: the picture's size without bleed
  int dpi = 300;
  int bleedMm = 0;
  bool cropMarks = false;  // a bleed was asked for (even 0 mm): marks in a margin

  // Pixels of the bleed on each side at the resolution.
  int bleedPixels() const;
  // The picture each page holds: the trim and its bleed.
  QSize picturePixels() const;
};

// The white margin around the bleed that holds the crop marks.
inline constexpr double kMarkMarginMm = 10.0;

class PdfBook {
 public:
  // Starts the file at path; check ok() before adding pages.
  PdfBook(const QString& path, const PdfPageLayout& layout, const QString& title,
          const QString& creator);
  ~PdfBook();
  PdfBook(const PdfBook&) = delete;
  PdfBook& operator=(const PdfBook&) = delete;

  bool ok() const;
  // The next page with the picture (picturePixels() in size).
  void addPage(const QImage& picture);
  // Ends the file; false when it could not be written whole.
  bool finish();

 private:
  PdfPageLayout layout_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  int pages_ = 0;
};

}  // namespace cc
