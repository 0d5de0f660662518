// A program to be killed: it saves records, the palette and numbered pictures through the
// program's own save paths for ever, and a check of what a killed run left behind.
//
//   save_loop loop DIR    removes stale siblings as the program's start does, then saves
//                         round after round until it is killed
//   save_loop check DIR   every record and picture the loop writes is one of the whole
//                         contents the loop can write (or not there yet); exit 1 otherwise
//   save_loop saves DIR N saves N pictures as the window does (each a different canvas) and
//                         prints the name each was saved under
//   save_loop whole DIR   for a directory the real program wrote: every record reads back
//                         as what the program writes for what it read, and every saved
//                         picture is a whole canvas-sized 24-bit BMP
//
// Round k (0..kRounds-1, then again) writes contents derived from k alone, so the checker
// can list every whole content a record may hold.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "draw/palette.h"
#include "files/list_rows.h"
#include "files/numbered_save.h"
#include "files/paste_record.h"
#include "files/settings_record.h"
#include "files/text_record.h"
#include "platform/bmp_file.h"
#include "platform/headless_studio.h"
#include "platform/safe_file.h"
#include "shell/start_up.h"
#include "tools/saving.h"

using namespace cc;

namespace {

constexpr int kRounds = 16;
constexpr int kPictures = 4;  // the counter goes round Z00001..Z00004
constexpr qint64 kPictureBytes = 54 + qint64{Canvas::kWidth} * 3 * Canvas::kHeight;

struct Headless {
  explicit Headless(const QString& root) : studio(dialogs, panel, WorkDir(root)) {}
  NoPanel panel;
  ScriptedDialogs dialogs;
  Studio studio;
};

ColourValue colourOf(int k) {
  return colourFromParts(16 * k, 255 - 16 * k, (40 * k) % 256);
}

// Every record of round k, written through the program's writers.
void writeRecords(Studio& s, int k) {
  CalendarSettings c;
  c.backgroundPath = QStringLiteral("BMP\\K%1.BMP").arg(k);
  c.calendarX = 100 + k;
  c.calendarY = 50.5f + k;
  c.year = static_cast<std::int16_t>(2000 + k);
  c.month = static_cast<std::int16_t>(1 + k % 12);
  c.startColour = colourOf(k);
  writeSettings(s, c);
  PasteSettings p;
  p.path = QStringLiteral("BMP_01\\P%1.BMP").arg(k);
  p.left = 10.25f * k;
  p.magnification = static_cast<std::int16_t>(50 + k);
  writePasteSettings(s, p);
  TextSettings t;
  t.text = QStringLiteral("文字 %1 ").repeated(k + 1);
  t.font = QStringLiteral("明朝");
  t.sizeStep = static_cast<std::int16_t>(1 + k);
  writeTextSettings(s, t);
  std::int16_t row = static_cast<std::int16_t>(k);
  for (PanelList list : kPanelLists) writeListRow(s, list, row);
  storePaletteColour(s, kPaletteFile, 1, colourOf(k));
}

// The whole contents each record may hold: what the rounds write (and, for records that
// exist before the loop starts, their first content).
std::map<QString, std::set<QByteArray>> wholeContents() {
  QTemporaryDir scratch;
  QDir(scratch.path()).mkpath(QStringLiteral("TMP"));
  QDir(scratch.path()).mkpath(QStringLiteral("DATA"));
  QDir(scratch.path()).mkpath(QStringLiteral("BMP"));
  // The shipped working directory's records are the first contents.
  QFile::copy(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/DATA/COLOR.TXT"),
              scratch.path() + QStringLiteral("/DATA/COLOR.TXT"));
  const QDir shipped(QStringLiteral(CALCANVAS_SOURCE_DIR "/data/TMP"));
  for (const QString& name : shipped.entryList(QDir::Files))
    QFile::copy(shipped.filePath(name), scratch.path() + QStringLiteral("/TMP/") + name);
  Headless h(scratch.path());
  const QStringList names = {"TMP/VALK10.TXT",     "TMP/VALK_10_GA.TXT", "TMP/VALK_80.TXT",
                             "TMP/VALK_80_GA.TXT", "TMP/F_MOJI_VAL.TXT", "TMP/F_LIST.TXT",
                             "DATA/COLOR.TXT"};
  std::map<QString, std::set<QByteArray>> contents;
  const auto keep = [&] {
    for (const QString& name : names) {
      QFile f(scratch.path() + QLatin1Char('/') + name);
      if (f.open(QIODevice::ReadOnly)) contents[name].insert(f.readAll());
    }
  };
  keep();
  for (int k = 0; k < kRounds; ++k) {
    writeRecords(h.studio, k);
    keep();
  }
  // writeListRow stores one list at a time, and a run killed between two of them leaves rows of
  // two rounds that the next run (starting again at round 0) mixes further: any row of
  // any round in each of the three lines.
  for (int a = 0; a < kRounds; ++a)
    for (int b = 0; b < kRounds; ++b)
      for (int c = 0; c < kRounds; ++c) {
        QByteArray bytes;
        for (int row : {a, b, c}) bytes += " " + QByteArray::number(row) + " \r\n";
        contents["TMP/F_LIST.TXT"].insert(bytes);
      }
  return contents;
}

QStringList saved(const QString& root) {
  return QDir(root + QStringLiteral("/BMP")).entryList({QStringLiteral("Z*.BMP")}, QDir::Files);
}

int loop(const QString& root) {
  Headless h(root);
  removeStaleSiblings(h.studio);
  std::int16_t number = 0;
  for (int i = 0;; ++i) {
    const int k = i % kRounds;
    writeRecords(h.studio, k);
    h.studio.canvas.fillBox(0, 0, Canvas::kWidth - 1, Canvas::kHeight - 1, colourOf(k));
    number = readSaveCounter(h.studio);
    if (number >= kPictures) {
      // A save never replaces a picture: the folder is emptied for the count to start again.
      for (const QString& name : saved(root)) QFile::remove(root + QStringLiteral("/BMP/") + name);
      number = 32000;  // the next save wraps to 1
      writeSaveCounter(h.studio, number);
    }
    saveNumberedPicture(h.studio);
    h.dialogs.clear();
  }
}

int saves(const QString& root, int count) {
  Headless h(root);
  for (int i = 0; i < count; ++i) {
    h.studio.canvas.fillBox(0, 0, Canvas::kWidth - 1, Canvas::kHeight - 1, colourOf(i % kRounds));
    h.studio.canvas.fillBox(0, 0, i, 0, 0);
    const bool ok = saveNumberedPicture(h.studio);
    const QString told = h.dialogs.prompts().value(0);
    h.dialogs.clear();
    if (!ok) {
      std::fprintf(stderr, "%s\n", qPrintable(told));
      return 1;
    }
    std::printf("%s\n", qPrintable(told.section(QStringLiteral("の"), 0, 0)));
    std::fflush(stdout);
  }
  return 0;
}

int failures = 0;
void fail(const QString& what) {
  std::printf("FAIL: %s\n", qPrintable(what));
  ++failures;
}

// A saved picture: the exact length and our own layout; with colours given, one colour all
// over (a torn file would end in zeros or mix two rounds) that is one of them.
bool pictureWhole(const QString& path, const std::set<ColourValue>& colours) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly) || f.size() != kPictureBytes) return false;
  const QImage image = decodeBmp24Fast(f.readAll());
  if (image.width() != Canvas::kWidth || image.height() != Canvas::kHeight) return false;
  if (colours.empty()) return true;
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] != first) return false;
  }
  return colours.count(fromQRgb(first)) > 0;
}

