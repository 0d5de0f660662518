#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "files/messages.h"
#include "files/program_texts.h"
#include "files/record_io.h"
#include "platform/command_line_texts.h"
#include "platform/fonts.h"
#include "shell/dispatch.h"
#include "shell/panel_handlers.h"
#include "shell/photo_fit_handlers.h"
#include "shell/picture_selection.h"
#include "shell/start_up.h"
#include "shell/tool_start.h"
#include "tools/calendar_placement.h"

namespace cc {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_StaticContents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(Canvas::kWidth, Canvas::kHeight);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  if (!canvas_) return;
  QPainter p(this);
  for (const QRect& r : event->region()) p.drawImage(r, canvas_->image(), r);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  // Every button acts alike; shift state is not used. Shown scaled, a press arrives at a
  // fraction of a canvas pixel: it stands for the pixel it falls in.
  emit pressed(static_cast<float>(std::floor(event->position().x())),
               static_cast<float>(std::floor(event->position().y())));
}

MainWindow::MainWindow(const QString& workDir, Dialogs* dialogs) {
  setWindowTitle(kWindowTitle);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, toQColor(kWindowColour));
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);
  setMinimumSize(Canvas::kWidth, Canvas::kHeight);

  // The panel's controls stand on the canvas widget; the studio owns the canvas image.
  canvasWidget_ = new CanvasWidget(this);
  canvasWidget_->move(0, 0);
  if (!dialogs) {
    ownDialogs_ = std::make_unique<QtDialogs>(this);
    ownDialogs_->setBeforeShow([this] {
      showCanvasChanges(true);
      // A box may wait long: what the event has written so far goes to the disk now.
      const bool wait = studio_->recordsWait;
      writeWaitingRecords(*studio_);
      studio_->recordsWait = wait;
    });
    dialogs = ownDialogs_.get();
  }
  panel_ = std::make_unique<WidgetPanel>(canvasWidget_);
  studio_ = std::make_unique<Studio>(*dialogs, *panel_, WorkDir(workDir));
  canvasWidget_->setCanvas(&studio_->canvas);
  background_ = std::make_unique<BackgroundThread>(
      [this] { showCanvasChanges(true); },
      [this](std::function<void()> done) { finishStarted(std::move(done)); });
  studio_->background = background_.get();
  connectBrowser();

  connect(canvasWidget_, &CanvasWidget::pressed, this, [this](float x, float y) {
    handle([this, x, y] { dispatchPress(*studio_, QPointF(x, y)); });
  });
  panel_->checkClicked = [this](int n) { handle([this, n] { onCheckClick(*studio_, n); }); };
  panel_->optionClicked = [this](int g) { handle([this, g] { onOptionClick(*studio_, g); }); };
  panel_->listClicked = [this](int n) { handle([this, n] { onListClick(*studio_, n); }); };
  panel_->sizeChosen = [this] { handle([this] { onOutputSizeChoice(*studio_); }); };
  panel_->fitChosen = [this] { handle([this] { onFitChoice(*studio_); }); };
  connect(panel_->button(Control::NoticeButton), &QPushButton::clicked, this,
          [this] { handle([this] { showCopyrightNotice(studio_->dialogs); }); });
  // The two calendar buttons and the three tool buttons.
  const std::pair<Control, void (*)(Studio&)> activities[] = {
      {Control::PlaceButton, startPlacing},   {Control::CalmPlaceButton, startCalmPlacing},
      {Control::TextButton, startTextTool},   {Control::ButtonTextButton, startButtonTool},
      {Control::PasteButton, startPasteTool},
  };
  for (const auto& [control, start] : activities)
    connect(panel_->button(control), &QPushButton::clicked, this,
            [this, start = start] { handle([this, start] { start(*studio_); }); });
  connect(panel_->button(Control::FileNameCheckButton), &QPushButton::clicked, this,
          [this] { handle([this] { showPicturePaths(*studio_); }); });
  connect(panel_->button(Control::CalmColourButton), &QPushButton::clicked, this,
          [this] { handle([this] { chooseCalmColours(*studio_); }); });
  // The calmest place while placing, on the key the status line names.
  calmKey_ = new QShortcut(QKeySequence(Qt::Key_A), this);
  calmKey_->setEnabled(false);
  connect(calmKey_, &QShortcut::activated, this,
          [this] { handle([this] { placeCalmly(*studio_); }); });
}

MainWindow::~MainWindow() = default;

void MainWindow::connectBrowser() {
  PictureBrowser& b = panel_->browser();
  connect(b.files(), &FileList::pressed, this, [this, &b] {
    handle([this, &b] { onFileChosen(*studio_, b.folders()->path(), b.files()->fileName()); });
  });
  connect(panel_->button(Control::SelectorButton), &QPushButton::clicked, this,
          [this] { handle([this] { onSelectorClick(*studio_); }); });
  connect(&b, &PictureBrowser::unreadable, this, [this](const QString& folder) {
    studio_->dialogs.message(QStringLiteral("フォルダ %1 を開けません。").arg(folder),
                             Icon::Exclamation);
  });
  // The working directory's picture folder first; the user's own pictures are a drive
  // change away.
  b.start({studio_->dir.host(QStringLiteral("BMP")), studio_->dir.root(), QDir::homePath()});
}

