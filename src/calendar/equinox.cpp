#include "calendar/equinox.h"

#include <chrono>
#include <cmath>

namespace cc {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
constexpr double kJ2000 = 2451545.0;

// One periodic term A·cos(B + C·τ) of the heliocentric longitude of the Earth, τ in
// Julian millennia from J2000; A in units of 1e-8 radian.
struct Term {
  double a, b, c;
};

// The heliocentric ecliptic longitude of the Earth, VSOP87D truncated to the terms above
// about 1e-7 radian (the series L0..L5 as tabulated for the equinox of date).
constexpr Term kL0[] = {
    {175347046, 0, 0},
    {3341656, 4.6692568, 6283.0758500},
    {34894, 4.62610, 12566.15170},
    {3497, 2.7441, 5753.3849},
    {3418, 2.8289, 3.5231},
    {3136, 3.6277, 77713.7715},
    {2676, 4.4181, 7860.4194},
    {2343, 6.1352, 3930.2097},
    {1324, 0.7425, 11506.7698},
    {1273, 2.0371, 529.6910},
    {1199, 1.1096, 1577.3435},
    {990, 5.233, 5884.927},
    {902, 2.045, 26.298},
    {857, 3.508, 398.149},
    {780, 1.179, 5223.694},
    {753, 2.533, 5507.553},
    {505, 4.583, 18849.228},
    {492, 4.205, 775.523},
    {357, 2.920, 0.067},
    {317, 5.849, 11790.629},
    {284, 1.899, 796.298},
    {271, 0.315, 10977.079},
    {243, 0.345, 5486.778},
    {206, 4.806, 2544.314},
    {205, 1.869, 5573.143},
    {202, 2.458, 6069.777},
    {156, 0.833, 213.299},
    {132, 3.411, 2942.463},
    {126, 1.083, 20.775},
    {115, 0.645, 0.980},
    {103, 0.636, 4694.003},
    {102, 0.976, 15720.839},
    {102, 4.267, 7.114},
    {99, 6.21, 2146.17},
    {98, 0.68, 155.42},
    {86, 5.98, 161000.69},
    {85, 1.30, 6275.96},
    {85, 3.67, 71430.70},
    {80, 1.81, 17260.15},
    {79, 3.04, 12036.46},
    {75, 1.76, 5088.63},
    {74, 3.50, 3154.69},
    {74, 4.68, 801.82},
    {70, 0.83, 9437.76},
    {62, 3.98, 8827.39},
    {61, 1.82, 7084.90},
    {57, 2.78, 6286.60},
    {56, 4.39, 14143.50},
    {56, 3.47, 6279.55},
    {52, 0.19, 12139.55},
    {52, 1.33, 1748.02},
    {51, 0.28, 5856.48},
    {49, 0.49, 1194.45},
    {41, 5.37, 8429.24},
    {41, 2.40, 19651.05},
    {39, 6.17, 10447.39},
    {37, 6.04, 10213.29},
    {37, 2.57, 1059.38},
    {36, 1.71, 2352.87},
    {36, 1.78, 6812.77},
    {33, 0.59, 17789.85},
    {30, 0.44, 83996.85},
    {30, 2.74, 1349.87},
    {25, 3.16, 4690.48},
};
constexpr Term kL1[] = {
    {628331966747, 0, 0},       {206059, 2.678235, 6283.075850},
    {4303, 2.6351, 12566.1517}, {425, 1.590, 3.523},
    {119, 5.796, 26.298},       {109, 2.966, 1577.344},
    {93, 2.59, 18849.23},       {72, 1.14, 529.69},
    {68, 1.87, 398.15},         {67, 4.41, 5507.55},
    {59, 2.89, 5223.69},        {56, 2.17, 155.42},
    {45, 0.40, 796.30},         {36, 0.47, 775.52},
    {29, 2.65, 7.11},           {21, 5.34, 0.98},
    {19, 1.85, 5486.78},        {19, 4.97, 213.30},
    {17, 2.99, 6275.96},        {16, 0.03, 2544.31},
    {16, 1.43, 2146.17},        {15, 1.21, 10977.08},
    {12, 2.83, 1748.02},        {12, 3.26, 5088.63},
    {12, 5.27, 1194.45},        {12, 2.08, 4694.00},
    {11, 0.77, 553.57},         {10, 1.30, 6286.60},
    {10, 4.24, 1349.87},        {9, 2.70, 242.73},
    {9, 5.64, 951.72},          {8, 5.30, 2352.87},
    {6, 2.65, 9437.76},         {6, 4.67, 4690.48},
};
constexpr Term kL2[] = {
    {52919, 0, 0},     {8720, 1.0721, 6283.0758}, {309, 0.867, 12566.152}, {27, 0.05, 3.52},
    {16, 5.19, 26.30}, {16, 3.68, 155.42},        {10, 0.76, 18849.23},    {9, 2.06, 77713.77},
    {7, 0.83, 775.52}, {5, 4.66, 1577.34},        {4, 1.03, 7.11},         {4, 3.44, 5573.14},
    {3, 5.14, 796.30}, {3, 6.05, 5507.55},        {3, 1.19, 242.73},       {3, 6.12, 529.69},
    {3, 0.31, 398.15}, {3, 2.28, 553.57},         {2, 4.38, 5223.69},      {2, 3.75, 0.98},
};
constexpr Term kL3[] = {
    {289, 5.844, 6283.076}, {35, 0, 0},          {17, 5.49, 12566.15}, {3, 5.20, 155.42},
    {1, 4.72, 3.52},        {1, 5.30, 18849.23}, {1, 5.97, 242.73},
};
constexpr Term kL4[] = {{114, 3.142, 0}, {8, 4.13, 6283.08}, {1, 3.84, 12566.15}};
constexpr Term kL5[] = {{1, 3.14, 0}};

template <std::size_t N>
double series(const Term (&terms)[N], double tau) {
  double sum = 0;
  for (const Term& t : terms) sum += t.a * std::cos(t.b + t.c * tau);
  return sum;
}

// Heliocentric longitude of the Earth in radians (not reduced).
double earthLongitude(double tau) {
  const double l =
      series(kL0, tau) +
      tau * (series(kL1, tau) +
             tau * (series(kL2, tau) +
                    tau * (series(kL3, tau) + tau * (series(kL4, tau) + tau * series(kL5, tau)))));
  return l * 1e-8;
}

// Earth-Sun distance in astronomical units from the Sun's mean anomaly and the equation
// of the centre; only the aberration needs it, where 1e-5 AU is far below a milliarcsecond.
double sunDistance(double T) {
  const double M = (357.52911 + 35999.05029 * T - 0.0001537 * T * T) * kDeg;
  const double e = 0.016708634 - 0.000042037 * T - 0.0000001267 * T * T;
  const double C = (1.914602 - 0.004817 * T - 0.000014 * T * T) * std::sin(M) +
                   (0.019993 - 0.000101 * T) * std::sin(2 * M) + 0.000289 * std::sin(3 * M);
  const double nu = M + C * kDeg;
  return 1.000001018 * (1 - e * e) / (1 + e * std::cos(nu));
}

// Nutation in longitude, arcseconds, from its four largest terms (good to 0.5").
double nutationInLongitude(double T) {
  const double omega = (125.04452 - 1934.136261 * T) * kDeg;
  const double sunMean = (280.4665 + 36000.7698 * T) * kDeg;
  const double moonMean = (218.3165 + 481267.8813 * T) * kDeg;
  return -17.20 * std::sin(omega) - 1.32 * std::sin(2 * sunMean) - 0.23 * std::sin(2 * moonMean) +
         0.21 * std::sin(2 * omega);
}

double reduceDegrees(double d) {
  d = std::fmod(d, 360.0);
  return d < 0 ? d + 360.0 : d;
}

}  // namespace

