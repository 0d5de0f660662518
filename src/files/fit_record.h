// How the background fits the outputs: TMP\FIT_VAL.TXT holds, on one line, the fit (0
// stretch, 1 fill, 2 whole) and the focus of fill in thousandths of the picture's width and
// height. Without the record (or with a value out of its range) the picture is stretched
// over every output, as it always was.
#pragma once

#include <QStringList>

#include "platform/photo_fit.h"
#include "platform/studio.h"

namespace cc {

// Reads the record: a missing or unreadable record, or a value that is not a number or lies
// outside its range, reads as the default of that field (stretch, 500, 500); nothing is
// written.
PhotoFit readPhotoFit(Studio& studio);
void writePhotoFit(Studio& studio, const PhotoFit& fit);

// The entries of the panel's "写真の合わせ方", in the order of the fit's numbers.
QStringList fitChoiceLabels();

}  // namespace cc
