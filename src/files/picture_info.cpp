#include "files/picture_info.h"

namespace cc {

void PICTURE_INFO(Studio&, std::int16_t) {
  // Thumbnails are not drawn yet.
}

}  // namespace cc
