// The output size of the saves: TMP\OUTPUT_VAL.TXT holds, on one line, the width and the
// height of the large picture every save writes beside its numbered BMP. Without the record
// (or with a value out of its range) it is 1024x768: the BMP only, as it always was.
#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/studio.h"

namespace cc {

// The sides a large picture may have, in pixels (those of calcanvas-render --size).
inline constexpr int kSmallestOutputSide = 16;
inline constexpr int kLargestOutputSide = 16384;

// The canvas's own size: the setting that saves the BMP only.
inline constexpr QSize kStandardOutput(1024, 768);

// Reads the record: a missing, empty or unreadable record, a value that is not a number or a
// side outside 16..16384 reads as 1024x768 (nothing is written).
QSize readOutputSize(Studio& studio);
void writeOutputSize(Studio& studio, QSize size);

// Whether a save writes a large picture beside its BMP at that setting.
inline bool writesLargePicture(QSize setting) {
  return setting != kStandardOutput;
}

// One entry of the panel's "出力サイズ".
struct OutputChoice {
  QString label;
  QSize size;
};

// The entries the panel offers: 1024x768（標準）, the screen's size (left out when the screen
// is unknown), 1920x1080, 2560x1440, 3840x2160 and A4 300dpi (3508x2480); a stored size that
// is none of these comes last, so the panel shows what the saves use.
std::vector<OutputChoice> outputChoices(QSize screen, QSize stored);

// The first entry of that size, -1 for none.
int outputChoiceIndex(const std::vector<OutputChoice>& choices, QSize size);

// The resolution stored in a large picture of that size: 300 dpi for A4 at 300 dpi (as
// calcanvas-render --size a4 stores it), none (0) for every other size.
int outputDpi(QSize size);

}  // namespace cc
