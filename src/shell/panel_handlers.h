// Click handlers of the panel's check boxes, option groups and lists: each reads the
// settings record, changes its one field, writes the record back and redraws the preview.
#pragma once

#include "platform/studio.h"

namespace cc {

void CHECK_CLICK(Studio& studio, int n);       // Check1..Check7
void OPTION_CLICK(Studio& studio, int group);  // Option1..Option5
void LIST_CLICK(Studio& studio, int list);     // List1..List3

// The option buttons of each group, as (first index, last index).
std::pair<int, int> optionRange(int group);

}  // namespace cc
