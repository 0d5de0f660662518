// The main window Form1: the canvas widget with the panel standing on it.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "app/qt_dialogs.h"
#include "app/widget_panel.h"
#include "platform/studio.h"

namespace cc {

// Paints the canvas image and forwards presses on the bare canvas.
class CanvasWidget : public QWidget {
  Q_OBJECT
 public:
  explicit CanvasWidget(QWidget* parent);
  void setCanvas(const Canvas* canvas) { canvas_ = canvas; }

 signals:
  void pressed(float x, float y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const Canvas* canvas_ = nullptr;
};

class Form1 : public QWidget {
  Q_OBJECT
 public:
  // dialogs: the window's own message boxes when null.
  explicit Form1(const QString& workDir, Dialogs* dialogs = nullptr);
  ~Form1() override;

  // The load event: start-up sequence. False when the program is to end.
  bool load();

  Studio& studio() { return *studio_; }
  WidgetPanel& panel() { return *panel_; }
  CanvasWidget& canvasWidget() { return *canvasWidget_; }

  // Runs one event's work: repaints what it drew and turns a fatal stop into the end of
  // the program.
  void handle(const std::function<void()>& work);

 private:
  void connectBrowser();
  // Puts what the canvas changed since the last call on screen: at once (before a dialog
  // opens) or at the event loop's next paint.
  void showCanvasChanges(bool now);

  CanvasWidget* canvasWidget_;
  std::unique_ptr<WidgetPanel> panel_;
  std::unique_ptr<QtDialogs> ownDialogs_;
  std::unique_ptr<Studio> studio_;
  int depth_ = 0;  // handlers run inside handlers when a control is set from code
};

}  // namespace cc
