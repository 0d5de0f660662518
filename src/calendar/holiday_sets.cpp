#include "calendar/holiday_sets.h"

#include <QFile>
#include <cmath>

#include "files/file_ops.h"
#include "files/text_split.h"

namespace cc {

QString HOLIDAY_LINE(Studio& studio, std::int16_t n, std::int16_t IM) {
  QFile file(studio.dir.host(QStringLiteral("DATA\\ADDITION_HOLIDAY_0") + QString::number(n) +
                             QStringLiteral(".TXT")));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  const QList<QByteArray> lines = splitLines(file.readAll());
  return IM >= 0 && IM < lines.size() ? QString::fromUtf8(lines[IM]) : QString();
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
