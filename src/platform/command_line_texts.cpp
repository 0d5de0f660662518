/*
 * Whether the English texts apply is decided from the system's UI languages; userLanguageText
 * loads them into a fresh local translator on every call.
 */
#include "platform/command_line_texts.h"

#include <QLocale>

namespace cc {

bool japaneseLocale() {
  const QStringList languages = QLocale::system().uiLanguages();
  // Only the first preferred language counts, so a list with Japanese second still gets English.
  return !languages.isEmpty() && languages.front().startsWith(QLatin1String("ja"));
}

bool loadCommandLineTexts(QTranslator& translator) {
  if (japaneseLocale()) return false;
  return translator.load(QStringLiteral(":/i18n/calcanvas_en.qm"));
}

QString userLanguageText(const char* context, const char* source) {
  QTranslator english;
  if (loadCommandLineTexts(english))
    if (QString text = english.translate(context, source); !text.isEmpty()) return text;
  return QString::fromUtf8(source);
}

}  // namespace cc
