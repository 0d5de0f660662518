// A HEIF picture may be a grid of tiles whose whole size stands only in the grid's own
// description, not in the size box libheif reports, and libheif allocates that whole size
// before it decodes a tile. This reads the descriptions from the file's boxes (nothing is
// decoded) so a grid beyond the program's limits is refused first.
#pragma once

#include <QByteArray>

namespace cc {

// True when the file holds no grid, or every grid's whole size is within the program's
// limits. False for a grid claiming more, and for one whose description cannot be found or
// read (a well-formed file always has it).
bool heifGridsWithinLimits(const QByteArray& bytes);

}  // namespace cc
