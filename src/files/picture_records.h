// The background and paste picture records (TMP\VALK_10_GA.TXT, TMP\VALK_80_GA.TXT) and
// the BMP header probe.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/outcome.h"
#include "platform/studio.h"

namespace cc {

// Used when a picture record is missing or empty; never written by the system.
inline const QString kDefaultPicture = QStringLiteral("BMP\\Z00000.BMP");
// Written (a dark-blue canvas) when a recorded picture has vanished.
inline const QString kPlaceholderPicture = QStringLiteral("BMP\\Z99999.BMP");

// The two pictures a composition takes: the background and the picture pasted over it. The
// values are the ones the background/paste selector record holds.
enum class PictureRole : std::int16_t { Background = 1, Paste = 2 };

// Reads the picture path: the default when the record is missing or empty (written so), the
// placeholder when the recorded file is missing or empty (a dark-blue picture is saved
// under that name, the record is rewritten, and for the background a settings record that
// named it follows). The outcome then says which picture is missing, for the flow to tell.
Result<QString> readBackgroundPath(Studio& studio);
Result<QString> readPastePath(Studio& studio);
Result<QString> readPicturePath(Studio& studio, PictureRole role);
// Writes a non-empty path as the record's only line; an empty path leaves the record alone.
void writeBackgroundPath(Studio& studio, const QString& path);
void writePastePath(Studio& studio, const QString& path);

struct BmpSize {
  float width = 0;
  float height = 0;  // negative for a top-down picture
  qint64 length = 0;
  PictureKind kind = PictureKind::Unknown;  // what the file's first bytes say
};

// The file length and the width and height fields of the BMP info header (bytes 19 and
// 23, counted from 1). A field that does not lie wholly inside the file reads as 0; a
// missing or empty file gives 0 x 0 and length 0. The signature is not checked.
BmpSize pictureSize(Studio& studio, const QString& name);

}  // namespace cc
