// The wallpaper folder: where --wallpaper writes, how its pictures are named, and which of
// them stay.
#pragma once

#include <QSize>
#include <QString>

namespace cc {

// $XDG_DATA_HOME/calcanvas/wallpaper, or ~/.local/share/calcanvas/wallpaper when
// XDG_DATA_HOME is unset, empty or relative.
QString wallpaperFolder();

// "2027-03_1920x1080_7.png".
QString wallpaperFileName(int year, int month, QSize size, int number);

// The number of one of our pictures in the folder ("YYYY-MM_WxH_n.png"), or 0 for any
// other name.
int wallpaperNumber(const QString& fileName);

// Gives the written sibling the first free name of the month after every number in the
// folder, never replacing a file (a run beside this one takes another number). Returns the
// picture's path, or "" when the folder takes no file.
QString claimWallpaperName(const QString& folder, const QString& sibling, int year, int month,
                           QSize size);

// Removes our pictures beyond the `keep` of the highest numbers; other files stay.
void keepNewestWallpapers(const QString& folder, int keep);

}  // namespace cc
