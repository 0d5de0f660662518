// What a photo may make its reader do, checked before the reader gets it: a PNG's text
// chunks are left out (libpng would inflate each to megabytes and Qt copy it twice).
#pragma once

#include <QByteArray>
#include <QIODevice>

namespace cc {

// The PNG without its text chunks (tEXt, zTXt, iTXt), every other chunk as it is; the
// bytes themselves (no copy) when it has none. Where the chunk list cannot be walked the
// rest is kept, for the reader to refuse.
QByteArray pngWithoutText(const QByteArray& png);

// The PNG's head as the reader needs it for the header, read from the device: its signature
// and critical chunks up to the first data chunk's length and type (a few hundred bytes).
QByteArray pngHeadWithoutText(QIODevice& device);

}  // namespace cc
