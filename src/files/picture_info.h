// The picture information panel: thumbnails and captions of the two chosen pictures.
#pragma once

#include <cstdint>

#include "platform/studio.h"

namespace cc {

// 1 draws the background picture area, 2 the paste picture area; others draw nothing.
void PICTURE_INFO(Studio& studio, std::int16_t ib);

}  // namespace cc
