// Maps every font name the system uses to an installed font with Japanese glyphs.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace cc {

// The face of every panel, menu and calendar text, and the text tools' first choice.
inline const QString kStandardFace = QStringLiteral("ＭＳ Ｐゴシック");

// (name used by the system, installed family) pairs.
const std::vector<std::pair<QString, QString>>& fontSubstitutionTable();

// Registers the table with QFont; call once after the application object exists.
void installFontSubstitutions();

// The names in the table whose installed family is missing on this machine.
QStringList missingFonts();

// One line telling which of those names fall back to another font, with the family each
// needs; "" when none is missing.
QString fontFallbackNotice(const QStringList& missing);

}  // namespace cc
