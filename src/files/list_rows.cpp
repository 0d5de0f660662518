#include "files/list_rows.h"

namespace cc {

void F_LIST(Studio&, std::int16_t, std::int16_t, std::int16_t& ichi) {
  // Rows are not stored yet: every list keeps its first row.
  ichi = 0;
}

}  // namespace cc
