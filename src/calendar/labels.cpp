#include "calendar/labels.h"

namespace cc {
namespace {

// Month names of styles 2, 3 and 4, January first.
const char16_t* const kMonthNames[3][12] = {
    {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August", u"September",
     u"October", u"November", u"December"},
    {u"むつき", u"きさらぎ", u"やよい", u"うづき", u"さつき", u"みなづき", u"ふづき", u"はづき",
     u"ながづき", u"かみなづき", u"しもつき", u"しわす"},
    {u"睦月", u"如月", u"弥生", u"卯月", u"皐月", u"水無月", u"文月", u"葉月", u"長月", u"神無月",
     u"霜月", u"師走"},
};

struct Era {
  const char16_t* name;
  int year, month, day;  // its first day
};
// From the adoption of the solar calendar, which is where era years are drawn from.
constexpr Era kEras[] = {
    {u"明治", 1868, 1, 1},  // its year 6 is 1873, the first year drawn in it
    {u"大正", 1912, 7, 30}, {u"昭和", 1926, 12, 25}, {u"平成", 1989, 1, 8}, {u"令和", 2019, 5, 1},
};

// "令和9年", or "令和元年" for the first year.
QString eraYear(const Era& era, int year) {
  const int n = year - era.year + 1;
  return QString::fromUtf16(era.name) + (n == 1 ? QStringLiteral("元") : QString::number(n)) +
         QStringLiteral("年");
}

}  // namespace

QString eraYearLabel(int year, int month) {
  if (year < 1873) return QString();
  // The era in force on the month's first day, and one that begins later in the month.
  const Era* current = &kEras[0];
  const Era* starting = nullptr;
  for (const Era& era : kEras) {
    if (era.year < year || (era.year == year && era.month < month) ||
        (era.year == year && era.month == month && era.day == 1))
      current = &era;
    else if (era.year == year && era.month == month)
      starting = &era;
  }
  QString label = eraYear(*current, year);
  if (starting) label += QStringLiteral("・") + eraYear(*starting, year);
  return label;
}

QString monthLabelText(std::int16_t month, std::int16_t style) {
  if (style == 1) return QString::number(month) + QStringLiteral("月");
  if (style >= 2 && style <= 4 && month >= 1 && month <= 12) {
    return QString::fromUtf16(kMonthNames[style - 2][month - 1]);
  }
  return QString();
}

}  // namespace cc
