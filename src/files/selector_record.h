// The background/paste selector (TMP\F_BAPA_VAL.TXT) and the caption it gives Command5.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/studio.h"

namespace cc {

// IB 1 reads IV (1 when the file is missing or empty, written so), IB 2 writes it.
void F_BAPA_VAL(Studio& studio, std::int16_t ib, std::int16_t& iv);
// Sets the caption of Command5 from IV; other values leave it unchanged.
void F_BAPA(Studio& studio, std::int16_t iv);

}  // namespace cc
