#include "files/list_rows.h"

#include "files/file_ops.h"
#include "files/messages.h"
#include "files/record_io.h"
#include "platform/operations.h"

namespace cc {
namespace {
const QString kFile = QStringLiteral("TMP\\F_LIST.TXT");
}

void listRowsRecord(Studio& studio, std::int16_t op, std::int16_t listNumber,
                    std::int16_t& rowIndex) {
  switch (op) {
    case kResetRows:
      RecordWriter().number(0).line().number(0).line().number(0).line().commit(studio, kFile);
      break;
    case kRead: {
      if (!recordPresent(studio, kFile)) {
        listRowsRecord(studio, kResetRows, listNumber, rowIndex);
        rowIndex = 0;
        return;
      }
      if (listNumber < 1 || listNumber > 3)
        fatalStop(studio.dialogs, QStringLiteral("F_LIST (A) 存在しないリスト番号を指定した"));
      RecordReader r;
      bool ok = r.open(studio, kFile);
      for (int n = 0; ok && n < listNumber; ++n) ok = r.readInt16(rowIndex);
      if (!ok) {
        deleteWorkFile(studio.dir, kFile);
        listRowsRecord(studio, kRead, 1, rowIndex);
      }
      break;
    }
    case kWrite: {
      if (listNumber < 1 || listNumber > 3)
        fatalStop(studio.dialogs, QStringLiteral("F_LIST (B)　　存在しないリスト番号を指定した"));
      std::int16_t rows[3];
      for (std::int16_t n = 1; n <= 3; ++n) listRowsRecord(studio, kRead, n, rows[n - 1]);
      rows[listNumber - 1] = rowIndex;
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
