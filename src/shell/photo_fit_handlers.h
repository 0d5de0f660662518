// The photo's fit on the idle screen: the panel's "写真の合わせ方" chooser and the press on
// the background thumbnail that sets the focus of fill.
#pragma once

#include <QPointF>

#include "platform/studio.h"

namespace cc {

// FitChooser: the fit chosen is stored in TMP\FIT_VAL.TXT at once (the focus kept), and the
// background thumbnail shows what the canvas will show.
void onFitChoice(Studio& studio);

// A press on the background thumbnail while fill is chosen: the point pressed becomes the
// focus (stored at once) and true is returned; any other press is left alone (false).
bool pressFocus(Studio& studio, QPointF press);

}  // namespace cc
