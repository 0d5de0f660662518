// The year's plan as calcanvas-render --plan reads it: each month's scene from its entry in
// TMP\YEAR_PLAN.TXT.
#pragma once

#include <QStringList>
#include <vector>

#include "platform/command_console.h"
#include "render/month_pictures.h"
#include "render/render_output.h"

namespace cc {

// One scene for each month, in order: the month's entry (its settings, conventions and fit;
// the background left to be fitted when the month is drawn) or, for a month the plan leaves
// out, `current`, with a note saying so. A plan record that cannot be read (its line named,
// exit code 5), or an entry whose background is gone (its month and path, exit code 4),
// stops the run before anything is written.
Failure planMonthScenes(Studio& studio, const RenderScene& current,
                        const std::vector<YearMonth>& months, std::vector<RenderScene>& scenes,
                        QStringList& notes);

}  // namespace cc
