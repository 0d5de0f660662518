// FIFOs, devices and odd names where pictures, records and data are expected: nothing ever
// waits on them, the user is told which file it is, and names a record cannot hold are
// refused when chosen.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <thread>

#include "draw/picture_info.h"
#include "draw/snapshots.h"
#include "files/messages.h"
#include "files/paste_record.h"
#include "files/picture_records.h"
#include "files/settings_record.h"
#include "shell/dispatch.h"
#include "shell/picture_selection.h"
#include "shell/start_up.h"
#include "shell/tool_start.h"
#include "support/placement_scene.h"
#include "tools/calendar_placement.h"
#include "tools/panel_layout.h"

namespace cc {
namespace {

using test::PlacementScene;

// Ends the test program when a check waits longer than it may: a read blocked on a FIFO
// would otherwise hang the suite.
class Watchdog {
 public:
  explicit Watchdog(int seconds) {
    std::thread([this, seconds] {
      for (int i = 0; i < seconds * 10 && !done_; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (!done_) {
        std::fputs("FAIL: blocked on a special file\n", stderr);
        std::_Exit(1);
      }
    }).detach();
  }
  ~Watchdog() { done_ = true; }

 private:
  std::atomic<bool> done_{false};
};

void makeFifo(const QString& host) {
  QFile::remove(host);
  ASSERT_EQ(::mkfifo(QFile::encodeName(host).constData(), 0644), 0) << host.toStdString();
}

// A FIFO as every kind of picture: the background and paste pictures (thumbnails, the size
// probe, painting, the paste tool), a snapshot, records and data files. Each is told by
// name; nothing waits.
TEST(SpecialFiles, AFifoAsAnyPictureRecordOrDataIsNeverWaitedFor) {
  static const Watchdog watchdog(60);
  PlacementScene s;
  const QString fifo = s.host("BMP\\F.BMP");
  makeFifo(fifo);
  CalendarSettings settings = s.settings();
  settings.backgroundPath = "BMP\\F.BMP";
  writeSettings(*s.studio, settings);
  s.write("TMP\\VALK_80_GA.TXT", "BMP\\F.BMP\r\n");
  PasteSettings paste = readPasteSettings(*s.studio);
  paste.path = "BMP\\F.BMP";
  writePasteSettings(*s.studio, paste);
  makeFifo(s.host("TMP\\F_BUMO_VAL.TXT"));
  makeFifo(s.host("DATA\\ADDITION_HOLIDAY_00.TXT"));

  const auto toldByName = [&](const char* when) {
    bool told = false;
    for (const QString& p : s.dialogs.prompts())
      told = told || (p.contains("F.BMP") && p.contains("通常のファイルではありません"));
    EXPECT_TRUE(told) << when << ": " << s.dialogs.prompts().join(" | ").toStdString();
    s.dialogs.clear();
  };
  ASSERT_TRUE(startUp(*s.studio));  // both thumbnails, the preview with holiday set 0
  toldByName("start-up");
  startPlacing(*s.studio);  // the record now names the placeholder; nothing waits
  EXPECT_TRUE(
      s.studio->pictures.load(fifo).error.contains(fifo + " は通常のファイルではありません"));
  showIdleScreen(*s.studio);
  s.dialogs.clear();
  EXPECT_EQ(pictureSize(*s.studio, "BMP\\F.BMP").length, 0);
  EXPECT_FALSE(Pictures::naturalSize(fifo).isValid());
  EXPECT_FALSE(s.studio->pictures.scaled(fifo, QSize(40, 30)).ok());
  startPasteTool(*s.studio);
  dispatchPress(*s.studio, {30, 43 * 16 + 8});  // whatever the menu offers: no press may wait
  dispatchPress(*s.studio, {300, 300});
  makeFifo(s.host("TMP\\SELA_DSP.BMP"));
  showNotice(s.dialogs, restoreSnapshot(*s.studio, "TMP\\SELA_DSP.BMP"));
  startButtonTool(*s.studio);  // reads its record
}

// The folder list shows a link to a FIFO as nothing; choosing one (or a FIFO) as a picture
// is refused with its name. Names the records cannot hold are refused when chosen.
TEST(SpecialFiles, PicturesThatCannotBeStoredAreRefusedWhenChosen) {
  struct Case {
    const char* what;
    QString folder, file;  // folder under the scratch dir
    bool fifo;
    const char* told;
  } const cases[] = {
      {"backslash in the file", "pics", "x\\y.BMP", false, "「\\」や改行"},
      {"backslash in the folder", "a\\b", "y.BMP", false, "「\\」や改行"},
      {"line break", "pics", "two\nlines.BMP", false, "「\\」や改行"},
      {"FIFO", "pics", "F.BMP", true, "通常のファイルではありません"},
  };
  for (const Case& k : cases) {
    for (const char* selector : {" 1 \r\n", " 2 \r\n"}) {
      PlacementScene s;
      s.write("TMP\\F_BAPA_VAL.TXT", selector);
      const QString folder = s.dir.path() + QLatin1Char('/') + k.folder;
      QDir().mkpath(folder);
      if (k.fifo)
        makeFifo(folder + QLatin1Char('/') + k.file);
      else {
        QFile f(folder + QLatin1Char('/') + k.file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("BM") == 2) << k.what;
      }
      PasteSettings before = readPasteSettings(*s.studio);
      const QByteArray settings = s.read("TMP\\VALK10.TXT");
      const QByteArray paste = s.read("TMP\\VALK_80.TXT");
      onFileChosen(*s.studio, folder, k.file);
      ASSERT_EQ(s.dialogs.prompts().size(), 1) << k.what;
      EXPECT_TRUE(s.dialogs.prompts()[0].contains(k.told)) << k.what;
      EXPECT_EQ(s.read("TMP\\VALK10.TXT"), settings) << k.what;
      EXPECT_EQ(s.read("TMP\\VALK_80.TXT"), paste) << k.what;
    }
  }
}

}  // namespace
}  // namespace cc
