// The years a calendar can be made for: the year list's rows, the settings record's year,
// the command lines' year options and the last year of the national holidays.
#pragma once

namespace cc {

inline constexpr int kFirstYear = 1800;
inline constexpr int kLastYear = 2200;

}  // namespace cc
