// The words of a calendar besides its numbers: the month label in its four styles and the
// weekday names of the text header.
#pragma once

#include <QString>
#include <cstdint>

namespace cc {

// The weekday names of the text header, Sunday first; the header takes them off field by
// field, one per column.
inline const QString kWeekdayNames = QStringLiteral("日,月,火,水,木,金,土");

// Label of month IM in style ISTYLE: 1 the number followed by "月" (any month), 2 English,
// 3 old name in kana, 4 old name in kanji (months 1..12). Any other style, or a month
// outside 1..12 in styles 2..4, gives no label: the empty text.
QString MONTH_LABEL(std::int16_t IM, std::int16_t ISTYLE);

}  // namespace cc
