#include "platform/colour.h"

namespace cc {

ColourValue QB_COLOR(int n) {
  static constexpr ColourValue kTable[16] = {0,     8388608,  32768,   8421376,  128,   8388736,
                                             32896, 12632256, 8421504, 16711680, 65280, 16776960,
                                             255,   16711935, 65535,   16777215};
  return kTable[n & 15];
}

}  // namespace cc
