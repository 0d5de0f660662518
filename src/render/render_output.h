// Where the months of a run go: numbered pictures in BMP\, month files in a folder, one PDF
// book, or the wallpaper folder. The run begins its output, hands it each month in order
// and finishes it; the output says what it made in the steps it returns, and the run
// prints them.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/command_console.h"
#include "render/month_pictures.h"
#include "render/render_options.h"

namespace cc {

// What one step of an output made and says.
struct OutputStep {
  QStringList written;  // files made, for standard output (not with --quiet)
  QStringList notes;    // lines for standard error
  QString shown;        // the month's name on the progress line
  Failure failure;      // ends the run
};

class RenderOutput {
 public:
  virtual ~RenderOutput() = default;
  // Makes the output ready for the months: one job per month, naming the sibling file its
  // worker writes (none: the picture comes back whole); or why it cannot begin.
  virtual Failure begin(const std::vector<YearMonth>& months, std::vector<MonthJob>& jobs) = 0;
  // Month i, rendered: its file put in place, or its page added.
  virtual OutputStep month(std::size_t i, const RenderedMonth& picture) = 0;
  // Once every month is in and the workers have stopped.
  virtual OutputStep finish() = 0;
  // After a failure: removes what the output began and has not finished (the months'
  // siblings are the run's to remove).
  virtual void abandon() {}
};

// The one failure of every file that cannot be written: "書き込めません: path".
Failure cannotWrite(const QString& path);

// Makes the folder an output writes into (with its parents) and sweeps the siblings that
// killed runs left there; `failure` is the line for a folder that cannot be made.
Failure prepareFolder(const QString& folder, const QString& failure);

// Renames the sibling over the target, replacing what is there.
bool renameOver(const QString& sibling, const QString& target);

// "2027-03" ("2027-cover" for the cover): how a month is named in file names, notes and the
// progress line.
QString monthName(const YearMonth& month);

// "2027-03.bmp" / "2027-03.png" / "2027-03.jpg".
QString monthFileName(int year, int month, PictureFormat format);

// The one PDF of a run: "2027-01_2027-12.pdf" from its first and last month (a cover before
// them adds nothing to the name); "2027-cover.pdf" for a cover alone.
QString pdfFileName(const YearMonth& first, const YearMonth& last);

}  // namespace cc
