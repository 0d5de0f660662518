/*
 * Month pictures in one folder: begin prepares the folder and gives each month a job that writes
 * to a sibling of its target, and month(i), called after begin with the same index, renames that
 * sibling over the target.
 */
#include "render/folder_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/safe_file.h"

namespace cc {

FolderOutput::FolderOutput(QString folder, PictureFormat format)
    : folder_(std::move(folder)), format_(format) {}

Failure FolderOutput::begin(const std::vector<YearMonth>& months, std::vector<MonthJob>& jobs) {
  if (const Failure f = prepareFolder(
          folder_, QCoreApplication::translate("calcanvas-render", "出力フォルダを作れません: %1")
                       .arg(folder_)))
    return f;
  for (const YearMonth& ym : months) {
    const QString target =
        QDir::cleanPath(QDir(folder_).filePath(monthFileName(ym.year, ym.month, format_)));
    targets_.push_back(target);
    jobs.push_back({ym, siblingPathOf(target)});
  }
  jobs_ = jobs;
  return {};
}

OutputStep FolderOutput::month(std::size_t i, const RenderedMonth& picture) {
  const QString& target = targets_[i];
  // An unwritten picture or a failed rename reports only that the target cannot be written;
  // success names the file by its base name.
  if (!picture.written || !renameOver(jobs_[i].siblingPath, target))
    return {{}, {}, {}, cannotWrite(target)};
  return {{target}, {}, QFileInfo(target).fileName(), {}};
}

}  // namespace cc
