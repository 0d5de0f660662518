// Click handlers of the panel's check boxes, option groups and lists: each reads the
// settings record, changes its one field, writes the record back and redraws the preview.
#pragma once

#include "platform/studio.h"

namespace cc {

void CHECK_CLICK(Studio& studio, int n);  // Check1..Check10 (8..10: LOOK_CLICK)
// Check8..Check10 keep the calendar conventions of TMP\CALE_EX_VAL.TXT: Monday first,
// Saturdays in blue (a colour of the record's own stays while the check is on), the era.
void LOOK_CLICK(Studio& studio, int n);
void OPTION_CLICK(Studio& studio, int group);  // Option1..Option5
void LIST_CLICK(Studio& studio, int list);     // List1..List3
// Combo1: the size chosen is stored in TMP\OUTPUT_VAL.TXT at once.
void SIZE_CLICK(Studio& studio);

// The option buttons of each group, as (first index, last index).
std::pair<int, int> optionRange(int group);

}  // namespace cc
