#include "shell/tool_start.h"

#include <cstdint>

#include "draw/panel_layout.h"
#include "tools/button_text_tool.h"
#include "tools/paste_tool.h"
#include "tools/text_tool.h"

namespace cc {
namespace {

using PressHandler = void (*)(Studio&, float, float, std::int16_t&);

void startTool(Studio& studio, PressHandler handler, std::int16_t firstMode) {
  F_P0A8(studio);
  std::int16_t ISHI = 10;
  handler(studio, 0, 0, ISHI);
  studio.ICADAN = firstMode;
}

}  // namespace

void F_MOJI_START(Studio& studio) {
  startTool(studio, F_MOJI, 51);
}

void F_BUMO_START(Studio& studio) {
  startTool(studio, F_BUMO, 61);
}

void F_BMPPA_START(Studio& studio) {
  startTool(studio, F_BMPPA, 80);
}

}  // namespace cc
