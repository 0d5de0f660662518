// Shrinking a picture that arrives a row at a time: every target pixel is the average of the
// source area it covers, partly covered pixels counted by their share. A picture too big
// to hold whole is decoded a strip of rows at a time straight into the size it is needed at.
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <vector>

namespace cc {

class AreaShrinker {
 public:
  // target must be no larger than source on either axis, and neither may be empty.
  AreaShrinker(QSize source, QSize target);

  // The next source row, top to bottom: bytesPerPixel 3 (blue, green, red) or 4 (blue,
  // green, red, unused), as a BMP stores them; the same for every row.
  void addRow(const uchar* pixels, int bytesPerPixel);

  // The target picture; complete once every source row was added.
  QImage result();

 private:
  void finishRow();

  int sw_, sh_, tw_, th_;
  std::vector<std::int32_t> columnTarget_;  // target column of source column i
  std::vector<std::uint32_t> columnShare_;  // its share (of tw_) in that column; rest in the next
  int bytesPerPixel_ = 0;
  // The source rows gathered down for the target row being made and the next one, a sum per
  // source byte (at most 255 * sh_, far inside 32 bits).
  std::vector<std::uint32_t> current_, next_;
  int y_ = 0;          // next source row
  int targetRow_ = 0;  // target row gathering in current_
  QImage out_;
};

}  // namespace cc
