#include "shell/start_up.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFileInfo>

#include "platform/bmp_file.h"
#include "platform/command_line_texts.h"
#include "support/scratch_dir.h"
#include "tools/panel_layout.h"

namespace cc {
namespace {

using test::Scratch;

// A process number no process has now.
pid_t deadPid() {
  pid_t pid = 4000000;
  while (::kill(pid, 0) == 0 || errno != ESRCH) --pid;
  return pid;
}

TEST(StartUp, LaysOutTheIdleScreenAndEntersModeTen) {
  Scratch s;
  writeBmp24(QImage(64, 48, QImage::Format_RGB32), s.host("BMP\\A.BMP"));
  ASSERT_TRUE(startUp(*s.studio));
  EXPECT_EQ(s.studio->mode, Mode::Idle);
  EXPECT_EQ(s.panel.left(Control::YearList), 24);
  EXPECT_TRUE(s.dialogs.shown().empty());
}

// Without the default background the idle screen still comes up whole (no dark-blue fill
// over it); the user is told once which picture is missing.
TEST(StartUp, AMissingBackgroundIsToldOnceAndTheIdleScreenStaysWhole) {
  Scratch s;
  ASSERT_TRUE(startUp(*s.studio));
  ASSERT_EQ(s.dialogs.prompts().size(), 1);
  EXPECT_TRUE(s.dialogs.prompts()[0].contains("BMP\\A.BMP が見つかりません"));
  EXPECT_EQ(s.studio->canvas.pixel(600, 620), kWindowColour);
  s.dialogs.clear();
  showIdleScreen(*s.studio);
  EXPECT_TRUE(s.dialogs.shown().empty());
}

// A program killed between a write and its rename leaves its sibling behind; the next start
// removes it and keeps the file it was meant to replace. Only our own siblings whose process
// has ended go: a user's "*.part" files and a running renderer's siblings stay.
TEST(StartUp, RemovesOnlySiblingsOfEndedProcesses) {
  Scratch s;
  writeBmp24(QImage(64, 48, QImage::Format_RGB32), s.host("BMP\\A.BMP"));
  const QString dead = QString::number(deadPid());
  const QString alive = QString::number(::getppid());
  const QStringList gone = {"TMP\\.VALK10.TXT.calcanvas-" + dead + ".part",
                            "BMP\\.Z00003.BMP.calcanvas-" + dead + ".part",
                            "DATA\\.COLOR.TXT.calcanvas-" + dead + ".part",
                            "BMP\\.calcanvas-render-" + dead + "-4.part"};
  const QStringList kept = {
      "BMP\\family photos.part",     "TMP\\VALK10.TXT.part",
      "DATA\\download.part",         "BMP\\.render-0.calcanvas-" + alive + ".part",
      "BMP\\.x.calcanvas-12ab.part", "BMP\\NOTES.TXT"};
  for (const QString& name : gone + kept) s.write(name, "x");
  ASSERT_TRUE(startUp(*s.studio));
  for (const QString& name : gone)
    EXPECT_FALSE(QFileInfo::exists(s.host(name))) << name.toStdString();
  for (const QString& name : kept) EXPECT_EQ(s.read(name), "x") << name.toStdString();
  EXPECT_TRUE(QFileInfo::exists(s.host("BMP\\A.BMP")));
}

// One window owns a working folder: a second start on it is told which folder is in use and
// ends without touching anything; once the first has gone, the folder can be used again.
TEST(StartUp, ASecondWindowOnTheFolderIsRefused) {
  Scratch s;
  writeBmp24(QImage(64, 48, QImage::Format_RGB32), s.host("BMP\\A.BMP"));
  ASSERT_TRUE(startUp(*s.studio));
  s.write("BMP\\.Z00003.BMP.calcanvas-" + QString::number(deadPid()) + ".part", "x");
  const auto listing = [&] {
    QStringList all;
    QDirIterator it(s.dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile f(path);
      f.open(QIODevice::ReadOnly);
      all << path + QString::number(qHash(f.readAll()));
    }
    all.sort();
    return all;
  };
  const QStringList before = listing();
  ScriptedDialogs dialogs;
  test::RecordingPanel panel;
  {
    Studio second(dialogs, panel, WorkDir(s.dir.path()));
    EXPECT_FALSE(startUp(second));
    ASSERT_EQ(dialogs.prompts().size(), 1);
    EXPECT_TRUE(dialogs.prompts()[0].contains(s.dir.path())) << dialogs.prompts()[0].toStdString();
    EXPECT_TRUE(dialogs.prompts()[0].contains("使っています"));
    EXPECT_EQ(dialogs.shown()[0].icon, Icon::Stop);
    EXPECT_EQ(listing(), before);
  }
  s.studio.reset();
  Studio third(dialogs, panel, WorkDir(s.dir.path()));
  EXPECT_TRUE(startUp(third));
}

// Started in a folder that is no working folder, the window says so in the user's language
// (ctest runs this once under LANGUAGE=en and once under LANGUAGE=ja) and names the launcher.
TEST(StartUp, NamesTheMissingFoldersAndStops) {
  Scratch s({"TMP", "BMP"});
  EXPECT_FALSE(startUp(*s.studio));
  ASSERT_EQ(s.dialogs.shown().size(), 1u);
  const QString& told = s.dialogs.shown()[0].prompt;
  EXPECT_TRUE(told.section('\n', 0, 0).endsWith(": DATA")) << told.toStdString();
  EXPECT_TRUE(told.contains("calcanvas-start"));
  EXPECT_TRUE(told.contains(japaneseLocale() ? "次のフォルダがありません" : "lacks these folders"))
      << told.toStdString();
  EXPECT_EQ(s.studio->mode, Mode::Start);
  EXPECT_FALSE(QFileInfo::exists(s.host("DATA"))) << "never creates folders";
}

}  // namespace
}  // namespace cc
