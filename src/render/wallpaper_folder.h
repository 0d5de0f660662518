// The wallpaper folder: where --wallpaper writes, how its pictures are named, and which of
// them stay. The folder lists the pictures this program put there (kWallpaperList, each
// with the file it was); only those are ever removed, whatever other files are called.
#pragma once

#include <QSize>
#include <QString>

namespace cc {

// The list of our pictures, beside them: one a line, "name<TAB>inode<TAB>size".
inline const char kWallpaperList[] = ".calcanvas-wallpapers";

// $XDG_DATA_HOME/calcanvas/wallpaper, or ~/.local/share/calcanvas/wallpaper when
// XDG_DATA_HOME is unset, empty or relative.
QString wallpaperFolder();

// "2027-03_1920x1080_7.png".
QString wallpaperFileName(int year, int month, QSize size, int number);

// The number of a name of our pictures' form ("YYYY-MM_WxH_n.png"), or 0 for any other
// name.
int wallpaperNumber(const QString& fileName);

// Gives the written sibling the first free name of the month after the highest number of
// our listed pictures, never replacing a file (a user's file or a run beside this one keeps
// its name; this one takes another), and lists it. Returns the picture's path, or "" when
// the folder takes no file.
QString claimWallpaperName(const QString& folder, const QString& sibling, int year, int month,
                           QSize size);

// Removes our listed pictures beyond the `keep` last claimed, each only while it is still
// the file that was written (the same inode and size); other files stay. Nothing is removed
// when the folder is a link to another folder.
void keepNewestWallpapers(const QString& folder, int keep);

}  // namespace cc
