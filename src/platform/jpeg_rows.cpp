#include "platform/jpeg_rows.h"

#include <jpeglib.h>

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/area_shrink.h"
#include "platform/photo_limits.h"
#include "platform/picture_reader.h"

namespace cc {
namespace {

struct Errors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void stop(j_common_ptr info) {
  std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
}

// Warnings (data that decodes with a fault) go nowhere, as they do not stop the decoding.
void quiet(j_common_ptr) {}

bool carriesProfile(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr m = info.marker_list; m != nullptr; m = m->next)
    if (m->marker == JPEG_APP0 + 2 && m->data_length >= 12 &&
        std::memcmp(m->data, "ICC_PROFILE", 12) == 0)
      return true;
  return false;
}

// The decoding itself, with nothing in this frame that a long jump past it would leave
// undone: false when libjpeg stops or the JPEG is not one taken here.
bool decodeInto(const QByteArray& bytes, int eighths, QSize reduced, AreaShrinker& shrinker,
                std::vector<JSAMPLE>& rows) {
  jpeg_decompress_struct info;
  Errors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = stop;
  errors.manager.output_message = quiet;
  jpeg_create_decompress(&info);
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
  bool taken = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK &&
               info.jpeg_color_space == JCS_YCbCr && info.num_components == 3 &&
               !carriesProfile(info);
  if (taken) {
    // libjpeg's defaults are what Qt's reader sets for its quality: the accurate DCT and
    // smooth chroma upsampling.
    info.out_color_space = JCS_EXT_BGRX;
    info.scale_num = static_cast<unsigned int>(eighths);
    info.scale_denom = 8;
    jpeg_calc_output_dimensions(&info);
    taken = int(info.output_width) == reduced.width() &&
            int(info.output_height) == reduced.height() && info.output_components == 4;
  }
  if (!taken) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_start_decompress(&info);
  const int stride = 4 * reduced.width();
  const int many = std::max(1, info.rec_outbuf_height);
  rows.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(many));
  JSAMPROW pointers[16];
  for (int r = 0; r < std::min(many, 16); ++r) pointers[r] = rows.data() + r * stride;
  while (info.output_scanline < info.output_height) {
    const JDIMENSION got = jpeg_read_scanlines(&info, pointers, std::min(many, 16));
    for (JDIMENSION r = 0; r < got; ++r) shrinker.addRow(pointers[r], 4);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// The stored size of a JPEG whose EXIF neither turns nor mirrors it, within the picture
// limits. What decodePhoto refuses before decoding is refused here too: more scans than the
// size allows, no end marker after the first scan.
std::optional<QSize> uprightJpegSize(const QByteArray& bytes) {
  if (pictureKindOf(bytes.left(16)) != PictureKind::Jpeg || !jpegScansWithinLimits(bytes))
    return std::nullopt;
  const qsizetype scan = bytes.indexOf("\xFF\xDA");
  if (scan < 0 || bytes.lastIndexOf("\xFF\xD9") < scan) return std::nullopt;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "jpeg");
  reader.setAutoTransform(false);
  const QSize stored = reader.size();
  if (!withinPictureLimits(stored) ||
      reader.transformation() != QImageIOHandler::TransformationNone)
    return std::nullopt;
  return stored;
}

// The header of a JPEG a PDF takes as it is (see plainJpeg), with nothing in this frame that
// a long jump past it would leave undone.
std::optional<PlainJpeg> readPlainHeader(const QByteArray& bytes, QSize stored) {
  jpeg_decompress_struct info;
  Errors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = stop;
  errors.manager.output_message = quiet;
  jpeg_create_decompress(&info);
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
  std::optional<PlainJpeg> plain;
  if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && info.data_precision == 8 &&
      !carriesProfile(info) && int(info.image_width) == stored.width() &&
      int(info.image_height) == stored.height()) {
    if (info.jpeg_color_space == JCS_YCbCr && info.num_components == 3)
      plain = PlainJpeg{stored, 3};
    else if (info.jpeg_color_space == JCS_GRAYSCALE && info.num_components == 1)
      plain = PlainJpeg{stored, 1};
  }
  jpeg_destroy_decompress(&info);
  return plain;
}

}  // namespace

QSize jpegReducedSize(QSize stored, QSize atLeast) {
  for (int eighths = 1; eighths < 8; ++eighths) {
    // Qt's reader picks the eighths from the size asked and scales libjpeg's output (whose
    // sides round up) to exactly that size: asking for the rounded-down size keeps it at
    // these eighths.
    const QSize out(stored.width() * eighths / 8, stored.height() * eighths / 8);
    if (out.width() >= std::max(1, atLeast.width()) &&
        out.height() >= std::max(1, atLeast.height()))
      return out;
  }
  return {};
}

std::optional<QImage> shrinkJpegRows(const QByteArray& bytes, QSize size) {
  if (size.isEmpty()) return std::nullopt;
  const std::optional<QSize> upright = uprightJpegSize(bytes);
  if (!upright) return std::nullopt;
  const QSize stored = *upright;
  const QSize reduced = jpegReducedSize(stored, size);
  if (!reduced.isValid() || reduced == size) return std::nullopt;
  // The eighths Qt's reader decodes at for that size; another would give other pixels.
  const double f = std::min(double(stored.width()) / reduced.width(),
                            double(stored.height()) / reduced.height());
  const int eighths = std::clamp(static_cast<int>(std::ceil(8 / f)), 1, 8);
  AreaShrinker shrinker(reduced, size);
  std::vector<JSAMPLE> rows;
  if (!decodeInto(bytes, eighths, reduced, shrinker, rows)) return std::nullopt;
  return shrinker.result();
}

std::optional<PlainJpeg> plainJpeg(const QByteArray& bytes) {
  const std::optional<QSize> stored = uprightJpegSize(bytes);
  return stored ? readPlainHeader(bytes, *stored) : std::nullopt;
}

}  // namespace cc
