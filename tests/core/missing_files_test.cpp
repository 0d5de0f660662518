// Files the program needs that are gone or cannot be written: a glyph file or holiday set
// missing from DATA, and a TMP that takes no writes. The program tells the user and goes
// on, and what it saves holds only the user's work.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "draw/selection_menu.h"
#include "files/messages.h"
#include "files/settings_record.h"
#include "platform/bmp_file.h"
#include "platform/safe_file.h"
#include "shell/dispatch.h"
#include "shell/start_up.h"
#include "shell/tool_start.h"
#include "support/placement_scene.h"
#include "tools/calendar_placement.h"
#include "tools/panel_layout.h"

namespace cc {
namespace {

using test::PlacementScene;

int countContaining(const QStringList& prompts, const QString& text) {
  int n = 0;
  for (const QString& p : prompts) n += p.contains(text);
  return n;
}

// The glyph file of 大 gone (or empty, or a FIFO): choosing 大 and 英 says once that the file
// is missing, the calendar is drawn without the weekday names and saved, and a restart
// starts; before, the block-count message ended the program at every start.
TEST(MissingData, AGlyphFileThatIsGoneIsToldOnceAndEveryStartGoesOn) {
  for (const char* how : {"removed", "empty", "fifo"}) {
    SCOPED_TRACE(how);
    PlacementScene s;
    const QString glyphs = s.host("DATA\\YE3.EXZ");
    QFile::remove(glyphs);
    if (QByteArray(how) == "empty") s.write("DATA\\YE3.EXZ", "");
    if (QByteArray(how) == "fifo")
      ASSERT_EQ(::mkfifo(QFile::encodeName(glyphs).constData(), 0644), 0);
    ASSERT_TRUE(startUp(*s.studio));
    s.connectHandlers();
    s.panel.setOption(2, 3, true);  // 大
    s.panel.setOption(4, 2, true);  // 英
    showIdleScreen(*s.studio);
    const QString told = "DATA\\YE3.EXZ がありません";
    EXPECT_EQ(countContaining(s.dialogs.prompts(), told), 1)
        << s.dialogs.prompts().join("|").toStdString();
    EXPECT_EQ(countContaining(s.dialogs.prompts(), "不正"), 0);
    startPlacing(*s.studio);
    dispatchPress(*s.studio, {400, 300});
    dispatchPress(*s.studio, {8, 8});
    EXPECT_EQ(s.studio->mode, Mode::Idle);
    EXPECT_FALSE(decodeBmp24Fast(s.read("BMP\\Z00002.BMP")).isNull());
    EXPECT_EQ(countContaining(s.dialogs.prompts(), told), 1) << "once a run";

    s.studio.reset();  // the program ends; the next start reads the same records
    ScriptedDialogs dialogs;
    test::RecordingPanel panel;
    Studio next(dialogs, panel, WorkDir(s.dir.path()));
    ASSERT_TRUE(startUp(next));
    EXPECT_EQ(countContaining(dialogs.prompts(), told), 1);
  }
}

// A chosen holiday set whose file is gone is told by name, and no extra holidays are drawn.
TEST(MissingData, AChosenHolidaySetThatIsGoneIsTold) {
  PlacementScene s;
  QFile::remove(s.host("DATA\\ADDITION_HOLIDAY_03.TXT"));
  ASSERT_TRUE(startUp(*s.studio));
  s.connectHandlers();
  s.panel.setOption(5, 3, true);
  EXPECT_EQ(countContaining(s.dialogs.prompts(), "DATA\\ADDITION_HOLIDAY_03.TXT がありません"), 1)
      << s.dialogs.prompts().join("|").toStdString();
  s.panel.setOption(5, 1, true);
  s.panel.setOption(5, 3, true);
  EXPECT_EQ(countContaining(s.dialogs.prompts(), "ADDITION_HOLIDAY_03"), 1);
}

// Whether any pixel of the rectangle has exactly the colour.
bool holds(const QImage& image, QRect r, ColourValue colour) {
  r &= image.rect();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (fromQRgb(image.pixel(x, y)) == colour) return true;
  return false;
}

// A TMP that takes no writes (each file's sibling is a folder, as write-protection does for
// a user) through a whole text-tool session: the snapshots are kept for the run, so every
// menu, the chooser and the earlier place of the text go again, and the saved picture holds
// the background and the text once.
TEST(UnwritableTmp, AWholeTextToolSessionSavesOnlyTheWork) {
  PlacementScene s;
  for (const char* name :
       {"VALK10.TXT", "F_LIST.TXT", "VALK_10_GA.TXT", "VALK_80_GA.TXT", "VALK_80.TXT",
        "F_BAPA_VAL.TXT", "F_MOJI_VAL.TXT", "SELA_VAL.TXT", "SELA_DSP.BMP", "COLORA.BMP",
        "COLORA_BAN.TXT", "FIXEDTMP.BMP", "BMPSAVEAUTO_VAL.TXT"})
    ASSERT_TRUE(QDir().mkpath(siblingPathOf(s.host(QStringLiteral("TMP\\") + name))));
  ASSERT_TRUE(startUp(*s.studio));
  tellFileTrouble(*s.studio);
  startTextTool(*s.studio);
  tellFileTrouble(*s.studio);
  dispatchPress(*s.studio, {100, 680});  // 明朝
  s.dialogs.answer("Ab");
  dispatchPress(*s.studio, {28, 680});          // size 2
  dispatchPress(*s.studio, {9 * 16 + 8, 696});  // blue
  dispatchPress(*s.studio, {300, 200});
  dispatchPress(*s.studio, {600, 400});
  ASSERT_EQ(s.studio->mode, Mode::TextPlace);
  dispatchPress(*s.studio, {8, 8});
  tellFileTrouble(*s.studio);
  EXPECT_EQ(s.studio->mode, Mode::Idle);
  EXPECT_EQ(countContaining(s.dialogs.prompts(), "BAIGAZO_N"), 0)
      << s.dialogs.prompts().join("|").toStdString();
  EXPECT_GE(countContaining(s.dialogs.prompts(), "TMP\\FIXEDTMP.BMP"), 1)
      << "told it cannot be written";
  const QImage saved = decodeBmp24Fast(s.read("BMP\\Z00002.BMP"));
  ASSERT_FALSE(saved.isNull());
  const ColourValue blue = colourOfNumber(9);
  EXPECT_TRUE(holds(saved, QRect(600, 400, 60, 40), blue)) << "the text at its place";
  EXPECT_FALSE(holds(saved, QRect(300, 200, 60, 40), blue)) << "and only there";
  for (const QRect r : {QRect(0, 0, 17, 17), QRect(0, 656, 1024, 64)})
    for (int y = r.top(); y <= r.bottom(); y += 4)
      for (int x = r.left(); x <= r.right(); x += 4)
        ASSERT_EQ(fromQRgb(saved.pixel(x, y)), PlacementScene::kBackground)
            << "no cell, menu or chooser at " << x << "," << y;
}

}  // namespace
}  // namespace cc