int check(const QString& root) {
  for (const auto& [name, whole] : wholeContents()) {
    QFile f(root + QLatin1Char('/') + name);
    if (!f.exists()) continue;  // not written yet
    if (!f.open(QIODevice::ReadOnly) || whole.count(f.readAll()) == 0)
      fail(name + QStringLiteral(" is not a whole record the loop writes"));
  }
  QFile counter(root + QStringLiteral("/TMP/BMPSAVEAUTO_VAL.TXT"));
  if (counter.open(QIODevice::ReadOnly)) {
    const QByteArray b = counter.readAll();
    bool ok = false;
    for (int n : {1, 2, 3, 4, 32000})
      ok = ok || b == QByteArray(" ") + QByteArray::number(n) + " \r\n";
    if (!ok) fail(QStringLiteral("TMP/BMPSAVEAUTO_VAL.TXT holds ") + QString::fromLatin1(b));
  }
  std::set<ColourValue> colours;
  for (int k = 0; k < kRounds; ++k) colours.insert(colourOf(k));
  for (const QString& name : saved(root))
    if (!pictureWhole(root + QStringLiteral("/BMP/") + name, colours))
      fail(QStringLiteral("BMP/") + name + QStringLiteral(" is not a whole saved picture"));
  return failures == 0 ? 0 : 1;
}

