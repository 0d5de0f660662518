/*
 * Reads HEIF pictures through libheif. open checks grid sizes in the raw boxes, then has libheif
 * read the file and takes its primary picture. readHeifHeader reports the primary's size, its
 * alpha and its largest thumbnail. decodeHeif turns the primary, or a large enough thumbnail, into
 * an sRGB QImage. Every libheif object is held by a unique_ptr with its matching release function,
 * so each early return frees what was taken.
 */
#include "platform/heif_reader.h"

#include <libheif/heif.h>

#include <QColorSpace>
#include <memory>
#include <vector>

#include "platform/bmp_file.h"
#include "platform/heif_grid.h"

namespace cc {
namespace {

// libheif loads its decoders once per process; the matching deinit is left to the exit.
void initOnce() {
  // A function-local static initialiser runs once, even with concurrent first callers, as C++
  // guarantees.
  static const bool done = [] {
    heif_init(nullptr);
    return true;
  }();
  (void)done;
}

struct ContextFree {
  void operator()(heif_context* c) const { heif_context_free(c); }
};
struct HandleFree {
  void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct ImageFree {
  void operator()(heif_image* i) const { heif_image_release(i); }
};
using Context = std::unique_ptr<heif_context, ContextFree>;
using Handle = std::unique_ptr<heif_image_handle, HandleFree>;
using Image = std::unique_ptr<heif_image, ImageFree>;

// The file read (its boxes, not its pixels) and its primary picture; null when libheif
// refuses it or a grid in it claims more than the program takes. The context refuses sides
// beyond the program's limit before it allocates.
struct Opened {
  // Declared before primary, so it is destroyed after it: members go in reverse order.
  Context context;
  Handle primary;
};
Opened open(const QByteArray& bytes) {
  initOnce();
  Opened o;
  // A grid's whole size is checked here: libheif would allocate it before decoding.
  if (bytes.size() < 12 || !heifGridsWithinLimits(bytes)) return o;
  o.context.reset(heif_context_alloc());
  if (!o.context) return o;
  heif_context_set_maximum_image_size_limit(o.context.get(), kMaxPictureSide);
  // The context reads from bytes without copying them, so bytes must outlive the returned Opened;
  // both callers keep it only within their own call.
  if (heif_context_read_from_memory_without_copy(o.context.get(), bytes.constData(),
                                                 static_cast<size_t>(bytes.size()), nullptr)
          .code != heif_error_Ok)
    return o;
  heif_image_handle* h = nullptr;
  // On failure o keeps its context but has a null primary, which is what callers test.
  if (heif_context_get_primary_image_handle(o.context.get(), &h).code != heif_error_Ok) return o;
  o.primary.reset(h);
  return o;
}

// Zero or negative sides fail too; the product is widened to 64 bits before multiplying, so two
// large sides cannot wrap.
bool withinLimits(int w, int h) {
  return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide &&
         qint64(w) * h <= kMaxWholePicturePixels;
}

// The colour space the file names: an ICC profile, or the primaries of its colour
// description when they are Display P3's. Invalid for sRGB and anything unnamed.
QColorSpace colourSpaceOf(const heif_image_handle* handle) {
  switch (heif_image_handle_get_color_profile_type(handle)) {
    case heif_color_profile_type_prof:
    case heif_color_profile_type_rICC: {
      const size_t size = heif_image_handle_get_raw_color_profile_size(handle);
      // A profile that is empty or above 16 MiB is ignored, which leaves the pixels unconverted.
      if (size == 0 || size > (16u << 20)) return {};
      QByteArray icc(static_cast<qsizetype>(size), Qt::Uninitialized);
      if (heif_image_handle_get_raw_color_profile(handle, icc.data()).code != heif_error_Ok)
        return {};
      return QColorSpace::fromIccProfile(icc);
    }
    case heif_color_profile_type_nclx: {
      heif_color_profile_nclx* nclx = nullptr;
      if (heif_image_handle_get_nclx_color_profile(handle, &nclx).code != heif_error_Ok) return {};
      // Only the primaries are compared; the transfer curve of the result is taken as sRGB's.
      const bool p3 = nclx->color_primaries == heif_color_primaries_SMPTE_EG_432_1;
      // Freed before either return, since the nclx struct is handed to the caller.
      heif_nclx_color_profile_free(nclx);
      if (p3)
        return QColorSpace(QColorSpace::Primaries::DciP3D65, QColorSpace::TransferFunction::SRgb);
      return {};
    }
    default:
      return {};
  }
}

// The decoded handle's pixels as a QImage of ours, converted to sRGB when it names
// another colour space.
QImage toImage(const heif_image_handle* handle, const QColorSpace& space) {
  const bool alpha = heif_image_handle_has_alpha_channel(handle);
  std::unique_ptr<heif_decoding_options, decltype(&heif_decoding_options_free)> options(
      heif_decoding_options_alloc(), &heif_decoding_options_free);
  if (!options) return {};
  // Samples deeper than 8 bits are reduced to one byte each, which the copy loop below assumes.
  options->convert_hdr_to_8bit = 1;
  heif_image* raw = nullptr;
  // RGBA is asked for only when the handle has alpha, giving 4 or 3 bytes per pixel.
  if (heif_decode_image(handle, &raw, heif_colorspace_RGB,
                        alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                        options.get())
          .code != heif_error_Ok)
    return {};
  // Owned at once, so the decoded image is released on every return below.
  const Image decoded(raw);
  const int w = heif_image_get_width(raw, heif_channel_interleaved);
  const int h = heif_image_get_height(raw, heif_channel_interleaved);
  int stride = 0;
  const uint8_t* pixels = heif_image_get_plane_readonly(raw, heif_channel_interleaved, &stride);
  // The decoded size is checked again. The stride check keeps every row read inside the plane: at
  // width 100 without alpha, a row needs 300 bytes.
  if (pixels == nullptr || !withinLimits(w, h) || stride < w * (alpha ? 4 : 3)) return {};
  QImage image(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull()) return {};
  for (int y = 0; y < h; ++y) {
    // Widened before multiplying, so row offsets in tall pictures do not overflow int.
    const uint8_t* from = pixels + static_cast<qsizetype>(y) * stride;
    QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    if (alpha)
      for (int x = 0; x < w; ++x, from += 4) to[x] = qRgba(from[0], from[1], from[2], from[3]);
    else
      for (int x = 0; x < w; ++x, from += 3) to[x] = qRgb(from[0], from[1], from[2]);
  }
  // An invalid space means the pixels are taken as sRGB already.
  if (space.isValid() && space != QColorSpace(QColorSpace::SRgb)) {
    image.setColorSpace(space);
    image.convertToColorSpace(QColorSpace::SRgb);
  }
  // Alpha pictures end premultiplied; opaque ones stay RGB32 with alpha 0xFF from qRgb.
  return alpha ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
}

}  // namespace

// Nothing is decoded: size and alpha come from the primary handle, and thumbnail keeps the largest
// thumbnail by area.
HeifHeader readHeifHeader(const QByteArray& bytes) {
  const Opened o = open(bytes);
  if (!o.primary) return {};
  HeifHeader header{QSize(heif_image_handle_get_width(o.primary.get()),
                          heif_image_handle_get_height(o.primary.get())),
                    heif_image_handle_has_alpha_channel(o.primary.get()) != 0, QSize()};
  const int count = heif_image_handle_get_number_of_thumbnails(o.primary.get());
  // max(0, count) keeps a negative count from turning into a huge size_t.
  std::vector<heif_item_id> ids(static_cast<std::size_t>(std::max(0, count)));
  if (count > 0) heif_image_handle_get_list_of_thumbnail_IDs(o.primary.get(), ids.data(), count);
  for (const heif_item_id id : ids) {
    heif_image_handle* t = nullptr;
    // A thumbnail that fails to open is skipped rather than failing the header.
    if (heif_image_handle_get_thumbnail(o.primary.get(), id, &t).code != heif_error_Ok) continue;
    const Handle thumb(t);
    const QSize size(heif_image_handle_get_width(t), heif_image_handle_get_height(t));
    // The starting QSize() is -1 × -1, an area of 1, so the first thumbnail larger than that
    // replaces it; with none, thumbnail stays invalid.
    if (qint64(size.width()) * size.height() >
        qint64(header.thumbnail.width()) * header.thumbnail.height())
      header.thumbnail = size;
  }
  return header;
}

QImage decodeHeif(const QByteArray& bytes, QSize atLeast) {
  const Opened o = open(bytes);
  if (!o.primary) return {};
  const heif_image_handle* primary = o.primary.get();
  // The header's sides are checked before decoding, so an oversized picture is refused without
  // allocating.
  if (!withinLimits(heif_image_handle_get_width(primary), heif_image_handle_get_height(primary)))
    return {};
  // Read from the primary and used for a thumbnail too, since no thumbnail's own profile is read.
  const QColorSpace space = colourSpaceOf(primary);
  // An invalid atLeast skips thumbnails and decodes the full picture.
  if (atLeast.isValid()) {
    // A phone's photo carries a small copy of itself: enough for a thumbnail.
    const int count = heif_image_handle_get_number_of_thumbnails(primary);
    std::vector<heif_item_id> ids(static_cast<std::size_t>(std::max(0, count)));
    if (count > 0) heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
    for (const heif_item_id id : ids) {
      heif_image_handle* t = nullptr;
      if (heif_image_handle_get_thumbnail(primary, id, &t).code != heif_error_Ok) continue;
      const Handle thumb(t);
      // A thumbnail must be at least as wide and as tall as asked: a 320×240 one is skipped for
      // 256×256 because its height falls short.
      if (heif_image_handle_get_width(t) < atLeast.width() ||
          heif_image_handle_get_height(t) < atLeast.height())
        continue;
      // The first fitting thumbnail that decodes is returned, in libheif's list order rather than
      // by size; one that fails to decode lets the loop try the next.
      if (QImage image = toImage(t, space); !image.isNull()) return image;
    }
  }
  // Reached when no thumbnail was wanted, or none fits or decodes.
  return toImage(primary, space);
}

}  // namespace cc
