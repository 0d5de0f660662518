#include "tools/button_text_tool.h"

namespace cc {

void F_BUMO(Studio&, float, float, std::int16_t&) {}

}  // namespace cc
