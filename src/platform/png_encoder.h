// PNG for large outputs (calcanvas-render and the large pictures of the window's saves): every row
// filtered by its left neighbour (the "sub" filter) and the whole picture deflated at libdeflate's
// fastest level in one call. At 3840x2160 this is several times faster than a zlib stream at its
// fastest level, for files of about the same size; the pictures decode to the same pixels.
#pragma once

#include <QByteArray>
#include <QImage>

namespace cc {

// The picture (RGB32) as a 24-bit PNG, with its resolution when dpi is not 0. `out` is
// reused; false when the picture is empty or the compressor cannot be made.
bool encodePngFast(const QImage& picture, int dpi, QByteArray& out);

}  // namespace cc
