// A scratch working folder for runs of calcanvas-holidays in-process, and the console they
// report to.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "holidays/holidays_options.h"
#include "holidays/holidays_run.h"
#include "platform/command_console.h"
#include "support/scratch_dir.h"

namespace cc {

class RecordingConsole : public CommandConsole {
 public:
  void out(const QString& line) override { outs << line; }
  void error(const QString& line) override { errors << line; }
  QStringList outs, errors;
};

// A scratch working directory with the shipped data and a calendar file beside it.
struct HolidaysScratch : test::Scratch {
  HolidaysScratch() { copyShippedData(); }

  int run(const QStringList& args) {
    console = RecordingConsole();
    const ParsedHolidays p = parseHolidaysArguments(args);
    EXPECT_NE(p.command, HolidaysCommand::BadArguments) << p.error.toStdString();
    HolidaysOptions options = p.options;
    options.dir = dir.path();
    return runHolidays(p.command, options, console);
  }
  // The file beside the working folder's contents, by its name.
  QString calendar(const QByteArray& bytes,
                   const QString& name = QStringLiteral("closing days.ics")) {
    const QString path = QDir(dir.path()).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }

  RecordingConsole console;
};

}  // namespace cc
