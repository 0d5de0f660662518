#include "render/numbered_output.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <thread>

#include "calendar/month_data.h"
#include "draw/composition.h"
#include "files/numbered_save.h"
#include "files/output_record.h"
#include "platform/safe_file.h"

namespace cc {

NumberedOutput::NumberedOutput(Studio& studio, const RenderScene& scene, int workers,
                               const std::vector<RenderScene>* monthScenes)
    : studio_(studio), scene_(scene), workers_(workers), monthScenes_(monthScenes) {}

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

// The month drawn again at the output size over the background fitted from its full
// resolution (or from the large picture of a saved background) and written beside its BMP by
// writeLargePicture, as the window's saves write it, on every worker. A large picture that
// cannot be written is told and leaves its BMP and the counter as they are.
OutputStep NumberedOutput::finish() {
  const QSize size = readOutputSize(studio_);
  if (!writesLargePicture(size) || numbered_.empty()) return {};
  const WorkDir& dir = scene_.dir;
  const OutputScale scale = OutputScale::forOutput(size);
  // Month i over `base`, with its scene's settings and data: every month was drawn already
  // with them, so it passes their checks.
  const auto largeMonth = [&](std::size_t i, const RenderScene& scene, const QImage& base) {
    const CalendarSettings s =
        monthSettings(scene, numbered_[i].first.year, numbered_[i].first.month);
    const PreparedMonth month = prepareMonth(dir, s, scene.look);
    Canvas canvas(size);
    drawCalendarComposition(canvas, base, s, month.extras, scale);
    return canvas.image();
  };
  const auto backgroundOf = [&](const RenderScene& scene) {
    return fittedBackground(studio_.pictures,
                            sharpBackground(dir.host(scene.settings.backgroundPath), size), size,
                            scene.fit);
  };
  std::vector<Outcome> outcomes(numbered_.size());
  if (monthScenes_ && !monthScenes_->empty()) {
    // A background of its own for each month, made in turn.
    for (std::size_t i = 0; i < numbered_.size(); ++i) {
      const RenderScene& scene = (*monthScenes_)[i];
      const LoadedPicture background = backgroundOf(scene);
      if (!background.ok()) {
        outcomes[i] = Outcome{background.error};
        continue;
      }
      outcomes[i] = writeLargePicture(
          dir, numbered_[i].second,
          {size, outputDpi(size), [&] { return largeMonth(i, scene, background.image); }});
    }
  } else {
    const LoadedPicture background = backgroundOf(scene_);
    if (!background.ok()) return {{}, {}, {}, {kExitWriteFailed, background.error}};
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
      for (std::size_t i = next++; i < numbered_.size(); i = next++)
        outcomes[i] = writeLargePicture(
            dir, numbered_[i].second,
            {size, outputDpi(size), [&] { return largeMonth(i, scene_, background.image); }});
    };
    std::vector<std::thread> helpers;
    for (int k = 1; k < std::min<int>(workers_, static_cast<int>(numbered_.size())); ++k)
      helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers) t.join();
  }
  OutputStep step;
  for (std::size_t i = 0; i < numbered_.size(); ++i) {
    const QString target = dir.host(largePictureName(numbered_[i].second, size));
    if (outcomes[i].ok()) {
      step.written << target;
      continue;
    }
    step.notes << cannotWrite(target).message;
    step.failure.code = kExitWriteFailed;  // the notes say which
  }
  return step;
}

}  // namespace cc
