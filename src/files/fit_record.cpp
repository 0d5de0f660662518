/*
 * Reads and writes the photo-fit record, and supplies the panel's labels indexed by the fit
 * number.
 */
#include "files/fit_record.h"

#include "files/record_io.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\FIT_VAL.TXT");
}

PhotoFit readPhotoFit(Studio& studio) {
  PhotoFit fit;
  RecordReader r;
  if (!recordPresent(studio, kFile) || !r.open(studio, kFile)) return fit;
  // The mode goes through a plain integer bounded to 0..2 before the cast, so FitMode is given one
  // of its listed numbers.
  std::int16_t mode = 0;
  r.update(mode, 0, 2);
  fit.mode = static_cast<FitMode>(mode);
  r.update(fit.focusX, 0, kFocusMost);
  r.update(fit.focusY, 0, kFocusMost);
  return fit;
}

void writePhotoFit(Studio& studio, const PhotoFit& fit) {
  RecordWriter()
      .number(static_cast<std::int16_t>(fit.mode))
      .number(fit.focusX)
      .number(fit.focusY)
      .line()
      .commit(studio, kFile);
}

// The order must follow the fit numbers: index 0 is stretch, 1 is fill and 2 is whole.
QStringList fitChoiceLabels() {
  return {QStringLiteral("引き伸ばす（標準）"), QStringLiteral("切り抜いて全面に"),
          QStringLiteral("全体を入れる")};
}

}  // namespace cc
