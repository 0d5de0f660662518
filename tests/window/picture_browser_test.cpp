#include "app/picture_browser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"

// Readable failure messages for texts and lists of texts.
static void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
static void PrintTo(const QStringList& s, std::ostream* os) {
  *os << '[' << s.join("|").toStdString() << ']';
}

namespace cc {
namespace {

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

void touch(const QString& path) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write("BM");
}

// A working directory whose picture folder holds three pictures in mixed case, a text
// file and a subfolder with one more picture. The records name pictures kept in DATA, so
// nothing but the test's own files stands in the picture folder.
struct Browser {
  Browser() {
    for (const char* f : {"TMP", "DATA", "BMP/sub"}) QDir(dir.path()).mkpath(f);
    for (const char* f : {"b.bmp", "C.BMP", "写真 1.BMP", "notes.txt", "sub/inner.Bmp"})
      touch(bmp + QLatin1Char('/') + QString::fromUtf8(f));
    touch(dir.filePath("DATA/BG.BMP"));
    touch(dir.filePath("DATA/P.BMP"));
    writeFile(dir.filePath("TMP/VALK10.TXT"), "DATA\\BG.BMP\r\n");
    writeFile(dir.filePath("TMP/VALK_80_GA.TXT"), "DATA\\P.BMP\r\n");
    form = std::make_unique<MainWindow>(dir.path(), &dialogs);
    form->show();
    EXPECT_TRUE(form->load());
  }
  PictureBrowser& browser() { return form->panel().browser(); }
  QStringList files() {
    QStringList names;
    for (int i = 0; i < browser().files()->count(); ++i)
      names << browser().files()->item(i)->text();
    return names;
  }
  QTreeWidgetItem* folderRow(const QString& text) {
    const auto rows = browser().folders()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return rows.isEmpty() ? nullptr : rows.front();
  }
  void press(const QString& file, Qt::MouseButton button) {
    FileList* list = browser().files();
    const QRect row = list->visualItemRect(list->findItems(file, Qt::MatchExactly).front());
    QTest::mousePress(list->viewport(), button, {}, row.center());
    QTest::mouseRelease(list->viewport(), button, {}, row.center());
  }
  QByteArray firstLine(const char* record) {
    const QByteArray bytes = readFile(dir.filePath(QString::fromLatin1(record)));
    return bytes.left(bytes.indexOf("\r\n"));
  }

  QTemporaryDir dir;
  const QString bmp = QDir(dir.path()).absoluteFilePath("BMP");
  ScriptedDialogs dialogs;
  std::unique_ptr<MainWindow> form;
};

TEST(PictureBrowser, StartsInThePictureFolderAndListsItsPicturesInNameOrder) {
  Browser b;
  WidgetPanel& p = b.form->panel();
  EXPECT_EQ(p.widget(Control::DriveList)->geometry(), QRect(210, 16, 57, 20));
  EXPECT_EQ(p.widget(Control::FolderList)->geometry(), QRect(268, 16, 225, 352));
  EXPECT_EQ(p.widget(Control::FileList)->geometry(), QRect(500, 16, 177, 352));

  EXPECT_EQ(b.browser().folders()->path(), b.bmp);
  EXPECT_EQ(b.browser().files()->folder(), b.bmp);
  EXPECT_EQ(b.files(), QStringList({"b.bmp", "C.BMP", "写真 1.BMP"}));
  EXPECT_EQ(b.browser().files()->fileName(), QString());

  // Entering the subfolder by a double-click, and back up by the parent's row.
  QTreeWidgetItem* sub = b.folderRow("sub");
  ASSERT_TRUE(sub);
  FolderList* folders = b.browser().folders();
  const QPoint subCentre = folders->visualItemRect(sub).center();
  QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, subCentre);
  EXPECT_EQ(folders->path(), b.bmp) << "a single click only selects";
  QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, subCentre);
  EXPECT_EQ(folders->path(), b.bmp + "/sub");
  EXPECT_EQ(b.files(), QStringList({"inner.Bmp"}));
  emit folders->itemActivated(b.folderRow("BMP"), 0);
  EXPECT_EQ(folders->path(), b.bmp);
  EXPECT_EQ(b.files().size(), 3);

  // A picture saved into the folder shown turns up by itself.
  touch(b.bmp + "/a.bmp");
  EXPECT_TRUE(QTest::qWaitFor([&] { return b.files().size() == 4; }, 5000));
  EXPECT_EQ(b.files().front(), QStringLiteral("a.bmp"));
}

