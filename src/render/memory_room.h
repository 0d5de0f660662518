// Room in the address space for a step that allocates inside Qt: an allocation that fails
// there ends the program (Qt throws through code that cannot pass it on), so a step that
// needs much memory asks for the room first and fails with a message when there is none.
#pragma once

#include <QtGlobal>

namespace cc {

// What a month's drawing and the writing of its file or page need beside the pictures
// themselves (fonts, rows being converted, buffers).
inline constexpr qint64 kDrawingRoom = qint64(64) << 20;

// True when `bytes` of address space can be had now: reserved and given back at once,
// no page of it touched.
bool memoryToSpare(qint64 bytes);

}  // namespace cc
