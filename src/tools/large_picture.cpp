/*
 * Redraws a composition at the output size. largePictureOf reads the size and the photo fit on the
 * event thread and copies them, with the composition, into a drawer. That drawer later calls
 * drawComposition, which fits the background onto a new canvas and paints the element through the
 * output scale.
 */
#include "tools/large_picture.h"

#include "draw/composition.h"
#include "files/fit_record.h"
#include "files/output_record.h"
#include "platform/pictures.h"

namespace cc {

QImage drawComposition(const WorkDir& dir, const Composition& composition, QSize size,
                       const PhotoFit& fit) {
  Pictures pictures;  // the drawing's own cache: it runs off the event thread
  const LoadedPicture background = fittedBackground(
      pictures, sharpBackground(dir.host(composition.background), size), size, fit);
  if (!background.ok()) return {};
  Canvas canvas(size);
  canvas.paintPicture(background.image, 0, 0, size.width(), size.height());
  if (composition.element) composition.element(canvas, OutputScale::forOutput(size));
  return canvas.image();
}

LargePicture largePictureOf(Studio& studio, const Composition& composition) {
  const QSize size = readOutputSize(studio);
  // The result is empty when writesLargePicture rejects the stored size, so the save writes no
  // large picture.
  if (!writesLargePicture(size)) return {};
  return {size, outputDpi(size), [dir = studio.dir, composition, size, fit = readPhotoFit(studio)] {
            return drawComposition(dir, composition, size, fit);
          }};
}

}  // namespace cc
