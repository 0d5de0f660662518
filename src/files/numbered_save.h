// Saving the canvas as the next numbered picture BMP\Z00001.BMP ... BMP\Z32000.BMP, with
// the running number kept in TMP\BMPSAVEAUTO_VAL.TXT.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/studio.h"

namespace cc {

// IB 1 reads the number (1 when the record is missing, empty or unreadable, written so),
// 2 writes it, 3 reads, adds one (32000 wraps to 1) and writes. Any other IB ends the
// program with a fatal message naming the procedure and the number.
void BMPSAVEAUTO_VAL(Studio& studio, std::int16_t ib, std::int16_t& number);

// "BMP\Z" + the number in five digits + ".BMP" for 1..9999; larger numbers as they are.
QString numberedPictureName(int number);

// Advances the counter, saves the whole canvas under the new name and tells the user the
// name, or that saving under it failed (the number is used up either way).
void BMPSAVEAUTO(Studio& studio);

}  // namespace cc
