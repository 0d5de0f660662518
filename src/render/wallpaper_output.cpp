/*
 * Renders into the wallpaper folder in three steps: begin makes the folder and gives each month a
 * temporary sibling path built from "render-<index>", month moves each whole picture to the next
 * free numbered name, and finish prunes the folder to three pictures and sets the last one on the
 * desktop. begin has to run first, because month and finish read the folder_ and jobs_ it fills.
 */
#include "render/wallpaper_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/safe_file.h"
#include "render/wallpaper.h"
#include "render/wallpaper_folder.h"

namespace cc {

Failure WallpaperOutput::begin(const std::vector<YearMonth>& months, std::vector<MonthJob>& jobs) {
  folder_ = wallpaperFolder();
  if (const Failure f = prepareFolder(
          folder_, QCoreApplication::translate("calcanvas-render", "壁紙フォルダを作れません: %1")
                       .arg(folder_)))
    return f;
  // The name is claimed when the picture is whole, so it gets the next free number.
  for (std::size_t i = 0; i < months.size(); ++i)
    jobs.push_back(
        {months[i], siblingPathOf(QDir(folder_).filePath(QStringLiteral("render-%1").arg(i)))});
  jobs_ = jobs;
  return {};
}

OutputStep WallpaperOutput::month(std::size_t i, const RenderedMonth& picture) {
  const YearMonth ym = jobs_[i].when;
  const QString target = picture.written ? claimWallpaperName(folder_, jobs_[i].siblingPath,
                                                              ym.year, ym.month, pixels_)
                                         : QString();
  // An unwritten picture or an unclaimed name returns a failure naming the folder, and last_ keeps
  // the earlier picture.
  if (target.isEmpty()) return {{}, {}, {}, cannotWrite(folder_)};
  last_ = target;
  return {{}, {}, QFileInfo(target).fileName(), {}};
}

OutputStep WallpaperOutput::finish() {
  keepNewestWallpapers(folder_, 3);
  const WallpaperResult result =
      setWallpaper(desktopFromNames(qEnvironmentVariable("XDG_CURRENT_DESKTOP")),
                   QFileInfo(last_).absoluteFilePath());
  if (result.code != kExitOk) return {{}, {}, {}, {result.code, result.message}};
  return {{result.message}, {}, {}, {}};
}

}  // namespace cc
