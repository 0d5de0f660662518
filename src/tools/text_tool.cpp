#include "tools/text_tool.h"

namespace cc {

void F_MOJI(Studio&, float, float, std::int16_t&) {}

}  // namespace cc
