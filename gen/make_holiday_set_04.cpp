// Writes holiday set 4, Japan's national holidays 1948..2200, as ADDITION_HOLIDAY_04.TXT
// into a folder.
// Usage: make_holiday_set_04 OUTDIR
#include <QDir>
#include <QSaveFile>
#include <cstdio>

#include "calendar/national_holidays.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_holiday_set_04 OUTDIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists()) {
    std::fprintf(stderr, "no such folder: %s\n", argv[1]);
    return 1;
  }
  const QByteArray bytes = cc::makeNationalHolidaySet();
  const QString path = out.filePath(QStringLiteral("ADDITION_HOLIDAY_04.TXT"));
  QSaveFile file(path);  // written beside the target and renamed over it
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return 1;
  }
  std::printf("%s: %lld bytes\n", qPrintable(path), static_cast<long long>(bytes.size()));
  return 0;
}
