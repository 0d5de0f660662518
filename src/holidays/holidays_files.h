// What the commands of calcanvas-holidays share: the working folder's check, reading the
// calendar file, and rewriting a data file of the working folder whole.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>

#include "holidays/calendar_file.h"
#include "platform/command_console.h"
#include "platform/paths.h"

namespace cc {

// The working folder and its DATA, or exit 3.
Failure checkWorkDir(const WorkDir& dir);

// The bytes of the calendar file, or why they cannot be read (exit 4). A FIFO or a device
// is not opened for reading: nothing would ever come from it, or never an end.
Failure readCalendarFile(const QString& path, QByteArray& bytes);

// How a calendar file that could not be read ends: exit 5 for no calendar or too much
// work, 6 for a missing date, its message after the file's name; nothing for None.
Failure calendarFailure(const QString& file, CalendarError error, const QString& message);

// The new content of a data file made from its old one (empty when it is missing), or why
// there is none.
using MakeContent = std::function<Failure(const QByteArray& old, QByteArray& bytes)>;

// Rewrites the data file `name` (as "DATA\\…") of the working folder: reads it (up to
// maxBytes), has `make` say its new content, writes that to a sibling and renames it over
// the file. A file that is a link is written where the link leads, so the link stays; one
// that is a FIFO or a device is not touched. Nothing changes when any step fails (exit 1).
Failure rewriteDataFile(const WorkDir& dir, const QString& name, qint64 maxBytes,
                        const MakeContent& make);

// "2027/5/3".
QString dateText(const QDate& d);

// The calendar file's name on one line, as headings and the events file name it.
QString sourceNameOf(const QString& path);

}  // namespace cc
