// One run of calcanvas-render: checks the working directory, the settings and the
// background, renders the months and hands them to the output the options ask for.
#pragma once

#include <QString>
#include <vector>

#include "platform/command_console.h"
#include "render/month_pictures.h"
#include "render/render_options.h"
#include "render/render_output.h"

namespace cc {

// The renderer reports through the console every command has.
using RenderConsole = CommandConsole;

// The months the options ask for, the record's own year and month filling what they leave
// open. A year or month of the record that cannot be drawn is an error message.
struct MonthChoice {
  int year = 0;
  std::vector<YearMonth> months;  // none for a cover alone
  QString error;
};
MonthChoice chooseMonths(const RenderOptions& options, const CalendarSettings& settings);

// Renders and writes every month; the exit code says how it went. Nothing is left half
// written: each file goes to a sibling first and is renamed over its name. `screen` is the
// primary screen's size, for --size screen.
int runRender(const RenderOptions& options, RenderConsole& console, int workers,
              QSize screen = kScreenWithoutDisplay);

}  // namespace cc
