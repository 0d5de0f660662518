/*
 * Keeps the output size as two integers on one line of the record and builds the panel's list of
 * size choices. Reading never writes and falls back to the standard size on any failure. The list
 * always contains the stored size, so outputChoiceIndex finds it for the panel.
 */
#include "files/output_record.h"

#include "files/record_io.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\OUTPUT_VAL.TXT");
constexpr QSize kA4At300(3508, 2480);

QString sizeText(QSize size) {
  return QStringLiteral("%1×%2").arg(size.width()).arg(size.height());
}
}  // namespace

QSize readOutputSize(Studio& studio) {
  RecordReader r;
  if (!r.openPresent(studio, kFile)) return kStandardOutput;
  std::int32_t w = 0, h = 0;
  if (!r.readInteger(w) || !r.readInteger(h)) return kStandardOutput;
  const auto inRange = [](std::int32_t side) {
    return side >= kSmallestOutputSide && side <= kLargestOutputSide;
  };
  // Both sides must pass: 20000x768 reads as 1024x768, not as a clamped size.
  return inRange(w) && inRange(h) ? QSize(w, h) : kStandardOutput;
}

void writeOutputSize(Studio& studio, QSize size) {
  RecordWriter().number(size.width()).number(size.height()).line().commit(studio, kFile);
}

std::vector<OutputChoice> outputChoices(QSize screen, QSize stored) {
  std::vector<OutputChoice> choices;
  choices.push_back({sizeText(kStandardOutput) + QStringLiteral("（標準）"), kStandardOutput});
  // A zero or invalid screen size gets no entry.
  if (screen.isValid() && !screen.isEmpty())
    choices.push_back({QStringLiteral("画面 ") + sizeText(screen), screen});
  for (const QSize size : {QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160)})
    choices.push_back({sizeText(size), size});
  choices.push_back(
      {QStringLiteral("A4 300dpi（") + sizeText(kA4At300) + QStringLiteral("）"), kA4At300});
  // The stored size is appended only when no entry matches it, so a stored 1920x1080 adds nothing.
  if (outputChoiceIndex(choices, stored) < 0) choices.push_back({sizeText(stored), stored});
  return choices;
}

int outputChoiceIndex(const std::vector<OutputChoice>& choices, QSize size) {
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i].size == size) return static_cast<int>(i);
  return -1;
}

int outputDpi(QSize size) {
  return size == kA4At300 ? 300 : 0;
}

}  // namespace cc
