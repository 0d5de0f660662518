// Writes the weekday label block files YE1.EXZ .. YE4.EXZ into a folder.
// Usage: make_weekday_blocks OUTDIR
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "calendar/weekday_blocks.h"

int main(int argc, char** argv) {
  // The offscreen platform is set only when none is given, so a platform chosen in the environment
  // is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_weekday_blocks OUTDIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists()) {
    std::fprintf(stderr, "no such folder: %s\n", argv[1]);
    return 1;
  }
  for (int size = 1; size <= 4; ++size) {
    const QByteArray bytes = cc::makeWeekdayBlockFile(size);
    // An empty block is taken to mean the font is missing, and the run stops with 1. Files for
    // smaller sizes stay written.
    if (bytes.isEmpty()) {
      std::fprintf(stderr, "the font IPAPGothic (package fonts-ipafont-gothic) is missing\n");
      return 1;
    }
    const QString path = out.filePath(QStringLiteral("YE%1.EXZ").arg(size));
    // Writes beside the target and renames it over on commit, so a failed write leaves the earlier
    // YE file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    std::printf("%s: %lld bytes\n", qPrintable(path), static_cast<long long>(bytes.size()));
  }
  return 0;
}
