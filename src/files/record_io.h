// The text layout of record files: CR LF lines, texts alone on their line, numbers with a
// sign blank before and a blank after, read back with the blank/comma separated input read.
#pragma once

#include <QByteArray>
#include <QString>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/studio.h"

namespace cc {

// Shortest decimal form of a single with at most 7 significant digits ("100.5", "1.333333").
QString singleDigits(float v);
// A number in the record layout: " 5 ", "-2 ", " 1.5 ".
QString numberField(std::int64_t v);
QString numberField(float v);
template <std::integral T>
QString numberField(T v) {
  return numberField(static_cast<std::int64_t>(v));
}

// Ranges that several records share: a place on or around the canvas, and a colour value
// (-1 for no colour where a record allows it).
inline constexpr float kPlaceLow = -32768, kPlaceHigh = 32767;
inline constexpr std::int32_t kColourHigh = 0xFFFFFF;

// The most a record file may hold: far more than any record needs (the longest, a menu of a
// hundred entries or a typed text, take a few kilobytes), far less than would make every
// reading of it slow.
inline constexpr qint64 kMaxRecordBytes = 64 * 1024;

// Builds a record file in memory; commit() writes it to a sibling and renames it over the
// target, so a crash never leaves the record empty or half-written.
class RecordWriter {
 public:
  // Numbers are appended to the current line.
  RecordWriter& number(std::int64_t v);
  RecordWriter& number(float v);
  template <std::integral T>
  RecordWriter& number(T v) {
    return number(static_cast<std::int64_t>(v));
  }
  // A number padded with blanks up to the next 14-character print zone.
  RecordWriter& zoned(std::int64_t v);
  RecordWriter& zoned(float v);
  template <std::integral T>
  RecordWriter& zoned(T v) {
    return zoned(static_cast<std::int64_t>(v));
  }
  // Appends the text (CR and LF removed) and ends the line.
  RecordWriter& line(const QString& text = QString());

  const QByteArray& bytes() const { return bytes_; }
  bool commit(const QString& hostPath) const;
  // The record of that system name; a failure is noted for the user (see FileTrouble).
  // While the studio's records wait (Studio::recordsWait) it only joins them: true then
  // means it will be written with them.
  bool commit(Studio& studio, const QString& name) const;
  // The same, written at once even while records wait: for a record whose caller needs to
  // know whether it is on the disk.
  bool commitNow(Studio& studio, const QString& name) const;

 private:
  void pad();
  QByteArray bytes_;
  qsizetype lineStart_ = 0;
};

// Writes the records that waited (Studio::recordsWait) and stops their waiting.
void writeWaitingRecords(Studio& studio);

// Whether the record has content to read: a file that is not empty, or content that could
// not be written (see FileTrouble::held).
bool recordPresent(Studio& studio, const QString& name);

// Reads a record file: whole lines and numbers, continuing where the last read stopped.
class RecordReader {
 public:
  RecordReader() = default;
  explicit RecordReader(QByteArray bytes) : bytes_(std::move(bytes)) {}
  // Reads the whole file; false when it cannot be opened.
  bool open(const QString& hostPath);
  // The record of that system name, or the content it could not be given (see
  // FileTrouble::held); false too when it is bigger than any record can be
  // (kMaxRecordBytes), which is noted for the user.
  bool open(Studio& studio, const QString& name);
  // open() of a record that has content to read (recordPresent): false for a missing or
  // empty record, which its owner reads as its defaults.
  bool openPresent(Studio& studio, const QString& name) {
    return recordPresent(studio, name) && open(studio, name);
  }

  // The rest of the current line without its line end; false at the end of the file.
  bool readLine(QString& text);
  // Skips blanks and line ends, takes the next number up to a blank, a comma or a line
  // end. False at the end of the file or when the item is not a number.
  bool readNumber(double& v);
  // The next number rounded to a whole number; false, with v unchanged, when it is missing,
  // not a number or outside the range of v's type.
  template <std::integral T>
  bool readInteger(T& v) {
    double d;
    if (!readNumber(d)) return false;
    const double whole = std::nearbyint(d);
    if (whole < std::numeric_limits<T>::min() || whole > std::numeric_limits<T>::max())
      return false;
    v = static_cast<T>(whole);
    return true;
  }
  bool readSingle(float& v);
  // The next value into a field of a record read with defaults: a value that is missing or
  // not a number leaves the field as it was (the read still moves past it).
  template <class T>
  void update(T& field) {
    T v;
    if (read(v)) field = v;
  }
  // The same for a field whose values lie in lo..hi: a value outside keeps the field too.
  template <class T>
  void update(T& field, std::type_identity_t<T> lo, std::type_identity_t<T> hi) {
    T v;
    if (read(v) && v >= lo && v <= hi) field = v;
  }
  bool atEnd() const { return pos_ >= bytes_.size(); }

 private:
  template <std::integral T>
  bool read(T& v) {
    return readInteger(v);
  }
  bool read(float& v) { return readSingle(v); }

  QByteArray bytes_;
  qsizetype pos_ = 0;
};

}  // namespace cc
