#include "files/selector_record.h"

#include "files/file_ops.h"
#include "files/record_io.h"
#include "platform/operations.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\F_BAPA_VAL.TXT");
}

void selectorRecord(Studio& studio, std::int16_t op, std::int16_t& kind) {
  if (op == kRead) {
    RecordReader reader;
    if (!recordPresent(studio, kFile) || !reader.open(studio, kFile) || !reader.readInt16(kind)) {
      kind = 1;
      selectorRecord(studio, kWrite, kind);
    }
  } else if (op == kWrite) {
    RecordWriter().number(kind).line().commit(studio, kFile);
  }
}

void setSelectorCaption(Studio& studio, std::int16_t kind) {
  if (kind == 1)
    studio.panel.setCaption(Control::SelectorButton, QStringLiteral("背景  [背景/貼り付け]画像"));
  else if (kind == 2)
    studio.panel.setCaption(Control::SelectorButton, QStringLiteral("貼付  [背景/貼り付け]画像"));
}

}  // namespace cc
