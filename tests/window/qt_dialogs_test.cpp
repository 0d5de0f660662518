#include "app/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QPushButton>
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

}  // namespace
}  // namespace cc
