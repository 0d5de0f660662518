#include "files/list_rows.h"

#include "files/file_ops.h"
#include "files/messages.h"
#include "files/record_io.h"
#include "platform/operations.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\F_LIST.TXT");
}

void F_LIST(Studio& studio, std::int16_t ib, std::int16_t iban, std::int16_t& ichi) {
  switch (ib) {
    case kResetRows:
      RecordWriter().number(0).line().number(0).line().number(0).line().commit(studio, kFile);
      break;
    case kRead: {
      if (!recordPresent(studio, kFile)) {
        F_LIST(studio, kResetRows, iban, ichi);
        ichi = 0;
        return;
      }
      if (iban < 1 || iban > 3)
        MSG_FATAL(studio.dialogs, QStringLiteral("F_LIST (A) 存在しないリスト番号を指定した"));
      RecordReader r;
      bool ok = r.open(studio, kFile);
      for (int n = 0; ok && n < iban; ++n) ok = r.readInt16(ichi);
      if (!ok) {
        FILE_DELETE(studio.dir, kFile);
        F_LIST(studio, kRead, 1, ichi);
      }
      break;
    }
    case kWrite: {
      if (iban < 1 || iban > 3)
        MSG_FATAL(studio.dialogs, QStringLiteral("F_LIST (B)　　存在しないリスト番号を指定した"));
      std::int16_t rows[3];
      for (std::int16_t n = 1; n <= 3; ++n) F_LIST(studio, kRead, n, rows[n - 1]);
      rows[iban - 1] = ichi;
      RecordWriter w;
      for (std::int16_t row : rows) w.number(row).line();
      w.commit(studio, kFile);
      break;
    }
    default:
      break;
  }
}

}  // namespace cc
