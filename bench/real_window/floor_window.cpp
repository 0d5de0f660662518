// The toolkit's floor: the least a Qt 6 window of the canvas's size does. One 1024x768
// widget at (0, 0) that paints an image in the window colour at start and, on every mouse
// press, fills the whole image with the other of two colours and repaints all of it, as the
// program's canvas widget does (WA_OpaquePaintEvent, drawImage of the exposed rectangle).
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class Floor : public QWidget {
 public:
  Floor() : image_(1024, 768, QImage::Format_RGB32) {
    setWindowTitle(QStringLiteral("floor"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(1024, 768);
    image_.fill(kColours[0]);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    p.drawImage(event->rect(), image_, event->rect());
  }

  void mousePressEvent(QMouseEvent*) override {
    current_ ^= 1;
    image_.fill(kColours[current_]);
    update();
  }

 private:
  static constexpr QRgb kColours[2] = {qRgb(255, 192, 192), qRgb(64, 64, 64)};
  QImage image_;
  int current_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Floor floor;
  floor.move(0, 0);
  floor.show();
  return app.exec();
}
