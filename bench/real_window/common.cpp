/*
 * Parsing and formatting helpers for the step text: fields splits on blanks, parsePoint reads
 * "X,Y" and parseCheck reads "X,Y=RRGGBB[~T]" into a Check, throwing Failure on a malformed point
 * or a missing or short colour, and show formats an Rgb for messages.
 */
#include "common.h"

#include <cstdio>
#include <sstream>

namespace rw {

double msSince(Clock::time_point t0, Clock::time_point t1) {
  return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

std::vector<std::string> fields(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string f; in >> f;) out.push_back(f);
  return out;
}

Point parsePoint(const std::string& text) {
  Point p;
  char comma = 0;
  std::istringstream in(text);
  if (!(in >> p.x >> comma >> p.y) || comma != ',') throw Failure("not a point X,Y: " + text);
  return p;
}

std::string show(Rgb c) {
  char text[32];
  std::snprintf(text, sizeof text, "%d,%d,%d", c.r, c.g, c.b);
  return text;
}

Check parseCheck(const std::string& text) {
  const auto eq = text.find('=');
  // At least six characters must follow '=': for "1,2=ff0000" eq is 3 and the size 10, so 3 + 7 =
  // 10 passes, while "1,2=ff000" fails.
  if (eq == std::string::npos || eq + 7 > text.size())
    throw Failure("not a check X,Y=RRGGBB[~T]: " + text);
  Check c;
  c.text = text;
  c.at = parsePoint(text.substr(0, eq));
  // Only the six digits after '=' are read, so a trailing "~T" never reaches stoul.
  const unsigned long v = std::stoul(text.substr(eq + 1, 6), nullptr, 16);
  c.colour = {int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)};
  const auto tilde = text.find('~', eq);
  if (tilde != std::string::npos) c.tolerance = std::stoi(text.substr(tilde + 1));
  return c;
}

}  // namespace rw
