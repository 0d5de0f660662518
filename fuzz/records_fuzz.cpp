// Every record reader on bytes of the input's choosing: the first byte picks the reader,
// the rest is its record file. What a reader gives back is written and read once more, and
// the two written records must be the same bytes: a record the program wrote reads back as
// what was written.
#include <QFile>
#include <functional>

#include "draw/palette.h"
#include "draw/selection_menu.h"
#include "files/button_record.h"
#include "files/calendar_look_record.h"
#include "files/list_rows.h"
#include "files/numbered_save.h"
#include "files/output_record.h"
#include "files/paste_record.h"
#include "files/picture_records.h"
#include "files/selector_record.h"
#include "files/settings_record.h"
#include "files/text_record.h"
#include "fuzz/fuzz_studio.h"
#include "platform/bmp_file.h"
#include "shell/start_up.h"

using namespace cc;

namespace {

struct Reader {
  QString file;
  // Reads the record and writes back what it read.
  std::function<void(Studio&)> readThenWrite;
};

const std::vector<Reader>& readers() {
  static const std::vector<Reader> all = {
      {QStringLiteral("TMP\\VALK10.TXT"),
       [](Studio& s) {
         CalendarSettings v;
         settingsRecord(s, 1, v);
         settingsRecord(s, 2, v);
       }},
      {QStringLiteral("TMP\\F_LIST.TXT"),
       [](Studio& s) {
         std::int16_t rows[3] = {0, 0, 0};
         for (std::int16_t n = 1; n <= 3; ++n) listRowsRecord(s, 1, n, rows[n - 1]);
         for (std::int16_t n = 1; n <= 3; ++n) listRowsRecord(s, 2, n, rows[n - 1]);
         restoreListRows(s);
       }},
      {QStringLiteral("TMP\\F_BAPA_VAL.TXT"),
       [](Studio& s) {
         std::int16_t v = 0;
         selectorRecord(s, 1, v);
         selectorRecord(s, 2, v);
       }},
      {QStringLiteral("TMP\\VALK_10_GA.TXT"),
       [](Studio& s) {
         QString path;
         backgroundPathRecord(s, 1, path);
         backgroundPathRecord(s, 2, path);
       }},
      {QStringLiteral("TMP\\VALK_80_GA.TXT"),
       [](Studio& s) {
         QString path;
         pastePathRecord(s, 1, path);
         pastePathRecord(s, 2, path);
       }},
      {QStringLiteral("TMP\\VALK_80.TXT"),
       [](Studio& s) {
         PasteSettings v;
         pasteRecord(s, 1, v);
         pasteRecord(s, 2, v);
       }},
      {QStringLiteral("TMP\\F_MOJI_VAL.TXT"),
       [](Studio& s) {
         TextSettings v;
         textRecord(s, 1, v);
         textRecord(s, 2, v);
       }},
      {QStringLiteral("TMP\\F_BUMO_VAL.TXT"),
       [](Studio& s) {
         ButtonSettings v;
         buttonRecord(s, 1, v);
         buttonRecord(s, 2, v);
       }},
      {QStringLiteral("TMP\\F_BUMO_STR_VAL.TXT"),
       [](Studio& s) {
         QString text;
         lastButtonTextRecord(s, 1, text);
         lastButtonTextRecord(s, 2, text);
       }},
      {kMenuRecord,
       [](Studio& s) {
         QString path, list;
         std::int16_t row = 0;
         MenuEdges edges{};
         menuRecord(s, 1, path, row, list, edges);
         menuRecord(s, 2, path, row, list, edges);
       }},
      {QStringLiteral("TMP\\BMPSAVEAUTO_VAL.TXT"),
       [](Studio& s) {
         std::int16_t n = 0;
         saveCounter(s, 1, n);
         saveCounter(s, 2, n);
       }},
      {QStringLiteral("TMP\\COLORA_BAN.TXT"),
       [](Studio& s) {
         std::int16_t n = 1;
         chosenSlotRecord(s, 1, n);
         chosenSlotRecord(s, 2, n);
       }},
      // Later records come last, so the seeds' first bytes keep choosing the same readers.
      {QStringLiteral("TMP\\CALE_EX_VAL.TXT"),
       [](Studio& s) {
         CalendarLook look;
         calendarLookRecord(s, 1, look);
         calendarLookRecord(s, 2, look);
       }},
      {QStringLiteral("TMP\\OUTPUT_VAL.TXT"),
       [](Studio& s) {
         QSize size;
         outputSizeRecord(s, 1, size);
         outputSizeRecord(s, 2, size);
       }},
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
