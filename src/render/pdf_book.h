// One PDF for a run: a page per month, each the trim size (a paper or W x H at the
// resolution) filled by the month's picture; with a bleed, the picture reaches the bleed
// beyond the trim and crop marks stand in a white margin outside it, and each page's TrimBox
// and BleedBox say where the trim and the bleed are. The book streams into a file of its own
// and checks every byte of it.
#pragma once

#include <QFile>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

#include "render/photo_page.h"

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
  // The page in points (1/72 inch): the trim, the bleed and the marks' margin.
  QSizeF pagePoints() const;
};

// The white margin around the bleed that holds the crop marks.
inline constexpr double kMarkMarginMm = 10.0;

// The sides of a page that readers show as they are, in points: a side beyond 14,400 needs
// a user unit, which Qt's writer does not give.
inline constexpr double kPdfSmallestSide = 3.0;
inline constexpr double kPdfLargestSide = 14400.0;

// Why the layout's page cannot be a PDF page ("" when it can).
QString pdfPageProblem(const PdfPageLayout& layout);

class PdfBook {
 public:
  // Starts the file at path (made anew); check ok() before adding pages.
  PdfBook(const QString& path, const PdfPageLayout& layout, const QString& title,
          const QString& creator);
  ~PdfBook();
  PdfBook(const PdfBook&) = delete;
  PdfBook& operator=(const PdfBook&) = delete;

  bool ok() const;

  enum class Page { Added, NoMemory, NotWritten };
  // The next page with the picture (picturePixels() in size). A picture that is missing or
  // could not be drawn is NoMemory; a file that stopped taking bytes (a full disk) is
  // NotWritten. The book takes no more pages after either.
  Page addPage(const QImage& picture);
  // The next page with the photo as its own JPEG data and the overlay over it.
  Page addPhotoPage(const PhotoPage& photo);
  // Ends the file and checks it: every write taken, the size on the disk what was written,
  // the trailer at its end; then, with crop marks, sets the pages' print boxes and puts the
  // photo pages' JPEG data in. False when any of it is not so.
  bool finish();

 private:
  bool writing() const;
  // Where a page's picture goes on the page, in the writer's pixels.
  QRectF pictureRect() const;
  void drawMarks(const QRectF& picture);

  PdfPageLayout layout_;
  QFile file_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  int pages_ = 0;
  struct PhotoData {
    int page = 0;
    QByteArray jpeg;
    PlainJpeg plain;
  };
  std::vector<PhotoData> photos_;
};

}  // namespace cc
