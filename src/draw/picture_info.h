// The picture information panel: thumbnails and captions of the background and paste
// pictures on the idle screen.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <optional>

#include "files/picture_records.h"
#include "platform/studio.h"

namespace cc {

// Where the background's thumbnail stands on the idle screen: the whole picture stretched
// into 300 x 225 pixels.
inline constexpr QRect kBackgroundThumbnail(700, 80, 300, 225);

// The focus of fill (thousandths of the picture's width and height) that a press on the
// background thumbnail points at; none for a press beside it.
std::optional<QPoint> thumbnailFocus(QPointF press);

// The area of the background or the paste picture, the picture at `path`. A picture whose
// size reads as 0 is captioned "0X0" without ratio or scale, and one that cannot be decoded
// leaves its frame empty. A thumbnail not decoded before is decoded off the event thread
// (Studio::runLater): its frame shows empty until it comes. While fill is chosen
// (TMP\FIT_VAL.TXT), the background's thumbnail outlines the part of the picture the canvas
// shows.
void drawPictureInfo(Studio& studio, PictureRole role, const QString& path);

// A picture stretched into `place` (over white), decoded off the event thread as the two
// areas' thumbnails are, in the pending area `area` of the studio's thumbnails.
void drawThumbnail(Studio& studio, std::size_t area, const QString& path, const QRect& place);

// A picture path as a caption shows it in `width` pixels of caption type: whole when it
// fits, else with the middle of its folders left out ("…"); the file name stays whole.
QString shownPicturePath(Canvas& canvas, const QString& path, int width);

}  // namespace cc