bool MainWindow::load() {
  bool ok = false;
  handle([this, &ok] { ok = startUp(*studio_); });
  // Texts in a font that is not installed are drawn in another one: said once, at start.
  if (ok) {
    const QString notice = fontFallbackNotice(missingFonts());
    if (!notice.isEmpty()) studio_->dialogs.message(notice, Icon::Exclamation);
  }
  return ok;
}

void MainWindow::comeToFront() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  QWidget* front = QApplication::activeModalWidget();
  if (!front) front = this;
  front->raise();
  front->activateWindow();
  std::fprintf(
      stderr, "%s\n",
      qPrintable(userLanguageText(
          "calcanvas", QT_TRANSLATE_NOOP("calcanvas",
                                         "calcanvas: 同じ作業フォルダでもう一度起動されたので、"
                                         "このウィンドウを前に出しました。"))));
}

void MainWindow::handle(const std::function<void()>& work) {
  // While a save's large picture is being made the window paints but takes nothing else:
  // a press or click then would start work over the save's (a second save above all).
  if (working()) return;
  // A handler run from inside another (a control set from code) lets a fatal stop unwind
  // to the outermost event, so nothing after the fatal point runs.
  if (depth_ > 0) {
    work();
    return;
  }
  try {
    ++depth_;
    studio_->recordsWait = true;
    work();
    --depth_;
  } catch (const ProgramEnd&) {
    depth_ = 0;
    writeWaitingRecords(*studio_);
    canvasWidget_->update();
    QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    return;
  }
  // What the event drew goes to the screen first, its records to the disk right after: the
  // press is seen without waiting for the disk.
  // (Before the window is on the screen its first paint shows everything anyway.)
  showCanvasChanges(!studio_->waitingRecords.isEmpty() && windowHandle() &&
                    windowHandle()->isExposed());
  writeWaitingRecords(*studio_);
  if (calmKey_) calmKey_->setEnabled(studio_->mode == Mode::Placing);
  // Files that could not be written are told once the event's drawing is on its way.
  tellFileTrouble(*studio_);
  if (closeAfterWork_) {
    closeAfterWork_ = false;
    QTimer::singleShot(0, this, &QWidget::close);
  }
  if (!finishing_.empty()) QTimer::singleShot(0, this, [this] { finishStarted({}); });
}

void MainWindow::finishStarted(std::function<void()> done) {
  if (done) finishing_.push_back(std::move(done));
  // Never inside a handler (one waiting in a box) nor while a save's large picture is made:
  // the end of the event that runs then takes them up.
  if (depth_ > 0 || working()) return;
  std::vector<std::function<void()>> ends;
  ends.swap(finishing_);
  for (const std::function<void()>& end : ends) handle(end);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (working()) {
    closeAfterWork_ = true;
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void MainWindow::fitToScreen() {
  const QScreen* screen = this->screen();
  if (!screen) return;
  // The title bar is not known before the window is shown; the style's height stands in.
  fitTo(screen->availableGeometry().size() -
        QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight)));
}

void MainWindow::fitTo(const QSize& area) {
  const double scale = std::min(
      {1.0, double(area.width()) / Canvas::kWidth, double(area.height()) / Canvas::kHeight});
  if (scale >= 1.0 || scale <= 0.0) return;
  if (!view_) {
    // The canvas widget with the controls on it goes into a graphics view, which paints it
    // scaled and maps every mouse event back into the widget's own coordinates.
    view_ = new QGraphicsView(this);
    auto* scene = new QGraphicsScene(view_);
    canvasWidget_->setParent(nullptr);
    QGraphicsProxyWidget* proxy = scene->addWidget(canvasWidget_);
    proxy->setPos(0, 0);
    scene->setSceneRect(0, 0, Canvas::kWidth, Canvas::kHeight);
    view_->setScene(scene);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing |
                          QPainter::TextAntialiasing);
    view_->setBackgroundBrush(palette().color(QPalette::Window));
    view_->show();
  }
  const QSize shown(static_cast<int>(std::ceil(Canvas::kWidth * scale)),
                    static_cast<int>(std::ceil(Canvas::kHeight * scale)));
  // The desktop may make the window smaller still (a taller title bar than guessed): the
  // canvas follows the window down to half its size.
  setMinimumSize(Canvas::kWidth / 2, Canvas::kHeight / 2);
  resize(shown);
  applyScale(scale);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!view_) return;
  // A window the desktop made larger (maximised) shows the canvas as large as it fits, never
  // larger than its natural size.
  view_->setGeometry(rect());
  applyScale(std::min({1.0, double(width()) / Canvas::kWidth, double(height()) / Canvas::kHeight}));
}

void MainWindow::applyScale(double scale) {
  scale_ = scale;
  view_->setGeometry(rect());
  view_->setTransform(QTransform::fromScale(scale, scale));
}

void MainWindow::showCanvasChanges(bool now) {
  const QRegion dirty = studio_ ? studio_->canvas.takeDirty() : QRegion();
  if (dirty.isEmpty()) return;
  // Before a dialog the window paints at once, so the box opens over the canvas as the
  // press has left it; after an event the repaint waits for the event loop.
  if (now && view_) {  // shown scaled: the view paints the widget's part of the scene
    QRegion shown;
    for (const QRect& r : dirty)
      shown += view_->mapFromScene(QRectF(r)).boundingRect().adjusted(-2, -2, 2, 2);
    view_->viewport()->repaint(shown);
  } else if (now)
    canvasWidget_->repaint(dirty);
  else
    canvasWidget_->update(dirty);
}

}  // namespace cc
