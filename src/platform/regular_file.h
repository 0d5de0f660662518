// Opening only regular files: a FIFO, a device or a socket named where a picture, a record
// or a data file is expected is never opened, so no read can wait for a writer that never
// comes (or read a device for ever).
#pragma once

#include <QFile>
#include <QString>

namespace cc {

// Opens the file (links followed) for reading when it is a regular file. False when it is
// not, or cannot be opened; *special then says whether it is there but not a regular file.
bool openRegular(QFile& file, bool* special = nullptr);

// True when something other than a regular file or a folder is at the path (links
// followed): a FIFO, a device or a socket.
bool isSpecialFile(const QString& hostPath);

// "<path> は通常のファイルではありません（…）".
QString specialFileMessage(const QString& hostPath);

}  // namespace cc
