// The command line of calcanvas-holidays: which command, which holiday set (or the events
// file), which file and years; and the exit codes the program ends with.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include "files/year_range.h"

namespace cc {

// Import a calendar file into a set or the events file, show a set's year, remove a set's
// dated lines of some years, list the events of a year.
enum class HolidaysCommand { Import, Show, Remove, Events, Help, Version, BadArguments };

struct HolidaysOptions {
  QString dir;   // working directory; empty for the current one
  QString file;  // import: the calendar file
  int set = 0;   // 1..4; 0 for an import into the events file
  // import and remove: the years whose days are taken or taken out; show and events:
  // fromYear is the year shown.
  int fromYear = 0;
  int toYear = 0;
  bool add = false;     // import: keep what is there and add to it
  bool events = false;  // import: into the events file, with titles
};

struct ParsedHolidays {
  HolidaysCommand command = HolidaysCommand::BadArguments;
  HolidaysOptions options;
  QString error;  // one line, for BadArguments
};

inline constexpr int kHolidayFirstYear = kFirstYear;
inline constexpr int kHolidayLastYear = kLastYear;

// Reads the arguments after the program name: the command word ("import FILE", "show",
// "remove" or "events") and its options, "--opt value" or "--opt=value"; a later option of the same
// kind wins. A mistake in reading the words (an unknown option, a missing or unwanted value) is
// told first; then --help and --version answer whatever else is there; then the words, the values
// in the order given and what each command needs. An import without --from/--to takes 1800..2200,
// so the file's own span within those years.
ParsedHolidays parseHolidaysArguments(const QStringList& args);

// Every option of the command, as the parser and the help know it.
QList<QCommandLineOption> holidaysOptionList();

// How the program ends.
enum HolidaysExit : int {
  kHolidaysOk = 0,
  kHolidaysWriteFailed = 1,    // the set file could not be written; the old one is whole
  kHolidaysBadArguments = 2,   // unknown option or command, a set outside 1..4, a bad year
  kHolidaysMissingFolder = 3,  // the working directory or its DATA; the set or events file
                               // that show, remove or events reads
  kHolidaysUnreadable = 4,     // the calendar file is missing or cannot be read
  kHolidaysNotCalendar = 5,    // no form that is read, too much work, too many events
  kHolidaysNoDate = 6,         // an event or a row without a date
  kHolidaysNoDays = 7,         // no day or event in the years asked for, nothing to remove;
                               // nothing written
};

// The help, made from the option list; "calcanvas-holidays 0.1.0".
QString holidaysUsage();
QString holidaysVersion();

}  // namespace cc
