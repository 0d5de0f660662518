// Replays fuzz inputs through a target's entry functions without libFuzzer, so the normal
// build (any compiler) checks every committed corpus file on each test run.
// Usage: <target>_replay FILE_OR_FOLDER...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    const QFileInfo given(QString::fromLocal8Bit(argv[i]));
    QStringList files;
    if (given.isDir()) {
      const QDir dir(given.filePath());
      for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        files << dir.filePath(name);
    } else {
      files << given.filePath();
    }
    for (const QString& path : files) {
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
      }
      const QByteArray bytes = file.readAll();
      std::printf("%s\n", qPrintable(path));
      std::fflush(stdout);
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size()));
      ++replayed;
    }
  }
  std::printf("replayed %d inputs\n", replayed);
  return replayed > 0 ? 0 : 1;
}
