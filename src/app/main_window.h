// The main window: the canvas widget with the panel standing on it.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/background_thread.h"
#include "app/qt_dialogs.h"
#include "app/widget_panel.h"
#include "platform/studio.h"

class QGraphicsView;
class QShortcut;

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

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // dialogs: the window's own message boxes when null.
  explicit MainWindow(const QString& workDir, Dialogs* dialogs = nullptr);
  ~MainWindow() override;

  // Runs the start-up sequence. False when the program is to end.
  bool load();

  // Brings the window to the front, or the box open over it (a second start on the folder
  // asked for it).
  void comeToFront();

  Studio& studio() { return *studio_; }
  WidgetPanel& panel() { return *panel_; }
  CanvasWidget& canvasWidget() { return *canvasWidget_; }

  // Runs one event's work: repaints what it drew and turns a fatal stop into the end of
  // the program.
  void handle(const std::function<void()>& work);

  // On a screen whose free area (without the desktop's panels and the title bar) is smaller
  // than the canvas, the canvas and the panel's controls are shown scaled down to fit it
  // whole; presses still arrive in canvas pixels and the canvas itself keeps its size.
  // Otherwise nothing changes.
  void fitTo(const QSize& area);
  // fitTo the free area of the window's screen.
  void fitToScreen();
  // The scale the canvas is shown at: 1 at its natural size.
  double shownScale() const { return scale_; }
  // True while long work (a large picture of a save) runs on the worker thread.
  bool working() const { return background_ && background_->busy(); }
  // True while work started off the event thread (a thumbnail being decoded) still runs.
  bool startedWorkRunning() const { return background_ && background_->startedRunning(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // A close asked for while a save's work runs waits for the end of that event.
  void closeEvent(QCloseEvent* event) override;

 private:
  void connectBrowser();
  // Puts what the canvas changed since the last call on screen: at once (before a dialog
  // opens) or at the event loop's next paint.
  void showCanvasChanges(bool now);

  void applyScale(double scale);
  // Runs the end of work started off the event thread as an event, once no handler runs.
  void finishStarted(std::function<void()> done);

  CanvasWidget* canvasWidget_;
  QGraphicsView* view_ = nullptr;  // shows the canvas widget scaled; null at natural size
  double scale_ = 1.0;
  std::unique_ptr<WidgetPanel> panel_;
  std::unique_ptr<QtDialogs> ownDialogs_;
  std::unique_ptr<Studio> studio_;
  std::unique_ptr<BackgroundThread> background_;
  bool closeAfterWork_ = false;
  std::vector<std::function<void()>> finishing_;  // ends of started work waiting for a handler
  int depth_ = 0;  // handlers run inside handlers when a control is set from code
  // The key A of the calmest place: on only while placing, so the lists keep their typing.
  QShortcut* calmKey_ = nullptr;
};

}  // namespace cc
