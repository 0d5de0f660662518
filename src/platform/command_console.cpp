/*
 * Writes results to standard output and mistakes to standard error, with the program's name in
 * front, and keeps a single rewritable progress line on a terminal. Every other write first clears
 * that line. Each line is encoded in the local 8-bit encoding and flushed at once, so output and
 * errors appear in the order they are called.
 */
#include "platform/command_console.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "platform/command_line.h"

namespace cc {
namespace {

void writeLine(std::FILE* stream, const QString& line) {
  const QByteArray bytes = line.toLocal8Bit() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

}  // namespace

int CommandConsole::report(const Failure& failure) {
  // Takes the progress line away first, so the failure line does not land on the same line.
  progress(QString());
  if (!failure.message.isEmpty()) error(failure.message);
  return failure.code;
}

StdConsole::StdConsole(QString program)
    : program_(std::move(program)), terminal_(isatty(STDERR_FILENO) == 1) {}

void StdConsole::clearProgress() {
  if (!progressShown_) return;
  // A carriage return and erase-to-end-of-line wipe the progress text in place, because it was
  // written without a newline.
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  progressShown_ = false;
}

void StdConsole::out(const QString& line) {
  clearProgress();
  writeLine(stdout, line);
}

void StdConsole::error(const QString& line) {
  clearProgress();
  writeLine(stderr, program_ + QStringLiteral(": ") + line);
}

void StdConsole::progress(const QString& text) {
  // Off a terminal progress is dropped entirely, so redirected standard error gets no escape
  // codes.
  if (!terminal_) return;
  clearProgress();
  if (text.isEmpty()) return;
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
  std::fflush(stderr);
  progressShown_ = true;
}

QString missingWorkFolder(const WorkDir& dir, const QStringList& folders) {
  // A missing root is reported alone; the listed folders are checked only when it exists.
  if (!QFileInfo(dir.root()).isDir())
    return QCoreApplication::translate("calcanvas", "作業フォルダがありません: %1").arg(dir.root());
  QStringList missing;
  for (const QString& folder : folders)
    if (!QFileInfo(dir.host(folder)).isDir()) missing << folder;
  if (missing.isEmpty()) return {};
  return QCoreApplication::translate("calcanvas", "作業フォルダ %1 に %2 がありません")
      .arg(dir.root(), missing.join(QStringLiteral(", ")));
}

int printHelp(const QString& help) {
  std::fputs(help.toLocal8Bit().constData(), stdout);
  return 0;
}

int printVersion(const QString& program) {
  writeLine(stdout, versionLine(program));
  return 0;
}

int tellMistake(CommandConsole& console, const QString& mistake, int code) {
  console.error(mistake + QCoreApplication::translate("calcanvas", "（使い方: --help）"));
  return code;
}

}  // namespace cc
