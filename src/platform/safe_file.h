// Replacing a file so that it ends up either wholly new or exactly as it was: the bytes go to
// a hidden sibling ".<file>.calcanvas-<pid>.part", every step is checked (a full disk shows
// at the write, the flush or the close), and only then is the sibling renamed over the file.
// The name carries the writer's process, so two programs writing one file never share a
// sibling, and a sibling is stale only when its process is gone.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace cc {

// Streams a file's new content into its sibling; commit() renames it over the target.
// Dropped without commit(), the sibling is removed and the target stays as it was.
class SiblingWriter {
 public:
  explicit SiblingWriter(QString hostPath);
  ~SiblingWriter();
  SiblingWriter(const SiblingWriter&) = delete;
  SiblingWriter& operator=(const SiblingWriter&) = delete;

  // False once any write has failed (later writes then do nothing).
  bool write(const char* data, qint64 size);
  // flushToDisk: wait until the bytes are on the disk before the rename (records, whose
  // loss would lose settings); snapshots and pictures skip it. False, with the target
  // untouched and the sibling gone, when any step failed.
  bool commit(bool flushToDisk);
  // The same, but `place` moves the closed sibling where it belongs (and may refuse); the
  // sibling is removed when it is still there afterwards.
  bool commitWith(bool flushToDisk, const std::function<bool(const QString& sibling)>& place);

 private:
  void discard();

  QString target_;
  QString sibling_;
  int fd_ = -1;
  bool ok_ = false;
};

// The whole new content at once.
bool replaceFile(const QString& hostPath, const QByteArray& bytes, bool flushToDisk);

// The sibling this process writes a file's new content to: ".<name>.calcanvas-<pid>.part"
// beside it.
QString siblingPathOf(const QString& hostPath);

// Moves a file to a name that must not exist yet, in one step: false with errno EEXIST when
// something is there (which stays as it was), or another errno.
bool moveNoReplace(const QString& from, const QString& to);

// Removes the siblings in a folder whose process has ended (or is this one, which has
// written none yet when it calls this): what a program killed between its write and its
// rename left. Files of other names are never touched.
void removeDeadSiblings(const QString& folderHostPath);

}  // namespace cc
