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

// The month drawn again at the output size over the background fitted from its full
// resolution (or from the large picture of a saved background) and written beside its BMP by
// writeLargePicture, as the window's saves write it, on every worker. A large picture that
// cannot be written is told and leaves its BMP and the counter as they are.
OutputStep NumberedOutput::finish() {
  const QSize size = readOutputSize(studio_);
  if (!writesLargePicture(size) || numbered_.empty()) return {};
  const WorkDir& dir = scene_.dir;
  const LoadedPicture background = fittedBackground(
      studio_.pictures, sharpBackground(dir.host(scene_.settings.backgroundPath), size), size,
      scene_.fit);
  if (!background.ok()) return {{}, {}, {}, {kExitWriteFailed, background.error}};
  const QImage& base = background.image;
  const OutputScale scale = OutputScale::forOutput(size);
  // Every month was drawn already with these settings and data, so it passes their checks.
  const auto largeMonth = [&](std::size_t i) {
    const CalendarSettings s =
        monthSettings(scene_, numbered_[i].first.year, numbered_[i].first.month);
    const PreparedMonth month = prepareMonth(dir, s, scene_.look);
    Canvas canvas(size);
    drawCalendarComposition(canvas, base, s, month.extras, scale);
    return canvas.image();
  };
  std::vector<Outcome> outcomes(numbered_.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < numbered_.size(); i = next++)
      outcomes[i] = writeLargePicture(dir, numbered_[i].second,
                                      {size, outputDpi(size), [&] { return largeMonth(i); }});
  };
  std::vector<std::thread> helpers;
  for (int k = 1; k < std::min<int>(workers_, static_cast<int>(numbered_.size())); ++k)
    helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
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
