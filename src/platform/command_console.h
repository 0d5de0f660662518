// What the programs without a window say, and how they end when they cannot do their work:
// the console they print to, the failure they end with, and the start they share.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/paths.h"

namespace cc {

// A fault a command ends with: its exit code and the line that says why. Code 0: none.
struct Failure {
  int code = 0;
  QString message;  // one line; "" when the lines told before it say why

  explicit operator bool() const { return code != 0; }
};

// Where a command reports to. Lines come without the program's name in front.
class CommandConsole {
 public:
  virtual ~CommandConsole() = default;
  virtual void out(const QString& line) = 0;    // a result: a file written, a line shown
  virtual void error(const QString& line) = 0;  // what went wrong, or a note
  // True when a progress line can be shown (standard error is a terminal).
  virtual bool showsProgress() const { return false; }
  // Replaces the progress line; "" takes it away.
  virtual void progress(const QString&) {}

  // Tells a failure (its line, when it has one; nothing for none) and returns its code.
  int report(const Failure& failure);
};

// Standard output, and standard error with the program's name in front; the progress line
// only on a terminal.
class StdConsole : public CommandConsole {
 public:
  explicit StdConsole(QString program);
  void out(const QString& line) override;
  void error(const QString& line) override;
  bool showsProgress() const override { return terminal_; }
  void progress(const QString& text) override;

 private:
  void clearProgress();
  QString program_;
  bool terminal_ = false;
  bool progressShown_ = false;
};

// The working folder and the folders a command needs in it: "" when they are there, else
// the line that says what is missing.
QString missingWorkFolder(const WorkDir& dir, const QStringList& folders);

// The answers a command line gets before any work: the help or the version on standard
// output, or its mistake on the console with the pointer to --help. Each returns the exit
// code.
int printHelp(const QString& help);
int printVersion(const QString& program);
int tellMistake(CommandConsole& console, const QString& mistake, int code);

}  // namespace cc
