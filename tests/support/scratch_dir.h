// A fresh working directory for one test, with the studio around it.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "platform/studio.h"
#include "support/recording_panel.h"

namespace cc {

// A mode in a failed expectation shows as its number.
inline void PrintTo(Mode mode, std::ostream* os) {
  *os << static_cast<int>(mode);
}

}  // namespace cc

namespace cc::test {

struct Scratch {
  // folders: which of TMP, DATA, BMP to create ("" for none).
  explicit Scratch(const QStringList& folders = {"TMP", "DATA", "BMP"});

  QString host(const QString& name) const { return studio->dir.host(name); }
  void write(const QString& name, const QByteArray& bytes) const;
  QByteArray read(const QString& name) const;
  // Copies the shipped data files (data/DATA of the source tree) into DATA.
  void copyShippedData() const;
  // Lets the panel double run the real click handlers, as the window does.
  void connectHandlers();

  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  RecordingPanel panel;
  std::unique_ptr<Studio> studio;
};

}  // namespace cc::test
