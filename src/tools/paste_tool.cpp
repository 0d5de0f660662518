#include "tools/paste_tool.h"

namespace cc {

void F_BMPPA(Studio&, float, float, std::int16_t&) {}

}  // namespace cc
