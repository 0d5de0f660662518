// The selected rows of the year, month and frame-width lists (TMP\F_LIST.TXT).
#pragma once

#include <cstdint>

#include "platform/studio.h"

namespace cc {

// IB 0 resets, 1 reads the row of list IBAN, 2 stores it; others do nothing. (Restoring the
// three lists' selection, the procedure's 1000, is the start-up's: restoreListRows.)
void listRowsRecord(Studio& studio, std::int16_t op, std::int16_t listNumber,
                    std::int16_t& rowIndex);

}  // namespace cc
