/*
 * Saves the canvas as the next numbered picture and reports the result in one dialog.
 */
#include "tools/saving.h"

namespace cc {

bool saveNumberedPicture(Studio& studio, const LargePicture& large) {
  const NumberedSave save = saveCanvasNumbered(studio, large);
  // A non-empty folder chooses the box that offers to open it.
  if (!save.folder.isEmpty())
    studio.dialogs.messageWithFolder(save.message, save.folder);
  else
    studio.dialogs.message(save.message, save.icon);
  return save.saved;
}

}  // namespace cc
