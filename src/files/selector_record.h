// The background/paste selector (TMP\F_BAPA_VAL.TXT) and the caption it gives SelectorButton.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/studio.h"

namespace cc {

// IB 1 reads IV (1 when the file is missing or empty, written so), IB 2 writes it.
void selectorRecord(Studio& studio, std::int16_t op, std::int16_t& kind);
// Sets the caption of SelectorButton from IV; other values leave it unchanged.
void setSelectorCaption(Studio& studio, std::int16_t kind);

}  // namespace cc
