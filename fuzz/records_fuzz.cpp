// Every record reader on bytes of the input's choosing: the first byte picks the reader,
// the rest is its record file. What a reader gives back is written and read once more, and
// the two written records must be the same bytes: a record the program wrote reads back as
// what was written.
#include <QFile>
#include <vector>

#include "draw/palette.h"
#include "draw/selection_menu.h"
#include "files/button_record.h"
#include "files/calendar_look_record.h"
#include "files/calendar_marks_record.h"
#include "files/list_rows.h"
#include "files/numbered_save.h"
#include "files/output_record.h"
#include "files/paste_record.h"
#include "files/picture_records.h"
#include "files/plan_record.h"
#include "files/selector_record.h"
#include "files/settings_record.h"
#include "files/text_record.h"
#include "fuzz/fuzz_studio.h"
#include "platform/bmp_file.h"
#include "shell/start_up.h"
#include "tools/picture_paths.h"

using namespace cc;

namespace {

// A record read and what it gave written back; then `after`, the other readers of that record.
template <auto read, auto write, auto... after>
void rewrite(Studio& studio) {
  write(studio, read(studio));
  (after(studio), ...);
}

// The plan's entries, each put back into the record as a save puts it.
void rewritePlan(Studio& studio) {
  const YearPlan plan = readYearPlan(studio);
  for (const auto& [key, entry] : plan.entries) recordPlanEntry(studio, entry);
}

struct Reader {
  QString file;
  void (*readThenWrite)(Studio&);
};

// The input's first byte picks the row: later records come last, so the seeds' first bytes
// keep choosing the same readers.
const std::vector<Reader>& readers() {
  static const std::vector<Reader> all = {
      {QStringLiteral("TMP\\VALK10.TXT"), rewrite<readSettings, writeSettings>},
      {QStringLiteral("TMP\\F_LIST.TXT"), rewrite<readListRows, writeListRows, restoreListRows>},
      {QStringLiteral("TMP\\F_BAPA_VAL.TXT"), rewrite<readSelector, writeSelector>},
      {QStringLiteral("TMP\\VALK_10_GA.TXT"), rewrite<backgroundPath, writeBackgroundPath>},
      {QStringLiteral("TMP\\VALK_80_GA.TXT"), rewrite<pastePath, writePastePath>},
      {QStringLiteral("TMP\\VALK_80.TXT"), rewrite<readPasteSettings, writePasteSettings>},
      {QStringLiteral("TMP\\F_MOJI_VAL.TXT"), rewrite<readTextSettings, writeTextSettings>},
      {QStringLiteral("TMP\\F_BUMO_VAL.TXT"), rewrite<readButtonSettings, writeButtonSettings>},
      {QStringLiteral("TMP\\F_BUMO_STR_VAL.TXT"), rewrite<readLastButtonText, writeLastButtonText>},
      {kMenuRecord, rewrite<readMenuRecord, writeMenuRecord>},
      {QStringLiteral("TMP\\BMPSAVEAUTO_VAL.TXT"), rewrite<readSaveCounter, writeSaveCounter>},
      {QStringLiteral("TMP\\COLORA_BAN.TXT"), rewrite<readChosenSlot, writeChosenSlot>},
      {QStringLiteral("TMP\\CALE_EX_VAL.TXT"), rewrite<readCalendarLook, writeCalendarLook>},
      {QStringLiteral("TMP\\OUTPUT_VAL.TXT"), rewrite<readOutputSize, writeOutputSize>},
      {kYearPlanFile, rewritePlan},
      {QStringLiteral("TMP\\EVENTS_VAL.TXT"), rewrite<readCalendarMarks, writeCalendarMarks>},
  };
  return all;
}

QByteArray contents(const Studio& studio, const QString& name) {
  QFile file(studio.dir.host(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setUp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::EndOfInput done;
  if (size == 0) return 0;
  const Reader& reader = readers()[data[0] % readers().size()];
  fuzz::clearWritten();
  // The pictures the records name by default are there, as in a working directory: a name
  // whose picture is missing gives way to the placeholder at the next read, by design.
  static const QByteArray picture = [] {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    return encodeBmp24(image);
  }();
  for (const char* name : {"BMP\\Z00000.BMP", "BMP\\A.BMP", "BMP_01\\A.BMP"})
    fuzz::put(QLatin1String(name), picture);
  fuzz::put(reader.file, fuzz::bytesOf(data + 1, size - 1));

  fuzz::FuzzStudio& f = fuzz::freshStudio();
  if (fuzz::endsProgram([&] { reader.readThenWrite(f.studio); })) return 0;
  const QByteArray first = contents(f.studio, reader.file);
  if (fuzz::endsProgram([&] { reader.readThenWrite(f.studio); })) __builtin_trap();
  if (contents(f.studio, reader.file) != first) __builtin_trap();
  return 0;
}
