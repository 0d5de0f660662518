// Field splitters and small text helpers shared by every reader of comma-separated data.
#pragma once

#include <QString>

namespace cc {

// Cuts the first field (the text before the first separator) off the line; the line keeps
// only what follows that separator. Without a separator the whole line is consumed.
void splitField(const QString& separator, QString& line, QString& field);
void splitCsv(QString& line, QString& field);
// splitCsv, then leading and trailing blanks removed from the field only.
void splitCsvTrimmed(QString& line, QString& field);
// Drops the last character of a non-empty text.
void cutLastChar(QString& text);

// Leading and trailing blanks removed (blanks only, other white space is kept).
QString trimBlanks(const QString& text);

// The leading-number rule: blanks ignored, the longest leading decimal number taken,
// 0 when there is none ("12abc" -> 12, "abc" -> 0).
double leadingNumber(const QString& text);

}  // namespace cc
