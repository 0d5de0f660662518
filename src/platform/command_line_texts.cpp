#include "platform/command_line_texts.h"

#include <QLocale>

namespace cc {

bool japaneseLocale() {
  const QStringList languages = QLocale::system().uiLanguages();
  return !languages.isEmpty() && languages.front().startsWith(QLatin1String("ja"));
}

bool loadCommandLineTexts(QTranslator& translator) {
  if (japaneseLocale()) return false;
  return translator.load(QStringLiteral(":/i18n/calcanvas_en.qm"));
}

}  // namespace cc
