// rwmeasure bmp: a 24-bit BMP of four flat quarters (no black, so a black calendar frame
// always shows, and a thumbnail pixel has a known colour), written to a sibling and renamed.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "common.h"

namespace rw {
namespace {

constexpr Rgb kQuarters[4] = {{40, 120, 200}, {200, 60, 40}, {60, 180, 90}, {230, 200, 60}};

}  // namespace

int writeTestPicture(int argc, char** argv) {
  if (argc != 5) throw Failure("usage: rwmeasure bmp WIDTH HEIGHT OUT.BMP");
  const long w = std::stol(argv[2]), h = std::stol(argv[3]);
  if (w <= 1 || h <= 1 || w > 20000 || h > 20000) throw Failure("picture size out of range");
  const long stride = (w * 3 + 3) / 4 * 4;
  const unsigned long long dataSize = stride * h, fileSize = 54 + dataSize;
  unsigned char header[54] = {'B', 'M'};
  const auto le = [&header](int at, unsigned long long v, int n) {
    for (int k = 0; k < n; ++k) header[at + k] = (v >> (8 * k)) & 255;
  };
  le(2, fileSize, 4);
  le(10, 54, 4);
  le(14, 40, 4);
  le(18, w, 4);
  le(22, h, 4);
  le(26, 1, 2);
  le(28, 24, 2);
  le(34, dataSize, 4);
  le(38, 3780, 4);
  le(42, 3780, 4);
  const std::string part = std::string(argv[4]) + ".part";
  std::FILE* f = std::fopen(part.c_str(), "wb");
  if (!f) throw Failure("cannot write " + part);
  std::fwrite(header, 1, sizeof header, f);
  std::vector<unsigned char> row(stride, 0);
  for (long y = h - 1; y >= 0; --y) {  // bottom-up rows
    for (long x = 0; x < w; ++x) {
      const Rgb c = kQuarters[(y >= h / 2) * 2 + (x >= w / 2)];
      row[x * 3] = c.b;
      row[x * 3 + 1] = c.g;
      row[x * 3 + 2] = c.r;
    }
    std::fwrite(row.data(), 1, row.size(), f);
  }
  if (std::fclose(f) != 0) throw Failure("cannot write " + part);
  fs::rename(part, argv[4]);
  return 0;
}

}  // namespace rw
