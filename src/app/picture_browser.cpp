/*
 * Provides a three-part browser of the local file system: a drop-down list of drive roots, a tree
 * showing the chain from the root to the current folder followed by that folder's subfolders, and
 * a list of picture files. PictureBrowser links them. Choosing a drive enters its root in the
 * folder tree, and each successful folder change refills the file list and moves the single
 * watched path to the new folder. A change seen by the watcher lists both the tree and the files
 * again. Nothing is shown until start finds a readable folder, and a folder that cannot be entered
 * leaves everything as it was and is reported through unreadable.
 */
#include "app/picture_browser.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

#include "platform/picture_reader.h"

namespace cc {
namespace {

// A folder drawn here: the style's own icons are looked up in the icon themes and read
// through the picture readers, which costs the first start several milliseconds.
QIcon folderIcon(bool open) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  const QColor edge(150, 110, 30), back(230, 190, 90), front(250, 215, 120);
  p.setPen(edge);
  p.setBrush(back);
  p.drawRect(1, 4, 13, 9);
  p.drawRect(1, 2, 5, 2);
  p.setBrush(front);
  // The open icon slants its front face over the back; the closed one covers the lower part of the
  // back with a plain rectangle.
  if (open)
    p.drawPolygon(QPolygon({QPoint(1, 13), QPoint(4, 7), QPoint(15, 7), QPoint(12, 13)}));
  else
    p.drawRect(1, 6, 13, 7);
  return QIcon(pixmap);
}

// Each tree row shows only one path part as its text, while its full absolute path is kept under
// this role for entering the folder.
constexpr int kPathRole = Qt::UserRole;

// File systems that hold no user files.
bool isPseudo(const QByteArray& type) {
  // The file system type must match exactly, so a FUSE type not named in this list still counts as
  // real.
  static const QByteArrayList kPseudo = {
      "proc",       "sysfs",    "devtmpfs", "devpts",          "tmpfs",      "cgroup", "cgroup2",
      "securityfs", "pstore",   "bpf",      "tracefs",         "debugfs",    "mqueue", "hugetlbfs",
      "fusectl",    "configfs", "autofs",   "binfmt_misc",     "efivarfs",   "nsfs",   "ramfs",
      "rpc_pipefs", "squashfs", "overlay",  "fuse.gvfsd-fuse", "fuse.portal"};
  return kPseudo.contains(type);
}

// Appending the slash keeps "/media2" from counting as under "/media". For the folder "/" the
// prefix becomes "//", so only "/" itself matches it, which is why showDriveOf tests the root
// separately.
bool under(const QString& path, const QString& folder) {
  return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

QString canonicalFolder(const QString& folder) {
  // The path is made absolute and "." and ".." parts are collapsed, but links are not resolved.
  return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

struct Drive {
  QString text;
  QString root;
};

// The root, the home folder, then media mounts and other block devices with folders on
// them, each once.
QList<Drive> drives() {
  // The root and home always come first, so a mount at "/" or at the home folder is later skipped
  // as a duplicate.
  QList<Drive> list = {{QStringLiteral("/"), QStringLiteral("/")},
                       {QStringLiteral("~"), QDir::homePath()}};
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
    if (!v.isValid() || !v.isReady() || isPseudo(v.fileSystemType())) continue;
    const QString root = v.rootPath();
    const bool media = under(root, QStringLiteral("/media")) ||
                       under(root, QStringLiteral("/mnt")) ||
                       under(root, QStringLiteral("/run/media"));
    const QByteArray device = v.device();
    // A disk means a real block device that is neither a loop device nor a mount under /boot.
    const bool disk = device.startsWith("/dev/") && !device.startsWith("/dev/loop") &&
                      !under(root, QStringLiteral("/boot"));
    if (!(media || disk) || !QFileInfo(root).isDir()) continue;
    if (std::any_of(list.begin(), list.end(), [&](const Drive& d) { return d.root == root; }))
      continue;
    QString name = v.displayName();
    // When the volume has no name of its own, the last path part is shown, so "/mnt/usb" appears
    // as "usb".
    if (name == root) name = QFileInfo(root).fileName();
    list.push_back({name, root});
  }
  return list;
}

}  // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
  fill();
  // An empty list reports index -1, which must not be sent on as a drive.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) emit driveChanged(drive());
  });
}

