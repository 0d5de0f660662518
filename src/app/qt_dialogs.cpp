#include "app/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>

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
