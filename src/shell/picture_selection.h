// The background/paste selector button, the press on the file list of the browser and the
// picture-name check of FileNameCheckButton.
#pragma once

#include <QString>

#include "platform/studio.h"

namespace cc {

// SelectorButton: switches the selector between background (1) and paste picture (2), stores it
// and shows it in the button's caption.
void onSelectorClick(Studio& studio);

// A press on FileList. folder: the folder list's path; file: the file selected in the file
// list ("" when none). Stores folder + "\" + file as the picture the selector names and
// refreshes that picture's information; with no file selected nothing is stored. A name the
// record cannot hold (a backslash or a line break in it) or a FIFO, device or socket is
// refused with a message and nothing is stored.
void onFileChosen(Studio& studio, const QString& folder, const QString& file);

// Both recorded picture names in a plain message box.
void showPicturePaths(Studio& studio);

}  // namespace cc
