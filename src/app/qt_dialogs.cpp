#include "app/qt_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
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
  if (box.clickedButton() == open) openFolder(folder);
}

void QtDialogs::openFolder(const QString& folder) {
  // xdg-open tells that no file manager is installed on its standard error only, with a
  // failing exit code, and may run as long as the file manager it starts: it runs on its
  // own, and its failure is told when it comes. It belongs to nobody: the window may close
  // before it ends, and it goes once it has ended.
  auto* opener = new QProcess();
  opener->setProcessChannelMode(QProcess::SeparateChannels);
  opener->setStandardOutputFile(QProcess::nullDevice());
  const auto failed = [this, alive = std::weak_ptr<int>(alive_), opener,
                       folder](const QString& why) {
    opener->disconnect();
    opener->deleteLater();
    if (!alive.expired()) folderNotOpened(folder, why);
  };
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [opener, failed](QProcess::ProcessError e) {
                     if (e == QProcess::FailedToStart)
                       failed(QStringLiteral("xdg-open: ") + opener->errorString());
                   });
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, failed](int code, QProcess::ExitStatus status) {
                     if (status == QProcess::NormalExit && code == 0) {
                       opener->deleteLater();
                       return;
                     }
                     const QString said = QString::fromLocal8Bit(opener->readAllStandardError())
                                              .trimmed()
                                              .section(QLatin1Char('\n'), 0, 0);
                     failed(said.isEmpty() ? QStringLiteral("xdg-open: %1").arg(code) : said);
                   });
  opener->start(QStringLiteral("xdg-open"), {QUrl::fromLocalFile(folder).toString()});
}

void QtDialogs::folderNotOpened(const QString& folder, const QString& why) {
  QMessageBox box(parent_);
  box.setWindowTitle(kProgramTitle);
  box.setIcon(QMessageBox::Warning);
  box.setTextFormat(Qt::PlainText);
  const QString path = QDir::toNativeSeparators(folder);
  box.setText(
      QStringLiteral("フォルダを開けませんでした（%1）。\n"
                     "フォルダを開くプログラム（ファイルマネージャー）が入っていないと、"
                     "こうなります。フォルダは次の場所にあります。コピーして使って下さい:\n%2")
          .arg(why, path));
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  QPushButton* copy = box.addButton(QStringLiteral("パスをコピー"), QMessageBox::ActionRole);
  box.setDefaultButton(box.addButton(QMessageBox::Ok));
  // The copy button leaves the box open, so the user sees the path was taken.
  QObject::disconnect(copy, &QPushButton::clicked, nullptr, nullptr);
  QObject::connect(copy, &QPushButton::clicked, &box,
                   [path] { QGuiApplication::clipboard()->setText(path); });
  showWhatChanged();
  box.exec();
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
