// The words of a calendar besides its numbers: the month label in its four styles and the
// weekday names of the text header.
#pragma once

#include <QString>
#include <cstdint>

namespace cc {

// The weekday names of the text header, Sunday first; the header takes them off field by
// field, one per column.
inline const QString kWeekdayNames = QStringLiteral("日,月,火,水,木,金,土");

// The label of a month in a style: 1 the number followed by "月" (any month), 2 English,
// 3 old name in kana, 4 old name in kanji (months 1..12). Any other style, or a month
// outside 1..12 in styles 2..4, gives no label: the empty text.
QString monthLabelText(std::int16_t month, std::int16_t style);

// The year of a month in the Japanese era: "令和9年", "元年" for an era's
// first year, and both eras, the old one first, for a month in which an era begins after
// its first day ("昭和64年・平成元年"). Eras counted from the solar calendar's first day
// (1873-01-01): 明治, 大正 (1912-07-30), 昭和 (1926-12-25), 平成 (1989-01-08), 令和
// (2019-05-01). Empty before 1873, where the Western year stands.
QString eraYearLabel(int year, int month);

}  // namespace cc