void DriveList::fill() {
  // The shown drive's root is remembered so the same drive is chosen again after the refill. If it
  // has gone, row 0, the root, is chosen. The signal blocker keeps a refill from emitting
  // driveChanged and moving the folder tree.
  const QString shown = drive();
  const QSignalBlocker block(this);
  clear();
  int widest = 0;
  for (const Drive& d : drives()) {
    addItem(d.text, d.root);
    setItemData(count() - 1, d.root, Qt::ToolTipRole);
    widest = std::max(widest, fontMetrics().horizontalAdvance(d.text));
  }
  // The closed list is narrow; its rows open wide enough to read.
  view()->setMinimumWidth(widest + 24);
  const int index = findData(shown);
  setCurrentIndex(index >= 0 ? index : 0);
}

void DriveList::showPopup() {
  // The drives are listed again on every opening, so volumes mounted since the last opening
  // appear.
  fill();
  QComboBox::showPopup();
}

void DriveList::showDriveOf(const QString& folder) {
  // The drive with the longest root that holds the folder.
  int best = 0;
  // Row 0 is the root, so the search starts there, and a longer matching root takes over. For
  // example, "/media/me/usb/pics" picks "/media/me/usb" (13 characters) over "/" (1 character).
  // With home at "/home/me", "/home/me/x" picks "~".
  for (int i = 0; i < count(); ++i) {
    const QString root = itemData(i).toString();
    if ((root == QStringLiteral("/") || under(folder, root)) &&
        root.size() > itemData(best).toString().size())
      best = i;
  }
  const QSignalBlocker block(this);
  setCurrentIndex(best);
}

FolderList::FolderList(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setIndentation(10);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  header()->setStretchLastSection(false);
  connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    const QString folder = item->data(0, kPathRole).toString();
    // The row's stored path is entered; if it cannot be read, the tree stays as it was and the
    // path is reported.
    if (!setPath(folder)) emit unreadable(folder);
  });
}

bool FolderList::setPath(const QString& folder) {
  const QString p = canonicalFolder(folder);
  const QFileInfo info(p);
  // Listing a folder needs read permission and entering it needs execute permission. On failure,
  // path_ and the rows stay as they were and no signal is sent.
  if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
  path_ = p;
  fill();
  // This is sent even when the folder is the same one, so the file list is reset and the watcher
  // is set again.
  emit pathChanged(path_);
  return true;
}

void FolderList::refresh() {
  QString p = path_;
  // A folder that still exists is refilled quietly, without pathChanged. Otherwise the nearest
  // existing parent is entered: if "/a/b/c" has gone but "/a/b" remains, "/a/b" is entered, and
  // the file list and watcher follow through pathChanged.
  if (QFileInfo(p).isDir()) {
    fill();
    return;
  }
  while (!QFileInfo(p).isDir() && p != QStringLiteral("/")) p = QFileInfo(p).path();
  setPath(p);
}

