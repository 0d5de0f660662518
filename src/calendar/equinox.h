// The Sun's apparent longitude and the instants of the equinoxes, computed from the
// truncated VSOP87 theory of the Earth with nutation, aberration and the FK5 correction,
// and a model of ΔT (TT − UT). Good to about a minute over 1800..2300; beyond the present
// the error is dominated by the unknown future ΔT (a few minutes by 2200).
#pragma once

namespace cc {

// Julian day of 0h of a Gregorian date (the day starts at JD n.5).
double julianDay(int year, int month, double day);

// TT − UT in seconds at a decimal year (2025.5 is mid-2025).
double deltaTSeconds(double decimalYear);

// Apparent geocentric ecliptic longitude of the Sun, degrees in [0, 360), of the equinox of
// date, at the Julian ephemeris day jde (Terrestrial Time).
double sunApparentLongitude(double jde);

// The Julian ephemeris day (TT) in the given year at which the Sun's apparent longitude
// reaches the given value: 0 the March equinox, 90 the June solstice, 180 the September
// equinox, 270 the December solstice.
double solarLongitudeInstant(int year, double longitude);

struct CivilInstant {
  int year, month, day;
  double hours;  // time of day, 0 <= hours < 24
};

// A Julian day (UT) as a date and time in the zone utcOffsetHours east of Greenwich.
CivilInstant civilInstant(double jdUt, double utcOffsetHours);

// The date in Japan Standard Time (UTC+9) on which the Sun reaches the longitude in the
// given year, with the time of day.
CivilInstant solarLongitudeInJst(int year, double longitude);

}  // namespace cc
