// Click handlers of the panel's check boxes, option groups and lists: each reads the
// settings record, changes its one field, writes the record back and redraws the preview.
#pragma once

#include "platform/studio.h"

namespace cc {

void onCheckClick(Studio& studio, int n);  // SundayCheck..Check10 (8..10: onConventionClick)
// MondayFirstCheck..Check10 keep the calendar conventions of TMP\CALE_EX_VAL.TXT: Monday first,
// Saturdays in blue (a colour of the record's own stays while the check is on), the era.
void onConventionClick(Studio& studio, int n);
void onOptionClick(Studio& studio, int group);  // Option1..Option5
void onListClick(Studio& studio, int list);     // YearList..List3
// OutputSizeChooser: the size chosen is stored in TMP\OUTPUT_VAL.TXT at once.
void onOutputSizeChoice(Studio& studio);

// The option buttons of each group, as (first index, last index).
std::pair<int, int> optionRange(int group);

}  // namespace cc
