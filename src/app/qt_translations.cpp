#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace cc {

bool installQtJapanese(QCoreApplication& app, QTranslator& translator, const QString& folder) {
  // The interface is Japanese whatever the session's locale, so the locale is fixed here.
  const QString from =
      folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  if (!translator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                       QStringLiteral("_"), from))
    return false;
  return app.installTranslator(&translator);
}

}  // namespace cc
