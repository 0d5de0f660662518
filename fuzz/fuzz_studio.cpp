#include "fuzz/fuzz_studio.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <cstdlib>

#include "platform/fonts.h"

namespace cc::fuzz {
namespace {

QString& rootPath() {
  static QString path;
  return path;
}

void removeRoot() {
  if (!rootPath().isEmpty()) QDir(rootPath()).removeRecursively();
}

void emptyFolder(const QString& folder) {
  // Unsorted, as the files come: a sorted list would cost more than removing them.
  QDirIterator it(root() + QLatin1Char('/') + folder, QDir::Files | QDir::Hidden | QDir::System);
  while (it.hasNext()) QFile::remove(it.next());
}

}  // namespace

void setUp(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: libFuzzer ends the process with exit(), and Qt's own statics may be
  // gone by the time a destructor run from there would need them. The pointer keeps it
  // reachable, so it is no leak.
  static int keptArgc = *argc;
  static QGuiApplication* app = nullptr;
  if (!app) app = new QGuiApplication(keptArgc, *argv);
  installFontSubstitutions();

  const QByteArray base = QDir(QStringLiteral("/dev/shm")).exists() ? "/dev/shm" : "/tmp";
  QByteArray pattern = base + "/calcanvas-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) std::abort();
  rootPath() = QString::fromLocal8Bit(pattern);
  std::atexit(removeRoot);
  QDir dir(rootPath());
  for (const char* folder : {"TMP", "DATA", "BMP", "BMP_01"}) dir.mkpath(QLatin1String(folder));
  const QDir shipped(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/DATA"));
  for (const QString& name : shipped.entryList(QDir::Files))
    QFile::copy(shipped.filePath(name), dir.filePath(QStringLiteral("DATA/") + name));
}

const QString& root() {
  return rootPath();
}

void put(const QString& name, const QByteArray& bytes) {
  QFile file(WorkDir(root()).host(name));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

void clearWritten() {
  for (const char* folder : {"TMP", "BMP", "BMP_01"}) emptyFolder(QLatin1String(folder));
}

namespace {

FuzzStudio& keptStudio() {
  static FuzzStudio* kept = new FuzzStudio;
  return *kept;
}

void reset(FuzzStudio& kept) {
  Studio& s = kept.studio;
  s.canvas.setPicture(QImage());  // the window colour all over
  s.canvas.font() = FontState();
  s.canvas.takeDirty();
  s.pictures = Pictures();
  s.mode = Mode::Start;
  s.startingUp = false;
  s.trouble = FileTrouble();
  kept.dialogs.clear();
}

}  // namespace

FuzzStudio& freshStudio() {
  reset(keptStudio());
  return keptStudio();
}

EndOfInput::~EndOfInput() {
  reset(keptStudio());
  QCoreApplication::processEvents();
}

QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace cc::fuzz
