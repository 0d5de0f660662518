#include "files/numbered_save.h"

#include "files/file_ops.h"
#include "files/messages.h"
#include "files/record_io.h"
#include "platform/bmp_file.h"

namespace cc {
namespace {
const QString kCounterFile = QStringLiteral("TMP\\BMPSAVEAUTO_VAL.TXT");
constexpr int kLastNumber = 32000;
}  // namespace

void BMPSAVEAUTO_VAL(Studio& studio, std::int16_t ib, std::int16_t& number) {
  switch (ib) {
    case 1: {
      RecordReader reader;
      if (FILE_LEN(studio.dir, kCounterFile) == 0 || !reader.open(studio.dir.host(kCounterFile)) ||
          !reader.readInt16(number)) {
        number = 1;
        BMPSAVEAUTO_VAL(studio, 2, number);
      }
      break;
    }
    case 2:
      RecordWriter().number(number).line().commit(studio.dir.host(kCounterFile));
      break;
    case 3: {
      BMPSAVEAUTO_VAL(studio, 1, number);
      const int next = number + 1;
      number = static_cast<std::int16_t>(next > kLastNumber ? 1 : next);
      BMPSAVEAUTO_VAL(studio, 2, number);
      break;
    }
    default:
      MSG_FATAL(studio.dialogs, QStringLiteral("Sub BMPSAVEAUTO_VAL  IB=") + QString::number(ib));
  }
}

QString numberedPictureName(int number) {
  const QString digits = number >= 1 && number <= 9999
                             ? QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'))
                             : QString::number(number);
  return QStringLiteral("BMP\\Z") + digits + QStringLiteral(".BMP");
}

void BMPSAVEAUTO(Studio& studio) {
  std::int16_t number = 0;
  BMPSAVEAUTO_VAL(studio, 3, number);
  const QString name = numberedPictureName(number);
  const bool saved = writeBmp24(studio.canvas.image(), studio.dir.host(name));
  studio.dialogs.message(name +
                         (saved ? QStringLiteral("の　名前で保存されました。")
                                : QStringLiteral("の　名前で保存できませんでした。")) +
                         QStringLiteral("\n\n"));
}

}  // namespace cc
