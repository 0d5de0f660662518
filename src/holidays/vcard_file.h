// Address books (vCard 2.1, 3 and 4): the birthdays of their cards.
#pragma once

#include <QByteArray>

#include "holidays/calendar_file.h"

namespace cc {

// True when the bytes start (after a byte order mark and blanks) with BEGIN:VCARD.
bool looksLikeVCard(const QByteArray& bytes);

// A yearly event for every card with a BDAY: titled with its FN (else the parts of its N),
// counted from the birth year when the card gives one (1800 or later). BDAY may be
// YYYY-MM-DD, YYYYMMDD or --MM-DD (no year), with a time after it or not; a card whose
// BDAY is none of these is counted in `skipped`. Folded lines are unfolded; quoted-printable
// values (vCard 2.1) are decoded; every other property is passed over. A file cut short
// gives the cards read to its end.
CalendarEvents readVCardBirthdays(const QByteArray& bytes);

}  // namespace cc
