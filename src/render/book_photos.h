// The photos of a run's months from a folder: the pictures it holds in their names' natural
// order, one a month, each checked readable before anything is written.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/command_console.h"
#include "platform/pictures.h"

namespace cc {

// Natural order of names: runs of digits compare as numbers ("2.jpg" before "10.jpg"), the
// rest without regard to case; names equal that way keep a fixed order by their bytes.
bool naturalLess(const QString& a, const QString& b);

// The pictures of the folder the program reads (by their names' endings, in any case), in
// natural order; hidden files and sub-folders are not among them.
QStringList photosOfFolder(const QString& folder);

// The photo of each of `count` months, from the folder's first; what to say on standard
// error (the photos repeat when there are fewer than months); or why there are none.
struct MonthPhotos {
  std::vector<QString> paths;
  QString note;
  Failure failure;
};
MonthPhotos choosePhotos(const QString& folder, std::size_t count);

// Whether the picture decodes (at a small size, which reads the whole file for less): the
// reader's message naming the file when it does not. With `keptAsData` (a book that holds
// plain JPEGs as they are, see PhotoPage) such a JPEG is never decoded: it is taken when
// the decoder reads its header and its markers hold what the decoding would check first.
QString unreadablePicture(Pictures& pictures, const QString& path, bool keptAsData = false);

// The message of the first picture of the list that does not decode ("" when all do), the
// pictures checked on up to `workers` threads.
QString firstUnreadablePicture(const QStringList& paths, int workers, bool keptAsData = false);

}  // namespace cc
