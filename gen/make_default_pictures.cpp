// Draws the default background (BMP\A.BMP) and paste picture (BMP_01\A.BMP) of a fresh
// working directory. Usage: make_default_pictures DATA_DIR
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

#include "platform/bmp_file.h"

namespace {

// Paints a 1024 by 768 scene back to front: a sky gradient that reaches its lightest at y 560, a
// sun glow around (820, 150) that fades to transparent at radius 90, then three hill layers, each
// nearer one darker and lower.
QImage background() {
  QImage img(1024, 768, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 560);
  sky.setColorAt(0, QColor(120, 170, 230));
  sky.setColorAt(1, QColor(225, 240, 250));
  p.fillRect(img.rect(), sky);
  QRadialGradient sun(820, 150, 90);
  sun.setColorAt(0, QColor(255, 250, 220));
  sun.setColorAt(0.5, QColor(255, 235, 170, 200));
  sun.setColorAt(1, QColor(255, 235, 170, 0));
  p.fillRect(img.rect(), sun);
  const QColor hills[] = {QColor(150, 190, 140), QColor(110, 165, 105), QColor(80, 135, 80)};
  for (int layer = 0; layer < 3; ++layer) {
    QPainterPath path;
    // The bases fall at 470, 555 and 640, so each nearer ridge sits 85 pixels lower and covers the
    // foot of the one behind it.
    const double base = 470 + layer * 85;
    path.moveTo(0, 768);
    for (int x = 0; x <= 1024; x += 8) {
      // t runs from 0 to about 2π across the width, and each layer's own frequency and phase shape
      // its ridge, which rises at most 58 pixels (40 plus 18) above its base.
      const double t = x / 1024.0 * 6.2832;
      path.lineTo(x, base - 40 * std::sin(t * (1.3 + layer * 0.4) + layer) -
                         18 * std::sin(t * 3.1 + layer * 2));
    }
    // Closing the path through the bottom corners fills everything below the ridge.
    path.lineTo(1024, 768);
    p.fillPath(path, hills[layer]);
  }
  return img;
}

QImage pastePicture() {
  QImage img(320, 240, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient back(0, 0, 320, 240);
  back.setColorAt(0, QColor(255, 245, 230));
  back.setColorAt(1, QColor(250, 215, 215));
  p.fillRect(img.rect(), back);
  // A simple flower: five petals around a centre.
  p.translate(160, 120);
  for (int i = 0; i < 5; ++i) {
    p.setBrush(QColor(240, 130, 160));
    p.setPen(Qt::NoPen);
    // Each petal is an ellipse centred 52 pixels above the flower's centre, and five turns of 72
    // degrees make a full 360, so the petals ring the centre.
    p.drawEllipse(QPointF(0, -52), 34, 48);
    p.rotate(72);
  }
  p.setBrush(QColor(250, 210, 80));
  p.drawEllipse(QPointF(0, 0), 30, 30);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  // The && stops at the first failure, so the paste picture is not written if the background
  // fails, and the exit code is then 1.
  const bool ok = cc::writeBmp24(background(), dir + "/BMP/A.BMP") &&
                  cc::writeBmp24(pastePicture(), dir + "/BMP_01/A.BMP");
  return ok ? 0 : 1;
}
