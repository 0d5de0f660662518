// The command lines' own texts (help, messages): written in Japanese, shown in English
// through Qt's translation file calcanvas_en.qm (built into the programs) unless the
// user's locale is Japanese. The window's texts are Japanese, but for the few it says
// before it can start, which come through userLanguageText.
#pragma once

#include <QTranslator>

namespace cc {

// True when the locale's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG as Qt reads them)
// is Japanese.
bool japaneseLocale();

// Loads the English texts into the translator unless the locale is Japanese. False when
// nothing was loaded: the texts stay Japanese.
bool loadCommandLineTexts(QTranslator& translator);

// `source` (marked with QT_TRANSLATE_NOOP(context, ...)) in the user's language, without
// an installed translator or an application object: English from calcanvas_en.qm unless
// the locale is Japanese or the program carries no English texts.
QString userLanguageText(const char* context, const char* source);

}  // namespace cc
