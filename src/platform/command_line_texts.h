// The command lines' own texts (help, messages): written in Japanese, shown in English
// through Qt's translation file calcanvas_en.qm (built into the commands) unless the
// user's locale is Japanese. The window's texts are always Japanese.
#pragma once

#include <QTranslator>

namespace cc {

// True when the locale's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG as Qt reads them)
// is Japanese.
bool japaneseLocale();

// Loads the English texts into the translator unless the locale is Japanese. False when
// nothing was loaded: the texts stay Japanese.
bool loadCommandLineTexts(QTranslator& translator);

}  // namespace cc
