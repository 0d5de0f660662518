#include "render/pdf_book.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <cstdio>
#include <new>

// Plain standard smart pointers in qpdf's interface.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/safe_file.h"
#include "render/memory_room.h"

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

// What a finished book needs that Qt's writer cannot do, done with qpdf on the file: each
// page's TrimBox set to `trim` (in points from the page's top-left, where the picture was
// drawn) and its BleedBox `bleed` points outside it, so that a print shop reads the trim and
// the bleed from the file (with `boxes`); and each photo page's stand-in picture given the
// photo's own JPEG data. The file is copied (its other streams as they are) to a sibling of
// its own, which is renamed over it.
// A photo's file handed to qpdf as the writer asks for it, never copied.
class KeptJpeg : public QPDFObjectHandle::StreamDataProvider {
 public:
  explicit KeptJpeg(QByteArray bytes) : bytes_(std::move(bytes)) {}
  void provideStreamData(QPDFObjGen const&, Pipeline* pipeline) override {
    pipeline->write(reinterpret_cast<const unsigned char*>(bytes_.constData()),
                    static_cast<std::size_t>(bytes_.size()));
    pipeline->finish();
  }

 private:
  QByteArray bytes_;
};

struct StandIn {
  int page;
  const QByteArray* jpeg;
  PlainJpeg plain;
};
inline constexpr int kStandInWidth = 1, kStandInHeight = 7;

bool rewriteBook(const QString& path, bool boxes, const QRectF& trim, double bleed,
                 const std::vector<StandIn>& standIns) {
  const QString rewritten = siblingPathOf(path);
  const QByteArray from = QFile::encodeName(path), to = QFile::encodeName(rewritten);
  try {
    QPDF pdf;
    pdf.processFile(from.constData());
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (boxes) {
      for (QPDFPageObjectHelper& page : pages) {
        // PDF measures upwards from the bottom of the MediaBox.
        const QPDFObjectHandle::Rectangle media = page.getMediaBox().getArrayAsRectangle();
        const auto box = [&](const QRectF& r) {
          return QPDFObjectHandle::newArray(
              QPDFObjectHandle::Rectangle(media.llx + r.left(), media.ury - r.bottom(),
                                          media.llx + r.right(), media.ury - r.top()));
        };
        QPDFObjectHandle dictionary = page.getObjectHandle();
        dictionary.replaceKey("/TrimBox", box(trim));
        dictionary.replaceKey("/BleedBox", box(trim.adjusted(-bleed, -bleed, bleed, bleed)));
      }
    }
    for (const StandIn& standIn : standIns) {
      if (standIn.page < 0 || standIn.page >= static_cast<int>(pages.size())) return false;
      bool found = false;
      for (auto& [name, image] : pages[static_cast<std::size_t>(standIn.page)].getImages()) {
        QPDFObjectHandle dict = image.getDict();
        if (!dict.getKey("/Width").isInteger() || !dict.getKey("/Height").isInteger() ||
            dict.getKey("/Width").getIntValue() != kStandInWidth ||
            dict.getKey("/Height").getIntValue() != kStandInHeight)
          continue;
        image.replaceStreamData(std::make_shared<KeptJpeg>(*standIn.jpeg),
                                QPDFObjectHandle::newName("/DCTDecode"),
                                QPDFObjectHandle::newNull());
        dict.replaceKey("/Width", QPDFObjectHandle::newInteger(standIn.plain.size.width()));
        dict.replaceKey("/Height", QPDFObjectHandle::newInteger(standIn.plain.size.height()));
        dict.replaceKey("/ColorSpace",
                        QPDFObjectHandle::newName(standIn.plain.components == 1 ? "/DeviceGray"
                                                                                : "/DeviceRGB"));
        dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
        dict.replaceKey("/Interpolate", QPDFObjectHandle::newBool(true));
        for (const char* key : {"/SMask", "/Mask", "/Decode", "/DecodeParms"})
          if (dict.hasKey(key)) dict.removeKey(key);
        found = true;
        break;
      }
      if (!found) return false;
    }
    QPDFWriter writer(pdf, to.constData());
    writer.setCompressStreams(false);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
  } catch (const std::exception&) {
    QFile::remove(rewritten);
    return false;
  }
  if (QFile(rewritten).size() <= 0 || ::rename(to.constData(), from.constData()) != 0) {
    QFile::remove(rewritten);
    return false;
  }
  return true;
}

}  // namespace

int PdfPageLayout::bleedPixels() const {
  return static_cast<int>(std::lround(pixelsOfMm(bleedMm, dpi)));
}

QSize PdfPageLayout::picturePixels() const {
  const int b = bleedPixels();
  return trimPixels + QSize(2 * b, 2 * b);
}

QSizeF PdfPageLayout::pagePoints() const {
  const double edges = 2 * (bleedMm + (cropMarks ? kMarkMarginMm : 0.0)) / 25.4 * 72.0;
  return QSizeF(trimPixels.width() * 72.0 / dpi + edges, trimPixels.height() * 72.0 / dpi + edges);
}

QString pdfPageProblem(const PdfPageLayout& layout) {
  const QSizeF page = layout.pagePoints();
  const auto fits = [](double side) { return side >= kPdfSmallestSide && side <= kPdfLargestSide; };
  if (fits(page.width()) && fits(page.height())) return {};
  return QCoreApplication::translate(
             "calcanvas-render",
             "PDF のページは一辺 %1〜%2 pt です（%3 x %4 pt）。--size か --dpi を変えてください")
      .arg(kPdfSmallestSide)
      .arg(kPdfLargestSide)
      .arg(std::lround(page.width()))
      .arg(std::lround(page.height()));
}

