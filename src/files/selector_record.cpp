#include "files/selector_record.h"

#include "files/file_ops.h"
#include "files/record_io.h"
#include "platform/operations.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\F_BAPA_VAL.TXT");
}

void F_BAPA_VAL(Studio& studio, std::int16_t ib, std::int16_t& iv) {
  if (ib == kRead) {
    RecordReader reader;
    if (!recordPresent(studio, kFile) || !reader.open(studio, kFile) || !reader.readInt16(iv)) {
      iv = 1;
      F_BAPA_VAL(studio, kWrite, iv);
    }
  } else if (ib == kWrite) {
    RecordWriter().number(iv).line().commit(studio, kFile);
  }
}

void F_BAPA(Studio& studio, std::int16_t iv) {
  if (iv == 1)
    studio.panel.setCaption(Control::Command5, QStringLiteral("背景  [背景/貼り付け]画像"));
  else if (iv == 2)
    studio.panel.setCaption(Control::Command5, QStringLiteral("貼付  [背景/貼り付け]画像"));
}

}  // namespace cc
