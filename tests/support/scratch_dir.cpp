/*
 * Builds one test's working folder and the studio over it. The constructor makes the requested
 * subfolders before it creates the studio on that folder. write, read and copyShippedData resolve
 * names through host, which reads studio, so they are only valid once the constructor has run.
 * connectHandlers routes the recording panel's callbacks into the real handlers.
 */
#include "support/scratch_dir.h"

#include <QDir>
#include <QFile>

#include "shell/panel_handlers.h"
#include "shell/photo_fit_handlers.h"

namespace cc::test {

Scratch::Scratch(const QStringList& folders) {
  for (const QString& f : folders) QDir(dir.path()).mkpath(f);
  // The studio is made only after its subfolders exist.
  studio = std::make_unique<Studio>(dialogs, panel, WorkDir(dir.path()));
}

void Scratch::write(const QString& name, const QByteArray& bytes) const {
  QFile f(host(name));
  // A file that cannot be opened is skipped without any report.
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray Scratch::read(const QString& name) const {
  QFile f(host(name));
  // A missing file and an empty file both read back as an empty array.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Scratch::connectHandlers() {
  // Each handler dereferences studio when the click comes, not when it is connected.
  panel.checkClicked = [this](int n) { onCheckClick(*studio, n); };
  panel.optionClicked = [this](int g) { onOptionClick(*studio, g); };
  panel.listClicked = [this](int n) { onListClick(*studio, n); };
  panel.sizeChosen = [this] { onOutputSizeChoice(*studio); };
  panel.fitChosen = [this] { onFitChoice(*studio); };
}

void Scratch::copyShippedData() const {
  const QDir source(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/DATA"));
  // Only plain files are copied, and QFile::copy leaves a file that already exists in DATA
  // untouched.
  for (const QString& name : source.entryList(QDir::Files))
    QFile::copy(source.filePath(name), host(QStringLiteral("DATA\\") + name));
}

}  // namespace cc::test
