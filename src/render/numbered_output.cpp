#include "render/numbered_output.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "draw/composition.h"
#include "files/numbered_save.h"
#include "files/output_record.h"
#include "platform/safe_file.h"

namespace cc {

NumberedOutput::NumberedOutput(Studio& studio, const RenderScene& scene, int workers)
    : studio_(studio), scene_(scene), workers_(workers) {}

Failure NumberedOutput::begin(const std::vector<YearMonth>& months, std::vector<MonthJob>& jobs) {
  for (std::size_t i = 0; i < months.size(); ++i)
    jobs.push_back(
        {months[i], siblingPathOf(scene_.dir.host(QStringLiteral("BMP\\render-%1").arg(i)))});
  jobs_ = jobs;
  return {};
}

OutputStep NumberedOutput::month(std::size_t i, const RenderedMonth& picture) {
  const WorkDir& dir = scene_.dir;
  if (!picture.written) return {{}, {}, {}, cannotWrite(dir.host(QStringLiteral("BMP")))};
  const NumberClaim claim = claimNumberedName(studio_, jobs_[i].siblingPath);
  if (claim.number == 0) return {{}, {}, {}, {kExitWriteFailed, noFreeNumberMessage()}};
  const QString target = dir.host(numberedPictureName(claim.number));
  if (!claim.placed) return {{}, {}, {}, cannotWrite(target)};
  numbered_.emplace_back(jobs_[i].when, claim.number);
  OutputStep step{{target}, {}, QFileInfo(target).fileName(), {}};
  if (!claim.counted && !counterTold_) {
    counterTold_ = true;
    step.notes << QCoreApplication::translate(
                      "calcanvas-render",
                      "番号の記録 %1 に書き込めません（番号は空いているものを使います）")
                      .arg(dir.host(QStringLiteral("TMP\\BMPSAVEAUTO_VAL.TXT")));
  }
  return step;
}

// The month drawn again at the output size over the background's full resolution (or
// over the large picture of a saved background), as the window's saves write it. A large
// picture that cannot be written is told and leaves its BMP and the counter as they are.
OutputStep NumberedOutput::finish() {
  const QSize size = readOutputSize(studio_);
  if (!writesLargePicture(size) || numbered_.empty()) return {};
  const WorkDir& dir = scene_.dir;
  const LoadedPicture background =
      studio_.pictures.load(sharpBackground(dir.host(scene_.settings.backgroundPath), size));
  if (!background.ok()) return {{}, {}, {}, {kExitWriteFailed, background.error}};
  const RenderScene large{dir,
                          scene_.settings,
                          scene_.look,
                          backgroundForOutput(background.image, size),
                          OutputScale::forOutput(size),
                          outputDpi(size)};
  std::vector<MonthJob> jobs;
  std::vector<QString> targets;
  for (std::size_t i = 0; i < numbered_.size(); ++i) {
    targets.push_back(dir.host(largePictureName(numbered_[i].second, size)));
    jobs.push_back({numbered_[i].first,
                    siblingPathOf(dir.host(QStringLiteral("BMP\\render-large-%1").arg(i)))});
  }
  MonthRenderer renderer(large, jobs, PictureFormat::Png, workers_);
  CollectingDialogs dialogs;
  NoPanel panel;
  Studio own(dialogs, panel, dir);
  OutputStep step;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const RenderedMonth month = renderer.take(i, own, dialogs);
    if (month.written && moveNoReplace(jobs[i].siblingPath, targets[i])) {
      step.written << targets[i];
      continue;
    }
    QFile::remove(jobs[i].siblingPath);
    step.notes << cannotWrite(targets[i]).message;
    step.failure.code = kExitWriteFailed;  // the notes say which
  }
  return step;
}

}  // namespace cc
