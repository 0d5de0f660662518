/*
 * Stores the photo fit the user chooses and the focus point pressed on the background thumbnail,
 * both in the fit record.
 */
#include "shell/photo_fit_handlers.h"

#include "draw/picture_info.h"
#include "files/fit_record.h"
#include "tools/picture_paths.h"

namespace cc {

void onFitChoice(Studio& studio) {
  const int index = studio.panel.shownFit();
  if (index < 0 || index >= fitChoiceLabels().size()) return;
  PhotoFit fit = readPhotoFit(studio);
  fit.mode = static_cast<FitMode>(index);
  writePhotoFit(studio, fit);
  showPictureInfo(studio, PictureRole::Background);
}

bool pressFocus(Studio& studio, QPointF press) {
  const std::optional<QPoint> focus = thumbnailFocus(press);
  if (!focus) return false;
  PhotoFit fit = readPhotoFit(studio);
  // Outside Fill this returns false, so an idle press goes on to the plan cells and the palette.
  if (fit.mode != FitMode::Fill) return false;
  fit.focusX = focus->x();
  fit.focusY = focus->y();
  writePhotoFit(studio, fit);
  return true;
}

}  // namespace cc
