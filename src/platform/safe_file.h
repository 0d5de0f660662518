// Replacing a file so that it ends up either wholly new or exactly as it was: the bytes go to
// a sibling named "<file>.part", every step is checked (a full disk shows at the write, the
// flush or the close), and only then is the sibling renamed over the file.
#pragma once

#include <QByteArray>
#include <QString>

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

 private:
  void discard();

  QString target_;
  QString sibling_;
  int fd_ = -1;
  bool ok_ = false;
};

// The whole new content at once.
bool replaceFile(const QString& hostPath, const QByteArray& bytes, bool flushToDisk);

// The suffix of sibling files; one left behind by a program that was killed is stale.
inline const QString kSiblingSuffix = QStringLiteral(".part");

}  // namespace cc
