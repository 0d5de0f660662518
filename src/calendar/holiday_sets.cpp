#include "calendar/holiday_sets.h"

#include <QFile>
#include <cmath>

#include "files/text_split.h"

namespace cc {

QString HOLIDAY_LINE(Studio& studio, std::int16_t n, std::int16_t IM) {
  QFile file(studio.dir.host(QStringLiteral("DATA\\ADDITION_HOLIDAY_0") + QString::number(n) +
                             QStringLiteral(".TXT")));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  const QByteArray bytes = file.readAll();

  // Walk the lines (CR LF, LF or CR ended) up to line IM + 1.
  qsizetype pos = 0;
  for (int lineNo = 1; pos < bytes.size(); ++lineNo) {
    qsizetype end = pos;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    if (lineNo == IM + 1) return QString::fromUtf8(bytes.mid(pos, end - pos));
    pos = end;
    if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
  return QString();
}

bool IS_HOLIDAY_DAY(const QString& line, std::int16_t ID) {
  QString rest = line, field;
  SPLIT_CSV_TRIM(rest, field);  // the month tag
  for (int i = 0; i < 31; ++i) {
    SPLIT_CSV_TRIM(rest, field);
    if (std::nearbyint(LEADING_NUMBER(field)) == ID) return true;
  }
  return false;
}

}  // namespace cc