// The real program's records: each read and written again in a copy of the directory
// must give the same bytes; pictures must be whole canvases.
int whole(const QString& root) {
  const QStringList names = {"TMP/VALK10.TXT", "TMP/VALK_10_GA.TXT", "TMP/F_LIST.TXT",
                             "TMP/BMPSAVEAUTO_VAL.TXT", "DATA/COLOR.TXT"};
  QTemporaryDir copy;
  for (const char* folder : {"TMP", "DATA", "BMP"}) QDir(copy.path()).mkpath(folder);
  for (const QString& name : names)
    QFile::copy(root + QLatin1Char('/') + name, copy.path() + QLatin1Char('/') + name);
  // The pictures the background record may name, so reading it keeps the name.
  for (const QString& name : QDir(root + QStringLiteral("/BMP")).entryList(QDir::Files))
    QFile::link(root + QStringLiteral("/BMP/") + name,
                copy.path() + QStringLiteral("/BMP/") + name);
  Headless h(copy.path());
  const std::map<QString, std::function<void()>> rewrite = {
      {"TMP/VALK10.TXT", [&] { writeSettings(h.studio, readSettings(h.studio)); }},
      {"TMP/F_LIST.TXT", [&] { writeListRows(h.studio, readListRows(h.studio)); }},
      {"TMP/BMPSAVEAUTO_VAL.TXT", [&] { writeSaveCounter(h.studio, readSaveCounter(h.studio)); }},
      {"DATA/COLOR.TXT",
       [&] {
         const auto found = paletteSlots(h.studio, kPaletteFile);
         if (found.size() < 2)
           fail(QStringLiteral("DATA/COLOR.TXT lost its slots"));
         else
           storePaletteColour(h.studio, kPaletteFile, 2, found[1].colour);
       }},
  };
  for (const auto& [name, again] : rewrite) {
    QFile f(root + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QByteArray before = f.readAll();
    if (before.isEmpty()) fail(name + QStringLiteral(" is empty"));
    again();
    QFile g(copy.path() + QLatin1Char('/') + name);
    if (!g.open(QIODevice::ReadOnly) || g.readAll() != before)
      fail(name + QStringLiteral(" does not read back as a whole record"));
  }
  for (const QString& name : saved(root))
    if (!pictureWhole(root + QStringLiteral("/BMP/") + name, {}))
      fail(QStringLiteral("BMP/") + name + QStringLiteral(" is not a whole saved picture"));
  // The snapshots of the canvas the program keeps in TMP.
  for (const QString& name :
       QDir(root + QStringLiteral("/TMP")).entryList({QStringLiteral("*.BMP")}, QDir::Files))
    if (!pictureWhole(root + QStringLiteral("/TMP/") + name, {}))
      fail(QStringLiteral("TMP/") + name + QStringLiteral(" is not a whole snapshot"));
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: save_loop loop|check|whole DIR, save_loop saves DIR N\n");
    return 2;
  }
  const QString mode = QString::fromLocal8Bit(argv[1]);
  const QString root = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
  if (mode == QLatin1String("loop")) return loop(root);
  if (mode == QLatin1String("check")) return check(root);
  if (mode == QLatin1String("whole")) return whole(root);
  if (mode == QLatin1String("saves") && argc == 4) return saves(root, std::atoi(argv[3]));
  return 2;
}
