#include "app/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace cc {
namespace {

// Every input box still open: a check that failed must not leave one waiting for ever.
void rejectOpenBoxes() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible()) box->reject();
}

// The window asked to close while the input box is open: the box goes and the program ends
// (the records as they are); meanwhile the window's controls take no input.
TEST(QtDialogs, ClosingTheWindowWhileTheInputBoxIsOpenEndsTheProgram) {
  QWidget window;
  auto* button = new QPushButton(QStringLiteral("x"), &window);
  window.show();
  QtDialogs dialogs(&window);
  bool buttonDisabled = false;
  QTimer::singleShot(100, [&] {
    buttonDisabled = !button->isEnabled();
    window.close();
  });
  QTimer::singleShot(3000, rejectOpenBoxes);
  EXPECT_THROW(
      dialogs.input(QStringLiteral("表示文字を入力して下さい"), QStringLiteral("表示文字")),
      ProgramEnd);
  EXPECT_TRUE(buttonDisabled);
  EXPECT_TRUE(button->isEnabled()) << "enabled again once the box is gone";
  rejectOpenBoxes();
}

TEST(QtDialogs, TheInputBoxAnswersWhatWasTyped) {
  QWidget window;
  window.show();
  QtDialogs dialogs(&window);
  QTimer::singleShot(100, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible()) {
        box->setTextValue(QStringLiteral("日本"));
        box->accept();
      }
  });
  QTimer::singleShot(3000, rejectOpenBoxes);
  EXPECT_EQ(dialogs.input(QStringLiteral("?"), QStringLiteral("表示文字")), QStringLiteral("日本"));
}

// "フォルダを開く" where no file manager is installed, so xdg-open fails and says so on its
// standard error only, or where xdg-open itself is missing: the user is told, and the box
// shows the folder's path and copies it.
TEST(QtDialogs, AFolderThatCannotBeOpenedIsToldWithItsPathToCopy) {
  QTemporaryDir failing, empty;
  QFile opener(failing.filePath("xdg-open"));
  ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
  opener.write("#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
  opener.close();
  opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
  const QByteArray path = qgetenv("PATH");
  const QString folder = QStringLiteral("/home/someone/pictures/BMP");
  struct Case {
    QString bin;
    QString said;
  } cases[] = {{failing.path(), QStringLiteral("no method available")},
               {empty.path(), QStringLiteral("xdg-open")}};
  for (const Case& c : cases) {
    qputenv("PATH", QFile::encodeName(c.bin));
    QWidget window;
    window.show();
    QtDialogs dialogs(&window);
    QString told, copied;
    // Every tenth of a second: the save's box gets its open button pressed, the failure's
    // box its copy button, then OK.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        for (QAbstractButton* b : box->buttons())
          if (b->text() == QStringLiteral("フォルダを開く")) return b->click();
        if (!box->text().contains(folder)) continue;
        told = box->text();
        for (QAbstractButton* b : box->buttons())
          if (b->text() == QStringLiteral("パスをコピー")) b->click();
        copied = QGuiApplication::clipboard()->text();
        box->button(QMessageBox::Ok)->click();
      }
    });
    look.start(100);
    // A box the look did not recognise must not wait for ever.
    QTimer::singleShot(12000, &window, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->reject();
    });
    dialogs.messageWithFolder(QStringLiteral("BMP\\Z00002.BMPの　名前で保存されました。\n\n"),
                              folder);
    QDeadlineTimer patience(10000);
    while (told.isEmpty() && !patience.hasExpired())
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(told.contains(QStringLiteral("フォルダを開けませんでした"))) << told.toStdString();
    EXPECT_TRUE(told.contains(c.said)) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("\n") + folder)) << told.toStdString();
    EXPECT_EQ(copied, folder);
  }
  qputenv("PATH", path);
}

}  // namespace
}  // namespace cc