PdfBook::PdfBook(const QString& path, const PdfPageLayout& layout, const QString& title,
                 const QString& creator)
    : layout_(layout), file_(path) {
  // The writer streams into a file this book owns, so that every write can be checked.
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  writer_ = std::make_unique<QPdfWriter>(&file_);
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
  // A book dropped before finish() is thrown away: ending its writer would write the rest
  // of a file nobody keeps, and a run that failed for memory may have none for that. The
  // painter and the writer are let go unended.
  if (painter_ && painter_->isActive()) {
    static_cast<void>(painter_.release());
    static_cast<void>(writer_.release());
  }
}

bool PdfBook::ok() const {
  return painter_ != nullptr && writing();
}

bool PdfBook::writing() const {
  return file_.isOpen() && file_.error() == QFileDevice::NoError;
}

QRectF PdfBook::pictureRect() const {
  const double margin = layout_.cropMarks ? pixelsOfMm(kMarkMarginMm, layout_.dpi) : 0.0;
  return layout_.cropMarks || layout_.bleedMm > 0
             ? QRectF(QPointF(margin, margin), QSizeF(layout_.picturePixels()))
             : QRectF(writer_->pageLayout().fullRectPixels(layout_.dpi));
}

void PdfBook::drawMarks(const QRectF& picture) {
  if (!layout_.cropMarks) return;
  const double b = layout_.bleedPixels();
  const QRectF trim = picture.adjusted(b, b, -b, -b);
  drawCropMarks(*painter_, trim, b, pixelsOfMm(kMarkMarginMm, layout_.dpi), layout_.dpi);
}

PdfBook::Page PdfBook::addPage(const QImage& picture) {
  if (!ok()) return Page::NotWritten;
  // The page's JPEG is made in memory: room for up to a byte a pixel.
  if (picture.isNull() || picture.size() != layout_.picturePixels() ||
      !memoryToSpare(static_cast<qint64>(picture.width()) * picture.height() + kDrawingRoom))
    return Page::NoMemory;
  try {
    if (pages_++ > 0) writer_->newPage();
    const QRectF page = pictureRect();
    painter_->drawImage(page, picture);
    drawMarks(page);
  } catch (const std::bad_alloc&) {
    // The writer is left halfway through a page: the book is done, and thrown away.
    static_cast<void>(painter_.release());
    static_cast<void>(writer_.release());
    return Page::NoMemory;
  }
  // The picture goes to the file as it is drawn: a full disk shows here.
  return writing() ? Page::Added : Page::NotWritten;
}

PdfBook::Page PdfBook::addPhotoPage(const PhotoPage& photo) {
  if (!ok()) return Page::NotWritten;
  if (!memoryToSpare(static_cast<qint64>(photo.overlay.width()) * photo.overlay.height() * 2 +
                     photo.jpeg.size() + kDrawingRoom))
    return Page::NoMemory;
  try {
    if (pages_++ > 0) writer_->newPage();
    const QRectF page = pictureRect();
    // A stand-in of a size no other picture of the book has, given the photo's data once
    // the file is complete; the page cuts the photo at the picture's edges.
    QImage standIn(kStandInWidth, kStandInHeight, QImage::Format_RGB32);
    standIn.fill(Qt::gray);
    painter_->save();
    painter_->setClipRect(page);
    painter_->drawImage(photo.place.translated(page.topLeft()), standIn);
    painter_->restore();
    if (!photo.overlay.isNull())
      painter_->drawImage(page.topLeft() + photo.overlayAt, photo.overlay);
    drawMarks(page);
    photos_.push_back({pages_ - 1, photo.jpeg, photo.plain});
  } catch (const std::bad_alloc&) {
    static_cast<void>(painter_.release());
    static_cast<void>(writer_.release());
    return Page::NoMemory;
  }
  return writing() ? Page::Added : Page::NotWritten;
}

bool PdfBook::finish() {
  if (!ok() || !painter_->end()) return false;
  painter_.reset();
  writer_.reset();
  const qint64 written = file_.pos();
  if (!file_.flush() || file_.error() != QFileDevice::NoError) return false;
  file_.close();
  if (file_.error() != QFileDevice::NoError || written <= 0) return false;
  // What the disk holds is what was written, and it ends with the trailer.
  QFile back(file_.fileName());
  if (!back.open(QIODevice::ReadOnly) || back.size() != written) return false;
  back.seek(std::max<qint64>(0, written - 32));
  if (!back.read(32).contains("%%EOF")) return false;
  back.close();
  if (!layout_.cropMarks && photos_.empty()) return true;  // the page is the paper
  // Where addPage drew the trim, in points.
  const double points = 72.0 / layout_.dpi;
  const double trimEdge = pixelsOfMm(kMarkMarginMm, layout_.dpi) + layout_.bleedPixels();
  const QRectF trim(QPointF(trimEdge, trimEdge) * points, QSizeF(layout_.trimPixels) * points);
  std::vector<StandIn> standIns;
  for (const PhotoData& p : photos_) standIns.push_back({p.page, &p.jpeg, p.plain});
  return rewriteBook(file_.fileName(), layout_.cropMarks, trim, layout_.bleedMm * 72.0 / 25.4,
                     standIns);
}

}  // namespace cc
