// Qt's own Japanese texts for the standard buttons of message and input boxes.
#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

namespace cc {

// Loads qtbase_ja from Qt's translations folder (or from `folder` when given) into
// `translator` and installs it; false when the file is not there (the boxes then read in
// English).
bool installQtJapanese(QCoreApplication& app, QTranslator& translator,
                       const QString& folder = QString());

}  // namespace cc
