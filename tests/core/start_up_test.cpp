#include "shell/start_up.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <functional>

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

// What a power cut, another computer or a stray file leaves at the lock's name never keeps
// the window out: whatever cannot be read as a live holder's lock is taken over, and nothing
// there but a regular file is opened (a FIFO would block the start for ever).
TEST(StartUp, ALockNoLiveHolderHoldsIsTakenOver) {
  QTemporaryDir elsewhere;
  const QByteArray here = QSysInfo::machineHostName().toUtf8() + '\n' +
                          QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
  // Written an hour ago (the power cut was not just now).
  const auto file = [](const QByteArray& bytes) {
    return [bytes](const QString& lock) {
      QFile f(lock);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(bytes);
      f.flush();
      f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    };
  };
  const QByteArray fifo = QFile::encodeName(elsewhere.filePath("fifo"));
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  struct Case {
    const char* what;
    std::function<void(const QString& lock)> make;
  } cases[] = {
      {"left empty by a power cut", file("")},
      {"holding garbage", file(QByteArray("\x7f\0 garbage\n\n", 13))},
      {"a megabyte of garbage", file(QByteArray(1 << 20, 'x'))},
      {"of a process that has ended", file(QByteArray::number(deadPid()) + "\ncalcanvas\n" + here)},
      {"of a live process that is no calcanvas",
       file(QByteArray::number(::getppid()) + "\nsomething-else\n" + here)},
      {"written on another computer", file("4242\ncalcanvas\nfar-away\nnot-this-one\nboot\n")},
      {"a FIFO", [](const QString& lock) { ::mkfifo(QFile::encodeName(lock).constData(), 0600); }},
      {"of a process that has ended, a FIFO where the stale lock's removal is marked",
       [&](const QString& lock) {
         file(QByteArray::number(deadPid()) + "\ncalcanvas\n" + here)(lock);
         ::mkfifo(QFile::encodeName(lock + ".rmlock").constData(), 0600);
       }},
      {"a link to a FIFO",
       [&](const QString& lock) {
         ::symlink(fifo.constData(), QFile::encodeName(lock).constData());
       }},
      {"a link to nothing",
       [](const QString& lock) { ::symlink("/nonexistent", QFile::encodeName(lock).constData()); }},
      {"an empty folder", [](const QString& lock) { QDir().mkpath(lock); }},
  };
  for (const Case& c : cases) {
    Scratch s;
    writeBmp24(QImage(64, 48, QImage::Format_RGB32), s.host("BMP\\A.BMP"));
    const QString lock = s.host("TMP\\calcanvas.lock");
    c.make(lock);
    EXPECT_TRUE(startUp(*s.studio)) << c.what;
    EXPECT_TRUE(s.dialogs.shown().empty()) << c.what;
    EXPECT_TRUE(QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink()) << c.what;
    EXPECT_EQ(s.read("TMP\\calcanvas.lock").split('\n').first(),
              QByteArray::number(QCoreApplication::applicationPid()))
        << c.what;
  }
  EXPECT_TRUE(QFileInfo(elsewhere.filePath("fifo")).exists()) << "a link's target stays";
}

// A live holder, here or on another computer, a lock just being made, and a folder with
// files at the lock's name are refused without a change; the message says what to do: use the first
// window, or delete the lock file (another computer) or the folder, naming it.
TEST(StartUp, ALiveHolderOrAFolderAtTheLockIsRefusedSayingWhatToDo) {
  Scratch s;
  writeBmp24(QImage(64, 48, QImage::Format_RGB32), s.host("BMP\\A.BMP"));
  const QString lock = s.host("TMP\\calcanvas.lock");
  const QString shownLock = QDir::toNativeSeparators(lock);
  FolderOwner first;
  ASSERT_EQ(first.claim(s.host("TMP")), FolderOwner::Claim::Owned);
  EXPECT_FALSE(startUp(*s.studio));
  ASSERT_EQ(s.dialogs.prompts().size(), 1);
  const QString here = s.dialogs.prompts()[0];
  EXPECT_TRUE(
      here.contains(QStringLiteral("（プロセス %1）").arg(QCoreApplication::applicationPid())) &&
      here.contains(QStringLiteral("使っています")))
      << here.toStdString();
  first = FolderOwner();

  // A holder on another computer keeps its lock file locked, as a live one does.
  s.write("TMP\\calcanvas.lock", "4242\ncalcanvas\nfar-away\nnot-this-one\nboot\n");
  const int held = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  s.dialogs.clear();
  Studio second(s.dialogs, s.panel, WorkDir(s.dir.path()));
  EXPECT_FALSE(startUp(second));
  ASSERT_EQ(s.dialogs.prompts().size(), 1);
  const QString remote = s.dialogs.prompts()[0];
  EXPECT_TRUE(remote.contains(QStringLiteral("far-away で起動している calcanvas（プロセス 4242）")))
      << remote.toStdString();
  EXPECT_TRUE(remote.contains(shownLock + QStringLiteral(" を消してから"))) << remote.toStdString();
  ::close(held);
  EXPECT_EQ(s.read("TMP\\calcanvas.lock"), "4242\ncalcanvas\nfar-away\nnot-this-one\nboot\n");

  // A lock just made and not yet written: its holder may be between making and locking it.
  s.write("TMP\\calcanvas.lock", "");
  s.dialogs.clear();
  Studio starting(s.dialogs, s.panel, WorkDir(s.dir.path()));
  EXPECT_FALSE(startUp(starting));
  ASSERT_EQ(s.dialogs.prompts().size(), 1);
  EXPECT_TRUE(s.dialogs.prompts()[0].contains(QStringLiteral("使っています")));

  QFile::remove(lock);
  QDir().mkpath(lock + "/kept");
  s.dialogs.clear();
  Studio third(s.dialogs, s.panel, WorkDir(s.dir.path()));
  EXPECT_FALSE(startUp(third));
  ASSERT_EQ(s.dialogs.prompts().size(), 1);
  EXPECT_TRUE(s.dialogs.prompts()[0].contains(shownLock)) << s.dialogs.prompts()[0].toStdString();
  EXPECT_EQ(s.dialogs.shown()[0].icon, Icon::Stop);
  EXPECT_TRUE(QFileInfo(lock + "/kept").isDir());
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
