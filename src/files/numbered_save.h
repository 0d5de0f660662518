// Saving the canvas as the next numbered picture BMP\Z00001.BMP ... BMP\Z32000.BMP, with
// the running number kept in TMP\BMPSAVEAUTO_VAL.TXT.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/dialogs.h"
#include "platform/outcome.h"
#include "platform/paths.h"
#include "platform/studio.h"

namespace cc {

// Reads the running number; when the record is missing, empty, unreadable or out of
// 1..32000, or could not be written before, it goes on from the highest number already saved
// in BMP (1 when there is none), written so.
std::int16_t readSaveCounter(Studio& studio);
// Writes the number; false when the record could not be written.
bool writeSaveCounter(Studio& studio, std::int16_t number);
// Reads the number, adds one (32000 wraps to 1) and writes it.
struct AdvancedCounter {
  std::int16_t number = 0;
  bool written = true;
};
AdvancedCounter advanceSaveCounter(Studio& studio);

// The highest number of a picture saved as BMP\Z?????.BMP, 0 when there is none.
int highestSavedNumber(Studio& studio);

// "BMP\Z" + the number in five digits + ".BMP" for 1..9999; larger numbers as they are.
QString numberedPictureName(int number);

// Where a finished picture went: its number (0 when none was free), whether it got there and
// whether the counter could be written.
struct NumberClaim {
  int number = 0;
  bool placed = false;
  bool counted = true;
};

// Moves a finished picture file to the first numbered name after the counter that is free:
// no file holds the BMP's name nor a large picture of that number (of any size). The move is
// one step that fails when the name is taken (another saver may be claiming numbers in the
// same folder), so no picture is ever replaced and no BMP is ever paired with a large
// picture left by another save; at 32000 the count goes on from 1. The counter then holds
// the number. With every number taken the file stays where it is and the counter as it was.
// calcanvas-render's numbered saves claim their numbers with it too.
NumberClaim claimNumberedName(Studio& studio, const QString& fileHostPath);

// Tells why a picture could not be saved under a number: none free.
QString noFreeNumberMessage();

// The large picture of a numbered picture: "BMP\Z00007_3840x2160.png" for number 7 at
// 3840x2160.
QString largePictureName(int number, QSize size);

// The picture a large output of that size is drawn over for the background at hostPath:
// for one of our saved pictures (Z + five digits + .BMP, any case) beside which its large
// picture of that size stands, that large picture, so a composition made in several saves
// stays sharp; otherwise hostPath itself. A large picture belongs to the BMP only when it
// is not older than the BMP (the save writes it right after): one left from an earlier save
// under that number, or a BMP changed since, takes the BMP itself.
QString sharpBackground(const QString& hostPath, QSize size);

// What a save writes beside its BMP when the output size is not the canvas's: the same
// composition drawn at `size`. `draw` runs off the event thread (Studio::runLong) and gives a
// null picture when it could not draw.
struct LargePicture {
  QSize size;   // none when empty
  int dpi = 0;  // stored in the PNG when not 0
  std::function<QImage()> draw;
  bool wanted() const { return !size.isEmpty() && draw != nullptr; }
};

// Draws the large picture of the saved picture `number`, encodes it as PNG, writes it to a
// sibling and moves it to largePictureName of that number without replacing anything. It
// touches only the working folder's files, so it can run off the event thread, and never
// throws: the outcome says why the picture is missing: not drawn (the drawing gave no
// picture), no memory for it (at any step), the name taken, or not written. The window's saves and
// calcanvas-render's numbered saves write their large pictures with it.
Outcome writeLargePicture(const WorkDir& dir, int number, const LargePicture& large);

// What a numbered save did and what the user is to be told: the box's text and icon, and
// the folder the box offers to open ("" for none).
struct NumberedSave {
  bool saved = false;  // the BMP is in its place
  QString message;
  Icon icon = Icon::None;
  QString folder;
};

// Saves the whole canvas under the next free number; the message names it, or says that
// saving failed (a failed write still uses up its number) or that no number was free, and
// when the counter could not be written, that too. With a large picture wanted and the BMP
// saved, the large picture is then drawn, encoded as PNG, written to a sibling and moved to
// largePictureName of the same number (never over a file); the message, made once both
// files are whole, adds a line naming it or saying why it is missing. A large picture that
// fails leaves the BMP and the counter as they are.
NumberedSave saveCanvasNumbered(Studio& studio, const LargePicture& large = {});

}  // namespace cc
