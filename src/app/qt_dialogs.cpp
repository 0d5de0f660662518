#include "app/qt_dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <functional>

#include "files/program_texts.h"

namespace cc {
namespace {

// Calls `closed` when the window is asked to close, and keeps the window open: the program
// ends once the event that asked for the text has unwound.
class WindowCloseWatch : public QObject {
 public:
  WindowCloseWatch(QWidget* window, std::function<void()> closed)
      : window_(window), closed_(std::move(closed)) {
    if (window_) window_->installEventFilter(this);
  }
  ~WindowCloseWatch() override {
    if (window_) window_->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::Close) return false;
    event->ignore();
    closed_();
    return true;
  }

 private:
  QPointer<QWidget> window_;
  std::function<void()> closed_;
};

}  // namespace

void QtDialogs::message(const QString& prompt, Icon icon, const std::optional<QString>& title) {
  QMessageBox box(parent_);
  box.setWindowTitle(title ? *title : kProgramTitle);
  box.setText(prompt);
  box.setIcon(icon == Icon::Stop          ? QMessageBox::Critical
              : icon == Icon::Exclamation ? QMessageBox::Warning
                                          : QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  showWhatChanged();
  box.exec();
}

void QtDialogs::messageWithFolder(const QString& prompt, const QString& folder) {
  QMessageBox box(parent_);
  box.setWindowTitle(kProgramTitle);
  box.setTextFormat(Qt::PlainText);
  // The prompt's own text, then the folder's full path on the line below it.
  QString text = prompt;
  while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  box.setText(text + QLatin1Char('\n') + QDir::toNativeSeparators(folder));
  box.setIcon(QMessageBox::NoIcon);
  QPushButton* open = box.addButton(QStringLiteral("フォルダを開く"), QMessageBox::ActionRole);
  box.setDefaultButton(box.addButton(QMessageBox::Ok));
  showWhatChanged();
  box.exec();
  if (box.clickedButton() == open) QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

QString QtDialogs::input(const QString& prompt, const QString& title) {
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(title.isEmpty() ? kProgramTitle : title);
  dialog.setLabelText(prompt);
  dialog.setTextValue(QString());
  dialog.setInputMode(QInputDialog::TextInput);
  // Upper-left corner at the screen's left edge, 8500 twips (567 pixels) down.
  const QScreen* screen = parent_ ? parent_->screen() : QGuiApplication::primaryScreen();
  const int left = screen ? screen->geometry().left() : 0;
  dialog.move(left, (screen ? screen->geometry().top() : 0) + 567);

  // Qt drops a request to close a window that a modal box blocks, and this box asks again
  // until it gets a text: the user could neither close the window nor leave the box. So the
  // box leaves the window unblocked and the window's contents are disabled instead; closing
  // the window while the box is open ends the program (the records as they are).
  QList<QPointer<QWidget>> disabled;
  if (parent_)
    for (QWidget* w : parent_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (!w->isWindow() && w->isEnabled()) {
        w->setEnabled(false);
        disabled << w;
      }
  bool windowClosed = false;
  WindowCloseWatch watch(parent_, [&] {
    windowClosed = true;
    dialog.reject();
  });
  QEventLoop loop;
  QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
  showWhatChanged();
  dialog.show();
  dialog.activateWindow();
  loop.exec();
  for (const QPointer<QWidget>& w : disabled)
    if (w) w->setEnabled(true);
  if (windowClosed) throw ProgramEnd{};
  if (dialog.result() != QDialog::Accepted) return QString();
  return dialog.textValue();
}

}  // namespace cc
