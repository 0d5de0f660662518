/*
 * Keeps which picture the file list feeds as one number in its record. When the record is missing,
 * empty or holds no number, Background is written and returned. The role is mapped onto the
 * caption of SelectorButton.
 */
#include "files/selector_record.h"

#include "files/record_io.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\F_BAPA_VAL.TXT");
}

PictureRole readSelector(Studio& studio) {
  RecordReader reader;
  std::int16_t number = 0;
  // A number outside the int16 range fails readInteger and also resets the record. A number that
  // fits, such as 0 or 5, is returned unchanged.
  if (!recordPresent(studio, kFile) || !reader.open(studio, kFile) || !reader.readInteger(number)) {
    writeSelector(studio, PictureRole::Background);
    return PictureRole::Background;
  }
  return static_cast<PictureRole>(number);
}

void writeSelector(Studio& studio, PictureRole role) {
  RecordWriter().number(static_cast<std::int16_t>(role)).line().commit(studio, kFile);
}

PictureRole switchedSelector(PictureRole role) {
  // This turns 1 into 2 and 2 into 1.
  return static_cast<PictureRole>(3 - static_cast<std::int16_t>(role));
}

void setSelectorCaption(Studio& studio, PictureRole role) {
  if (role == PictureRole::Background)
    studio.panel.setCaption(Control::SelectorButton, QStringLiteral("背景  [背景/貼り付け]画像"));
  else if (role == PictureRole::Paste)
    studio.panel.setCaption(Control::SelectorButton, QStringLiteral("貼付  [背景/貼り付け]画像"));
}

}  // namespace cc
