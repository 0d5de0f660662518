// A press on the plan's month cells of the idle screen.
#pragma once

#include <QPointF>

#include "platform/studio.h"

namespace cc {

// A press on a planned month's cell loads its composition: year, month, background, place
// and every setting of the look into their records, and the panel shows them (true is
// returned, the idle screen to be laid out again). A month whose photo is gone is told and
// nothing changes. A press elsewhere, or on a month not planned, is left alone (false).
bool pressPlanCell(Studio& studio, QPointF press);

}  // namespace cc