void FolderList::fill() {
  // Clearing and setting the current row would otherwise emit item signals in the middle of
  // rebuilding.
  const QSignalBlocker block(this);
  clear();
  const QIcon open = folderIcon(true);
  const QIcon closed = folderIcon(false);

  // The chain from the root down to the current folder.
  auto* item = new QTreeWidgetItem(this, {QStringLiteral("/")});
  item->setIcon(0, open);
  item->setData(0, kPathRole, QStringLiteral("/"));
  QString sofar;
  for (const QString& part : path_.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    sofar += QLatin1Char('/') + part;
    item = new QTreeWidgetItem(item, {part});
    item->setIcon(0, open);
    item->setData(0, kPathRole, sofar);
  }
  QTreeWidgetItem* current = item;
  // At the root the prefix is empty, so subfolders get "/name" and not "//name".
  const QString prefix = path_ == QStringLiteral("/") ? QString() : path_;
  // A link to a FIFO, device or socket passes QDir's folder filter; only folders are shown.
  for (const QFileInfo& info : QDir(path_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                         QDir::Name | QDir::IgnoreCase)) {
    if (!info.isDir()) continue;
    const QString name = info.fileName();
    auto* sub = new QTreeWidgetItem(current, {name});
    sub->setIcon(0, closed);
    sub->setData(0, kPathRole, prefix + QLatin1Char('/') + name);
  }
  // The user cannot expand rows, so every level is opened here.
  expandAll();
  setCurrentItem(current);
  scrollToItem(current);
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileList::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (hint == EnsureVisible && viewport()->rect().contains(visualRect(index))) return;
  QListWidget::scrollTo(index, hint);
}

void FileList::setFolder(const QString& folder) {
  folder_ = folder;
  // Clearing first empties the selection, so refresh does not select a file in the new folder just
  // because it has the same name.
  clear();
  refresh();
}

void FileList::refresh() {
  // The selection is kept by exact name. If that file has gone, nothing is selected. Both the
  // refill and the reselection run under the blocker, so no selection signal fires.
  const QString selected = fileName();
  const QSignalBlocker block(this);
  clear();
  // Without QDir::CaseSensitive the pattern matches any case.
  addItems(
      QDir(folder_).entryList(pictureNamePatterns(), QDir::Files, QDir::Name | QDir::IgnoreCase));
  if (selected.isEmpty()) return;
  const QList<QListWidgetItem*> same = findItems(selected, Qt::MatchExactly);
  if (!same.isEmpty()) setCurrentItem(same.front());
}

QString FileList::fileName() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  // Only one row can be selected, so the first selected item is the selected file.
  return selected.isEmpty() ? QString() : selected.front()->text();
}

void FileList::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  emit pressed();
}

// All three lists are children of the parent widget, not of this object, so the parent owns them
// and lays them out.
PictureBrowser::PictureBrowser(QWidget* parent)
    : QObject(parent),
      drives_(new DriveList(parent)),
      folders_(new FolderList(parent)),
      files_(new FileList(parent)) {
  connect(drives_, &DriveList::driveChanged, this, [this](const QString& root) {
    if (folders_->setPath(root)) {
      driveIndex_ = drives_->currentIndex();
      return;
    }
    {
      // The combo goes back to the last drive that could be read, without emitting again. Before
      // start has succeeded, driveIndex_ is -1 and no row stays chosen.
      const QSignalBlocker block(drives_);
      drives_->setCurrentIndex(driveIndex_);
    }
    emit unreadable(root);
  });
  connect(folders_, &FolderList::pathChanged, this, [this](const QString& path) {
    // This runs for every successful folder change, including refresh's fall back to a parent.
    files_->setFolder(path);
    watch(path);
  });
  connect(folders_, &FolderList::unreadable, this, &PictureBrowser::unreadable);
  // Pictures saved or copied into the folder shown appear without a new visit.
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
    // The tree refresh also covers the shown folder being removed, and the file refresh keeps the
    // selected picture.
    folders_->refresh();
    files_->refresh();
  });
}

void PictureBrowser::start(const QStringList& candidates) {
  for (const QString& folder : candidates) {
    // The first candidate that can be entered wins. Its drive is selected without a change event,
    // so the folder is not entered a second time. If no candidate can be read, nothing is shown.
    if (!folders_->setPath(folder)) continue;
    drives_->showDriveOf(folders_->path());
    driveIndex_ = drives_->currentIndex();
    return;
  }
}

void PictureBrowser::watch(const QString& folder) {
  // Only the folder being shown is watched; the previous one is dropped before the new one is
  // added.
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  watcher_.addPath(folder);
}

}  // namespace cc
