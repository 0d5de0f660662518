// Saving the finished canvas as the next numbered picture, and telling the user how it went.
#pragma once

#include "files/numbered_save.h"
#include "platform/studio.h"

namespace cc {

// Saves the canvas (saveCanvasNumbered, with the large picture when one is wanted) and
// shows what came of it: the saved name in a box that offers to open the folder, or why
// nothing was saved. True when the BMP was saved.
bool saveNumberedPicture(Studio& studio, const LargePicture& large = {});

}  // namespace cc
