// The floors for calcanvas-render at large sizes: a process that starts the offscreen Qt
// application as the renderer does and only has Qt encode COUNT pictures of W x H, made
// once from a picture file stretched over the size, one picture a file.
//   png FOLDER COUNT W H FILE   PNG at the renderer's setting, as many at once as there are
//                               cores (the renderer encodes months in parallel too)
//   pdf PATH COUNT DPI FILE     one PDF through QPdfWriter, a page of A4 landscape at DPI
//                               per picture (the pictures made at the page's pixels)
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Picture i: the stretched picture with a band of its own, so no two are alike.
QImage pictureNumber(const QImage& base, int i) {
  QImage picture = base.copy();
  QPainter p(&picture);
  p.fillRect(QRect(0, i * 8, picture.width(), 8), QColor::fromHsv(i * 30 % 360, 200, 200));
  return picture;
}

int encodePngs(const QString& folder, int count, QSize size, const QImage& source) {
  if (!QDir().mkpath(folder)) return 1;
  const QImage base = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
  std::atomic<int> next{0}, failed{0};
  const auto work = [&] {
    QByteArray bytes;
    for (int i; (i = next++) < count;) {
      const QImage picture = pictureNumber(base, i);
      bytes.resize(0);
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      QImageWriter writer(&buffer, "png");
      writer.setQuality(80);
      QFile file(QDir(folder).filePath(QStringLiteral("%1.png").arg(i + 1)));
      if (!writer.write(picture) || !file.open(QIODevice::WriteOnly) ||
          file.write(bytes) != bytes.size())
        ++failed;
    }
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < QThread::idealThreadCount(); ++t) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
  return failed ? 1 : 0;
}

int writePdf(const QString& path, int count, int dpi, const QImage& source) {
  const QSize pixels(static_cast<int>(std::lround(297 / 25.4 * dpi)),
                     static_cast<int>(std::lround(210 / 25.4 * dpi)));
  const QImage base = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
  QPdfWriter writer(path);
  writer.setResolution(dpi);
  writer.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
  QPainter painter(&writer);
  for (int i = 0; i < count; ++i) {
    if (i > 0) writer.newPage();
    painter.drawImage(QRectF(writer.pageLayout().fullRectPixels(dpi)), pictureNumber(base, i));
  }
  return painter.end() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7 || (std::strcmp(argv[1], "png") != 0 && std::strcmp(argv[1], "pdf") != 0)) {
    std::fputs("usage: render_plain_encode png FOLDER COUNT W H FILE | pdf PATH COUNT DPI - FILE\n",
               stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int one = 1;
  QGuiApplication app(one, argv);
  const QImage source(QString::fromLocal8Bit(argv[6]));
  if (source.isNull()) return 1;
  const QString target = QString::fromLocal8Bit(argv[2]);
  const int count = std::atoi(argv[3]);
  if (std::strcmp(argv[1], "png") == 0)
    return encodePngs(target, count, QSize(std::atoi(argv[4]), std::atoi(argv[5])), source);
  return writePdf(target, count, std::atoi(argv[4]), source);
}
