// The floor for calcanvas-render in bench/render_compare.sh: a process with the same
// libraries that does nothing but write N files of the given size into a folder, each to
// a sibling renamed over its name, from one buffer. With --gui it first starts the
// offscreen Qt application as the renderer does.
// Usage: render_plain_write [--gui] FOLDER COUNT BYTES
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

int main(int argc, char** argv) {
  int first = 1;
  const bool gui = argc > 1 && std::strcmp(argv[1], "--gui") == 0;
  if (gui) ++first;
  if (argc - first != 3) {
    std::fputs("usage: render_plain_write [--gui] FOLDER COUNT BYTES\n", stderr);
    return 2;
  }
  std::unique_ptr<QGuiApplication> app;
  if (gui) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int one = 1;
    app = std::make_unique<QGuiApplication>(one, argv);
  }
  const QString folder = QString::fromLocal8Bit(argv[first]);
  const int count = std::atoi(argv[first + 1]);
  QByteArray bytes(std::atoll(argv[first + 2]), '\x5a');
  if (!QDir().mkpath(folder)) return 1;
  for (int i = 1; i <= count; ++i) {
    const QString target =
        QDir(folder).filePath(QStringLiteral("2027-%1.bmp").arg(i, 2, 10, QLatin1Char('0')));
    const QString sibling = target + QStringLiteral(".part");
    QFile file(sibling);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
      return 1;
    file.close();
    std::filesystem::rename(QFile::encodeName(sibling).toStdString(),
                            QFile::encodeName(target).toStdString());
  }
  return 0;
}
