#include "calendar/preview.h"

namespace cc {

void CALE_PREVIEW(Studio&) {
  // No month is drawn yet.
}

}  // namespace cc
