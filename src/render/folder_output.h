// Month files in a folder: FOLDER/YYYY-MM.bmp (.png, .jpg), each written to a sibling and
// renamed over its name.
#pragma once

#include "render/render_output.h"

namespace cc {

class FolderOutput : public RenderOutput {
 public:
  FolderOutput(QString folder, PictureFormat format);
  Failure begin(const std::vector<YearMonth>& months, std::vector<MonthJob>& jobs) override;
  OutputStep month(std::size_t i, const RenderedMonth& picture) override;
  OutputStep finish() override { return {}; }

 private:
  QString folder_;
  PictureFormat format_;
  std::vector<MonthJob> jobs_;
  std::vector<QString> targets_;
};

}  // namespace cc
