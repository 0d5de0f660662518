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

}  // namespace

QString MONTH_LABEL(std::int16_t IM, std::int16_t ISTYLE) {
  if (ISTYLE == 1) return QString::number(IM) + QStringLiteral("月");
  if (ISTYLE >= 2 && ISTYLE <= 4 && IM >= 1 && IM <= 12) {
    return QString::fromUtf16(kMonthNames[ISTYLE - 2][IM - 1]);
  }
  return QString();
}

}  // namespace cc
