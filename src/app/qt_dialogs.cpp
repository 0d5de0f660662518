#include "app/qt_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "files/program_texts.h"

namespace cc {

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
  showWhatChanged();
  if (dialog.exec() != QDialog::Accepted) return QString();
  return dialog.textValue();
}

}  // namespace cc