TEST(PictureBrowser, TheFileListFollowsTheFolderWithinASecondKeepingTheSelection) {
  Browser b;
  b.press("C.BMP", Qt::LeftButton);
  const auto within = [&](const QStringList& expected) {
    return QTest::qWaitFor([&] { return b.files() == expected; }, 1000);
  };
  // Another program renames one file, removes another and adds a third: the list shows
  // it, and the selected file stays selected.
  QFile::rename(b.bmp + "/b.bmp", b.bmp + "/d.BMP");
  EXPECT_TRUE(within({"C.BMP", "d.BMP", "写真 1.BMP"})) << b.files().join("|").toStdString();
  QFile::remove(b.bmp + "/写真 1.BMP");
  touch(b.bmp + "/0.bmp");
  EXPECT_TRUE(within({"0.bmp", "C.BMP", "d.BMP"})) << b.files().join("|").toStdString();
  EXPECT_EQ(b.browser().files()->fileName(), QStringLiteral("C.BMP"));
  // The selected file renamed: nothing is selected, so a press stores nothing unseen.
  QFile::rename(b.bmp + "/C.BMP", b.bmp + "/e.bmp");
  EXPECT_TRUE(within({"0.bmp", "d.BMP", "e.bmp"})) << b.files().join("|").toStdString();
  EXPECT_EQ(b.browser().files()->fileName(), QString());
}

TEST(PictureBrowser, PressingAFileStoresItAsTheSelectedPicture) {
  Browser b;
  // Nothing selected yet: a press on the empty part of the list stores nothing.
  QTest::mouseClick(b.browser().files()->viewport(), Qt::LeftButton, {}, QPoint(20, 300));
  EXPECT_EQ(b.firstLine("TMP/VALK10.TXT"), QByteArray("DATA\\BG.BMP"));

  b.press("写真 1.BMP", Qt::RightButton);
  const QByteArray chosen = (b.bmp + "\\写真 1.BMP").toUtf8();
  EXPECT_EQ(b.firstLine("TMP/VALK10.TXT"), chosen);
  EXPECT_EQ(readFile(b.dir.filePath("TMP/VALK_10_GA.TXT")), chosen + "\r\n");

  // The selector button switches to the paste picture; the next press stores that.
  QPushButton* selector = b.form->panel().button(Control::SelectorButton);
  QTest::mouseClick(selector, Qt::LeftButton);
  EXPECT_EQ(selector->text(), QStringLiteral("貼付  [背景/貼り付け]画像"));
  EXPECT_EQ(readFile(b.dir.filePath("TMP/F_BAPA_VAL.TXT")), QByteArray(" 2 \r\n"));
  b.press("C.BMP", Qt::LeftButton);
  EXPECT_EQ(b.firstLine("TMP/VALK_80.TXT"), (b.bmp + "\\C.BMP").toUtf8());
  EXPECT_EQ(readFile(b.dir.filePath("TMP/VALK_80_GA.TXT")), (b.bmp + "\\C.BMP\r\n").toUtf8());
  EXPECT_EQ(b.firstLine("TMP/VALK10.TXT"), chosen) << "the background stays";

  QTest::mouseClick(selector, Qt::LeftButton);
  EXPECT_EQ(selector->text(), QStringLiteral("背景  [背景/貼り付け]画像"));
  EXPECT_TRUE(b.dialogs.shown().empty());
}

// The press repaints the row at once; nothing repaints it again once a double click could
// no longer come (the item view's half-second timer).
TEST(PictureBrowser, APressedRowIsNotPaintedAgainLater) {
  struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } count;
  Browser b;
  b.press("C.BMP", Qt::LeftButton);
  QTest::qWait(100);
  b.browser().files()->viewport()->installEventFilter(&count);
  QTest::qWait(QApplication::doubleClickInterval() + 400);
  EXPECT_EQ(count.paints, 0);
  EXPECT_EQ(b.browser().files()->fileName(), QStringLiteral("C.BMP"));
}

TEST(PictureBrowser, ChangingTheDriveShowsItsRootAndAnUnreadableOneIsRefused) {
  Browser b;
  DriveList* drives = b.browser().drives();
  ASSERT_GE(drives->count(), 2);
  EXPECT_EQ(drives->itemData(0).toString(), QStringLiteral("/"));
  EXPECT_EQ(drives->itemData(1).toString(), QDir::homePath());

  // The start folder's drive is shown; each change enters the chosen drive's folder.
  const int start = drives->currentIndex();
  for (int index : {start == 0 ? 1 : 0, start}) {
    drives->setCurrentIndex(index);
    EXPECT_EQ(b.browser().folders()->path(), drives->itemData(index).toString());
    EXPECT_EQ(b.browser().files()->folder(), drives->itemData(index).toString());
  }

  // A drive that has gone: the user is told, and folder and drive stay as they were.
  drives->addItem(QStringLiteral("gone"), b.dir.filePath("gone"));
  drives->setCurrentIndex(drives->count() - 1);
  ASSERT_EQ(b.dialogs.shown().size(), 1u);
  EXPECT_TRUE(b.dialogs.shown()[0].prompt.contains(b.dir.filePath("gone")));
  EXPECT_EQ(b.browser().folders()->path(), drives->itemData(start).toString());
  EXPECT_EQ(drives->currentIndex(), start);
}

}  // namespace
}  // namespace cc
