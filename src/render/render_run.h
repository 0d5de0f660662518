// One run of calcanvas-render: checks the working directory, the settings and the
// background, renders the months and writes them, numbered or into a folder.
#pragma once

#include <QString>
#include <vector>

#include "render/month_pictures.h"
#include "render/render_options.h"

namespace cc {

// Where the run reports to. Lines come without the program name in front.
class RenderConsole {
 public:
  virtual ~RenderConsole() = default;
  virtual void out(const QString& line) = 0;    // a file written
  virtual void error(const QString& line) = 0;  // what went wrong, or a note from the drawing
  // True when a progress line can be shown (standard error is a terminal).
  virtual bool showsProgress() const { return false; }
  // Replaces the progress line; "" takes it away.
  virtual void progress(const QString&) {}
};

// Standard output and standard error; the progress line only on a terminal.
class StdConsole : public RenderConsole {
 public:
  StdConsole();
  void out(const QString& line) override;
  void error(const QString& line) override;
  bool showsProgress() const override { return terminal_; }
  void progress(const QString& text) override;

 private:
  void clearProgress();
  bool terminal_ = false;
  bool progressShown_ = false;
};

// "2027-03.bmp" / "2027-03.png" / "2027-03.jpg".
QString monthFileName(int year, int month, PictureFormat format);

// The one PDF of a run: "2027-01_2027-12.pdf".
QString pdfFileName(const YearMonth& first, const YearMonth& last);

// The months the options ask for, the record's own year and month filling what they leave
// open. A year or month of the record that cannot be drawn is an error message.
struct MonthChoice {
  std::vector<YearMonth> months;
  QString error;
};
MonthChoice chooseMonths(const RenderOptions& options, const CalendarSettings& settings);

// Renders and writes every month; the exit code says how it went. Nothing is left half
// written: each file goes to a sibling first and is renamed over its name. `screen` is the
// primary screen's size, for --size screen.
int runRender(const RenderOptions& options, RenderConsole& console, int workers,
              QSize screen = kScreenWithoutDisplay);

}  // namespace cc
