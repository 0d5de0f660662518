// calcanvas-holidays and the events file DATA\EVENTS.TXT: the events of a calendar file or
// an address book written into it, and the events of a year listed.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "calendar/events.h"
#include "holidays/holidays_options.h"
#include "platform/command_console.h"

namespace cc {

// How many lines an import added to the events file, by kind.
struct AddedEvents {
  int yearly = 0;
  int once = 0;
};

// The new content of the events file after an import of `events` from the file named
// `source`. Line 1 is the heading (the events, and the files they came from). Then the
// lines that belong to no import: those before the first "[name]" line, after "[]" (which
// ends the imports' lines), and an old first line that is an event. Then each import's
// lines after "[name]", the last followed by "[]". The events of `source` take the place of
// the ones it brought before: its yearly events and its dated ones in fromYear..toYear; with
// `add` none is taken out. A line that is there already is not written again. An import's
// lines are in the order of their dates, yearly ones first. Lines end in CR LF.
QByteArray importedEventsBytes(const QByteArray& old, const QString& source,
                               const std::vector<EventLine>& events, int fromYear, int toYear,
                               bool add, AddedEvents* added = nullptr);

// import FILE --events, and events --year Y.
int runImportEvents(const HolidaysOptions& options, CommandConsole& console);
int runListEvents(const HolidaysOptions& options, CommandConsole& console);

}  // namespace cc
