// Qt's own Japanese texts: the standard buttons of the message and input boxes.
#include "app/qt_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

namespace cc {
namespace {

// Builds a box holding only the given standard button, so each call reads that button's text under
// whatever translators are installed at that moment.
QString buttonText(QDialogButtonBox::StandardButton which) {
  QDialogButtonBox box(which);
  return box.button(which)->text();
}

TEST(QtJapanese, StandardButtonsReadInJapaneseOnceLoaded) {
  const QString english = buttonText(QDialogButtonBox::Cancel);
  QTranslator translator;
  // The install reports false when Qt's Japanese file cannot be found, and the message names the
  // package that provides it.
  ASSERT_TRUE(installQtJapanese(*qApp, translator))
      << "qtbase_ja.qm missing: Debian qt6-translations-l10n (./run.sh installs it)";
  EXPECT_EQ(buttonText(QDialogButtonBox::Cancel), QStringLiteral("キャンセル"));
  EXPECT_NE(buttonText(QDialogButtonBox::Cancel), english);
  // Once the translator is removed, Cancel must read in English again, so the change does not leak
  // into later tests.
  QCoreApplication::removeTranslator(&translator);
  EXPECT_EQ(buttonText(QDialogButtonBox::Cancel), english);
}

TEST(QtJapanese, AFolderWithoutTheFileLeavesTheBoxesInEnglish) {
  QTemporaryDir empty;
  QTranslator translator;
  // The empty folder has no translation file, so the install fails and nothing is translated.
  EXPECT_FALSE(installQtJapanese(*qApp, translator, empty.path()));
  EXPECT_NE(buttonText(QDialogButtonBox::Cancel), QStringLiteral("キャンセル"));
}

}  // namespace
}  // namespace cc
