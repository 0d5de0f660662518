// The panel's picture browser: the drive, folder and file lists. Choosing a drive sets the folder
// list's path, entering a folder sets the file list's folder; a press on the file list is handed on
// for storing.
#pragma once

#include <QComboBox>
#include <QFileSystemWatcher>
#include <QListWidget>
#include <QTreeWidget>

namespace cc {

// DriveList: the file-system root, the home folder and mounted media.
class DriveList : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveList(QWidget* parent);
  // Folder of the chosen drive.
  QString drive() const { return currentData().toString(); }
  // Selects the drive that holds the folder, without a change event.
  void showDriveOf(const QString& folder);

 signals:
  void driveChanged(const QString& root);

 protected:
  void showPopup() override;  // a stick plugged in meanwhile shows up

 private:
  void fill();
};

// FolderList: the folders from the root down to the current one, then the current folder's
// subfolders. Double-click or Return on a row enters that folder.
class FolderList : public QTreeWidget {
  Q_OBJECT
 public:
  explicit FolderList(QWidget* parent);
  // Absolute path of the current folder ("/" for the root).
  const QString& path() const { return path_; }
  // Enters the folder. False (nothing changes) when it is missing or cannot be read.
  bool setPath(const QString& folder);
  // Lists the current folder again; a vanished folder gives way to its nearest parent.
  void refresh();

 signals:
  void pathChanged(const QString& path);
  void unreadable(const QString& folder);

 protected:
  // Every row stands open: no expand arrows.
  void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

 private:
  void fill();
  QString path_;
};

// FileList: the pictures of one folder ("*.BMP" and the photo kinds the program reads), matched
// without regard to case, in name order.
class FileList : public QListWidget {
  Q_OBJECT
 public:
  explicit FileList(QWidget* parent);
  const QString& folder() const { return folder_; }
  void setFolder(const QString& folder);
  // Lists the folder again, keeping the selected file selected.
  void refresh();
  // Name of the selected file; "" when none is selected.
  QString fileName() const;
  // A row already in full view is left as it is: the item view asks for this half a second
  // after every press (once a double click can no longer come), and would paint the row
  // again with the same pixels.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 signals:
  // Any mouse button, after the list has moved its selection to the pressed row.
  void pressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString folder_;
};

class PictureBrowser : public QObject {
  Q_OBJECT
 public:
  explicit PictureBrowser(QWidget* parent);
  DriveList* drives() const { return drives_; }
  FolderList* folders() const { return folders_; }
  FileList* files() const { return files_; }
  // Shows the folder (the first of the candidates that can be read) with its drive.
  void start(const QStringList& candidates);

 signals:
  void unreadable(const QString& folder);

 private:
  void watch(const QString& folder);

  DriveList* drives_;
  FolderList* folders_;
  FileList* files_;
  QFileSystemWatcher watcher_;
  int driveIndex_ = -1;  // the drive shown, restored when a chosen drive cannot be read
};

}  // namespace cc
