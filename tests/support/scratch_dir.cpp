#include "support/scratch_dir.h"

#include <QDir>
#include <QFile>

namespace cc::test {

Scratch::Scratch(const QStringList& folders) {
  for (const QString& f : folders) QDir(dir.path()).mkpath(f);
  studio = std::make_unique<Studio>(dialogs, panel, WorkDir(dir.path()));
}

void Scratch::write(const QString& name, const QByteArray& bytes) const {
  QFile f(host(name));
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray Scratch::read(const QString& name) const {
  QFile f(host(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace cc::test
