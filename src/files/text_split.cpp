/*
 * Cuts text lines field by field and cleans up small texts. splitField consumes the line from the
 * front, so calling it repeatedly walks a row from left to right; the CSV helpers wrap it with a
 * comma separator, and leadingNumber reads the number a field starts with.
 */
#include "files/text_split.h"

namespace cc {

void splitField(const QString& separator, QString& line, QString& field) {
  // Only the separator's first character is searched for; an empty separator counts as none found,
  // so the whole line becomes the field.
  const qsizetype at = separator.isEmpty() ? -1 : line.indexOf(separator.at(0));
  if (at < 0) {
    field = line;
  } else {
    // For the line "12,ab,c" the field becomes "12" and the line "ab,c"; the separator itself is
    // dropped.
    field = line.left(at);
    line = line.mid(at + 1);
    return;
  }
  // Reached only when no separator was found: the field took the whole line, so nothing is left.
  line.clear();
}

void splitCsv(QString& line, QString& field) {
  splitField(QStringLiteral(","), line, field);
}

void splitCsvTrimmed(QString& line, QString& field) {
  splitCsv(line, field);
  field = trimBlanks(field);
}

void cutLastChar(QString& text) {
  if (!text.isEmpty()) text.chop(1);
}

QString trimBlanks(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
  while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
  return text.mid(first, last - first);
}

double leadingNumber(const QString& text) {
  QString s = text;
  // Blanks are removed first, so "1 2" reads as 12.
  s.remove(QLatin1Char(' '));
  qsizetype i = 0;
  // One optional sign, then digits, then optionally a point and more digits. "-.5" counts one
  // digit and reads -0.5, while "+" or "." alone count none and give 0.
  if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) ++i;
  const qsizetype digitsStart = i;
  while (i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9')) ++i;
  qsizetype digits = i - digitsStart;
  if (i < s.size() && s[i] == QLatin1Char('.')) {
    const qsizetype afterPoint = ++i;
    while (i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9')) ++i;
    digits += i - afterPoint;
  }
  if (digits == 0) return 0;
  return s.left(i).toDouble();
}

}  // namespace cc
