// Field splitters and small text helpers shared by every reader of comma-separated data.
#pragma once

#include <QString>

namespace cc {

// Cuts the first field (the text before the first separator) off the line; the line keeps
// only what follows that separator. Without a separator the whole line is consumed.
void SPLIT_FIELD(const QString& separator, QString& line, QString& field);
void SPLIT_CSV(QString& line, QString& field);
// SPLIT_CSV, then leading and trailing blanks removed from the field only.
void SPLIT_CSV_TRIM(QString& line, QString& field);
// Drops the last character of a non-empty text.
void CUT_LAST_CHAR(QString& text);

// Leading and trailing blanks removed (blanks only, other white space is kept).
QString trimBlanks(const QString& text);

// The leading-number rule: blanks ignored, the longest leading decimal number taken,
// 0 when there is none ("12abc" -> 12, "abc" -> 0).
double LEADING_NUMBER(const QString& text);

}  // namespace cc