double julianDay(int year, int month, double day) {
  if (month <= 2) {
    --year;
    month += 12;
  }
  const int a = static_cast<int>(std::floor(year / 100.0));
  const int b = 2 - a + a / 4;
  return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

// Espenak and Meeus's polynomials: fitted to the observed values up to 2005, then a
// prediction that joins the long-term parabola −20 + 32·u² (u centuries from 1820), which
// is taken alone after 2150.
double deltaTSeconds(double y) {
  if (y < 1941) {  // 1920..1941, enough for the years the holidays need and a margin
    const double t = y - 1920;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
  }
  if (y < 1961) {
    const double t = y - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
  }
  if (y < 1986) {
    const double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
  }
  if (y < 2005) {
    const double t = y - 2000;
    return 63.86 +
           t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  const double u = (y - 1820) / 100;
  if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
  return -20 + 32 * u * u;
}

double sunApparentLongitude(double jde) {
  const double tau = (jde - kJ2000) / 365250.0;
  const double T = tau * 10;
  // Geocentric longitude of the Sun: the Earth's heliocentric longitude turned half round.
  double lambda = earthLongitude(tau) / kDeg + 180.0;
  const double fk5 = -0.09033;                          // VSOP frame to FK5, arcseconds
  const double aberration = -20.4898 / sunDistance(T);  // arcseconds
  lambda += (fk5 + nutationInLongitude(T) + aberration) / 3600.0;
  return reduceDegrees(lambda);
}

double solarLongitudeInstant(int year, double longitude) {
  // Start near the mean instant: the March equinox is about day 79.5 of the year and the
  // Sun moves about 360° in 365.2422 days.
  double jde = julianDay(year, 1, 1) + 79.5 + longitude / 360.0 * 365.2422;
  for (int i = 0; i < 50; ++i) {
    const double step = 58.0 * std::sin((longitude - sunApparentLongitude(jde)) * kDeg);
    jde += step;
    if (std::fabs(step) < 1e-8) break;  // under a millisecond
  }
  return jde;
}

CivilInstant civilInstant(double jdUt, double utcOffsetHours) {
  using namespace std::chrono;
  const double local = jdUt + utcOffsetHours / 24.0 - 2440587.5;  // days from 1970-01-01 0h
  const double whole = std::floor(local);
  const year_month_day ymd{sys_days{days{static_cast<long>(whole)}}};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())), (local - whole) * 24.0};
}

CivilInstant solarLongitudeInJst(int year, double longitude) {
  const double jde = solarLongitudeInstant(year, longitude);
  const double decimalYear = year + (jde - julianDay(year, 1, 1)) / 365.2425;
  return civilInstant(jde - deltaTSeconds(decimalYear) / 86400.0, 9.0);
}

}  // namespace cc
