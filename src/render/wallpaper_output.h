// The wallpaper folder: each month's PNG claims the next free "YYYY-MM_WxH_n.png" once it
// is whole; at the end the newest three stay and the last month becomes the wallpaper of
// the running desktop.
#pragma once

#include <QSize>

#include "render/render_output.h"

namespace cc {

class WallpaperOutput : public RenderOutput {
 public:
  explicit WallpaperOutput(QSize pixels) : pixels_(pixels) {}
  Failure begin(const std::vector<YearMonth>& months, std::vector<MonthJob>& jobs) override;
  OutputStep month(std::size_t i, const RenderedMonth& picture) override;
  // One line either way, which is what the service's journal shows: the file it set, or
  // why not (the pictures stay).
  OutputStep finish() override;

 private:
  QSize pixels_;
  QString folder_;
  std::vector<MonthJob> jobs_;
  QString last_;  // the last picture placed
};

}  // namespace cc
