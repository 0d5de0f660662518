#include "tools/large_picture.h"

#include "draw/composition.h"
#include "files/output_record.h"
#include "platform/headless_studio.h"

namespace cc {

QImage drawComposition(const WorkDir& dir, const Composition& composition, QSize size) {
  NoPanel panel;
  CollectingDialogs dialogs;  // what the drawing tells was told when the canvas was drawn
  Studio studio(dialogs, panel, dir);
  try {
    const LoadedPicture picture =
        studio.pictures.load(sharpBackground(dir.host(composition.background), size));
    if (!picture.ok()) return {};
    Canvas canvas(size);
    canvas.paintPicture(backgroundForOutput(picture.image, size), 0, 0, size.width(),
                        size.height());
    if (composition.element) composition.element(studio, canvas, OutputScale::forOutput(size));
    return canvas.image();
  } catch (const ProgramEnd&) {
    return {};
  }
}

LargePicture largePictureOf(Studio& studio, const Composition& composition) {
  const QSize size = readOutputSize(studio);
  if (!writesLargePicture(size)) return {};
  return {size, outputDpi(size), [dir = studio.dir, composition, size] {
            return drawComposition(dir, composition, size);
          }};
}

}  // namespace cc
