// Names for the operation numbers that the record, snapshot and panel procedures take as
// their first argument. The numbers are the procedures' own; the names only say them.
#pragma once

#include <cstdint>

namespace cc {

// Record procedures (settingsRecord, textRecord, backgroundPathRecord, ...).
inline constexpr std::int16_t kRead = 1;
inline constexpr std::int16_t kWrite = 2;
inline constexpr std::int16_t kAdvance = 3;  // the save counter: read, add one, write

// Snapshots (canvasSnapshot, backgroundSnapshot).
inline constexpr std::int16_t kRestore = 1;
inline constexpr std::int16_t kSave = 2;
inline constexpr std::int16_t kDelete = 3;
inline constexpr std::int16_t kRestoreAndDelete = 4;

// The panel (layOutPanel).
inline constexpr std::int16_t kHidePanel = 0;
inline constexpr std::int16_t kShowPanel = 10;

// The list-row record (listRowsRecord).
inline constexpr std::int16_t kResetRows = 0;

// The colour chooser (colourChooser).
inline constexpr std::int16_t kDrawChooser = 0;
inline constexpr std::int16_t kPickChooser = 1;

// The picture information panel (drawPictureInfo) and the selector (selectorRecord's IV).
inline constexpr std::int16_t kBackgroundPicture = 1;
inline constexpr std::int16_t kPastePicture = 2;

}  // namespace cc
