#include "render/pdf_book.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

namespace cc {
namespace {

double pixelsOfMm(double mm, int dpi) {
  return mm / 25.4 * dpi;
}

// Crop marks at the four corners of the trim: each a short line along the extension of a
// trim edge, from just beyond the bleed into the margin.
void drawCropMarks(QPainter& p, const QRectF& trim, double bleed, double margin, int dpi) {
  const double gap = bleed + pixelsOfMm(2.0, dpi);  // off the bleed, so trimming never shows it
  const double reach = bleed + margin - pixelsOfMm(2.0, dpi);
  QPen pen(Qt::black);
  pen.setWidthF(0.25 / 72.0 * dpi);  // a quarter point
  p.setPen(pen);
  for (double x : {trim.left(), trim.right()}) {
    for (double y : {trim.top(), trim.bottom()}) {
      const double outX = x == trim.left() ? -1.0 : 1.0, outY = y == trim.top() ? -1.0 : 1.0;
      p.drawLine(QPointF(x + outX * gap, y), QPointF(x + outX * reach, y));
      p.drawLine(QPointF(x, y + outY * gap), QPointF(x, y + outY * reach));
    }
  }
}

}  // namespace

int PdfPageLayout::bleedPixels() const {
  return static_cast<int>(std::lround(pixelsOfMm(bleedMm, dpi)));
}

QSize PdfPageLayout::picturePixels() const {
  const int b = bleedPixels();
  return trimPixels + QSize(2 * b, 2 * b);
}

PdfBook::PdfBook(const QString& path, const PdfPageLayout& layout, const QString& title,
                 const QString& creator)
    : layout_(layout), writer_(std::make_unique<QPdfWriter>(path)) {
  writer_->setTitle(title);
  writer_->setCreator(creator);
  writer_->setResolution(layout.dpi);
  const double margin = layout.cropMarks ? kMarkMarginMm : 0.0;
  const double widthMm =
      layout.trimPixels.width() * 25.4 / layout.dpi + 2 * (layout.bleedMm + margin);
  const double heightMm =
      layout.trimPixels.height() * 25.4 / layout.dpi + 2 * (layout.bleedMm + margin);
  // A wide page is given as its portrait size turned, so the page keeps its orientation.
  const bool wide = widthMm > heightMm;
  const QPageSize size(wide ? QSizeF(heightMm, widthMm) : QSizeF(widthMm, heightMm),
                       QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  writer_->setPageLayout(QPageLayout(size, wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(writer_.get())) painter_.reset();
}

PdfBook::~PdfBook() {
  if (painter_ && painter_->isActive()) painter_->end();
}

bool PdfBook::ok() const {
  return painter_ != nullptr;
}

void PdfBook::addPage(const QImage& picture) {
  if (!painter_) return;
  if (pages_++ > 0) writer_->newPage();
  const double margin = layout_.cropMarks ? pixelsOfMm(kMarkMarginMm, layout_.dpi) : 0.0;
  const QRectF page = layout_.cropMarks || layout_.bleedMm > 0
                          ? QRectF(QPointF(margin, margin), QSizeF(picture.size()))
                          : QRectF(writer_->pageLayout().fullRectPixels(layout_.dpi));
  painter_->drawImage(page, picture);
  if (layout_.cropMarks) {
    const double b = layout_.bleedPixels();
    const QRectF trim = page.adjusted(b, b, -b, -b);
    drawCropMarks(*painter_, trim, b, margin, layout_.dpi);
  }
}

bool PdfBook::finish() {
  if (!painter_) return false;
  return painter_->end();
}

}  // namespace cc
