#include "draw/palette.h"

namespace cc {

void COLORA(Studio&, float, float, std::int16_t&) {
  // The palette file has no slots to draw yet.
}

}  // namespace cc

namespace cc {

void COLOR_AT_MSG(Studio&, float, float, std::int16_t&) {
  // No read-out is shown yet.
}

}  // namespace cc
