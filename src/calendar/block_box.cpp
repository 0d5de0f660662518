#include "calendar/block_box.h"

namespace cc {

void drawBlockBox(Studio&, std::int16_t, std::int16_t, float, float, float, float, ColourValue,
                  ColourValue) {
  // Blocks are drawn without a box until the bevelled gradient box is part of the build;
  // this is the one place that will call it.
}

}  // namespace cc
