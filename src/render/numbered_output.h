// Numbered pictures, as the window saves them: each month's BMP claims the next number
// nobody holds in BMP\ (the counter TMP\BMPSAVEAUTO_VAL.TXT advancing) once it is whole;
// at the end, for an output size of TMP\OUTPUT_VAL.TXT other than 1024x768, the large
// picture Z?????_WxH.png of each number beside it.
#pragma once

#include <utility>

#include "render/render_output.h"

namespace cc {

class NumberedOutput : public RenderOutput {
 public:
  // The studio's pictures and records and the scene serve the large pictures too; they
  // are rendered on `workers` threads. With scenes of their own (one a month, --plan) each
  // month's large picture is drawn from its own, one after the other.
  NumberedOutput(Studio& studio, const RenderScene& scene, int workers,
                 const std::vector<RenderScene>* monthScenes = nullptr);
  Failure begin(const std::vector<YearMonth>& months, std::vector<MonthJob>& jobs) override;
  OutputStep month(std::size_t i, const RenderedMonth& picture) override;
  OutputStep finish() override;

 private:
  Studio& studio_;
  const RenderScene& scene_;
  int workers_;
  const std::vector<RenderScene>* monthScenes_;
  std::vector<MonthJob> jobs_;
  std::vector<std::pair<YearMonth, int>> numbered_;  // each month placed, with its number
  bool counterTold_ = false;
};

}  // namespace cc
