// What the measuring tools share: the clock, the one kind of failure, and the points,
// colours and pixel checks that the steps name.
#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace rw {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Any failure: one clear line on standard error and exit status 1.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

double msSince(Clock::time_point t0, Clock::time_point t1);

// The blank-separated fields of a step.
std::vector<std::string> fields(const std::string& text);

struct Point {
  int x = 0, y = 0;
};

// "X,Y".
Point parsePoint(const std::string& text);

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// "R,G,B", for messages.
std::string show(Rgb c);

// An expected pixel: its place, its colour, the levels per channel it may be off by.
struct Check {
  Point at;
  Rgb colour;
  int tolerance = 0;
  std::string text;
};

// "X,Y=RRGGBB" or "X,Y=RRGGBB~T".
Check parseCheck(const std::string& text);

}  // namespace rw
