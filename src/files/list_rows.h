// The selected rows of the year, month and frame-width lists (TMP\F_LIST.TXT).
#pragma once

#include <array>
#include <cstdint>

#include "platform/studio.h"

namespace cc {

// The panel's three lists, by the number the panel knows them by.
enum class PanelList : std::int16_t { Year = 1, Month = 2, FrameWidth = 3 };
inline constexpr PanelList kPanelLists[] = {PanelList::Year, PanelList::Month,
                                            PanelList::FrameWidth};

// The selected row of each list, year first.
using ListRows = std::array<std::int16_t, 3>;

// The stored row of one list: 0 when the record is missing or empty (written as three zeros);
// a record that holds too few numbers, or one that is not a number, before the list's own is
// deleted and written again as three zeros, and the row is 0.
std::int16_t readListRow(Studio& studio, PanelList list);
// Stores the row of one list, the other two as they read.
void writeListRow(Studio& studio, PanelList list, std::int16_t row);
// The three lists' rows, each read as readListRow reads it, year first.
ListRows readListRows(Studio& studio);
void writeListRows(Studio& studio, const ListRows& rows);
// Writes the record as three zeros.
void resetListRows(Studio& studio);

}  // namespace cc
