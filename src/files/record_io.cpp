/*
 * Turns numbers into the record layout, builds record files in RecordWriter and reads them back
 * with RecordReader. Every write of a named record goes through writeRecord, which keeps
 * studio.trouble in step: a success clears any held content, and a failure keeps the bytes in
 * held. While studio.recordsWait is set, commit only parks the bytes in waitingRecords until
 * writeWaitingRecords writes them. Reading a named record looks in waitingRecords first, then in
 * held, then on the disk, so a reader sees the newest content even before it reaches the file.
 */
#include "files/record_io.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "files/file_ops.h"
#include "platform/regular_file.h"
#include "platform/safe_file.h"

namespace cc {

// Tries 1 to 7 significant digits in exponent form until strtof gives v back, and stays at 7 if
// none does. For 100.5 it stops at 4 digits ("1.005e+02"), the exponent is 2, decimals is max(0, 4
// - 1 - 2) = 1, and "%.1f" prints "100.5".
QString singleDigits(float v) {
  if (v == 0.0f) return QStringLiteral("0");
  // The fewest significant digits (at most 7) that give the value back, in plain notation.
  char buf[64];
  int digits = 1;
  for (; digits < 7; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(v));
  // The exponent is read from the text after the 'e' of the last exponent form printed.
  const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  // A large value needs no decimals. For 123456 (6 digits, exponent 5) this gives 0, so it prints
  // as "123456".
  const int decimals = std::max(0, digits - 1 - exponent);
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
  // Seven digits that do not give the value back may end in zeros ("0.1471950" for
  // 0.14719497): they are dropped, or the number read back would be written shorter.
  QString text = QString::fromLatin1(buf);
  if (decimals > 0) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  return text;
}

// A value that is not negative takes a leading blank where a minus sign would stand, so 5 gives "
// 5 " and -2 gives "-2 ".
QString numberField(std::int64_t v) {
  return (v >= 0 ? QStringLiteral(" ") : QString()) + QString::number(v) + QLatin1Char(' ');
}

QString numberField(float v) {
  return (v >= 0 ? QStringLiteral(" ") : QString()) + singleDigits(v) + QLatin1Char(' ');
}

RecordWriter& RecordWriter::number(std::int64_t v) {
  bytes_ += numberField(v).toLatin1();
  return *this;
}

RecordWriter& RecordWriter::number(float v) {
  bytes_ += numberField(v).toLatin1();
  return *this;
}

void RecordWriter::pad() {
  const qsizetype column = bytes_.size() - lineStart_;
  // This always adds at least one blank. At column 4 it adds 10, reaching 14; at column 14 it adds
  // a whole zone of 14.
  bytes_ += QByteArray(14 - column % 14, ' ');
}

RecordWriter& RecordWriter::zoned(std::int64_t v) {
  number(v);
  pad();
  return *this;
}

RecordWriter& RecordWriter::zoned(float v) {
  number(v);
  pad();
  return *this;
}

RecordWriter& RecordWriter::line(const QString& text) {
  QString clean = text;
  // With CR and LF removed, the text cannot split its line, so readLine gets it back whole.
  clean.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
  bytes_ += clean.toUtf8();
  bytes_ += "\r\n";
  // Resetting lineStart_ makes pad count columns from the start of the new line.
  lineStart_ = bytes_.size();
  return *this;
}

namespace {

bool writeRecordFile(const QString& hostPath, const QByteArray& bytes) {
  // A record rewritten with the bytes it already holds is left alone: there is nothing to
  // make durable, and start-up and the panel rewrite unchanged records often.
  {
    QFile current(hostPath);
    if (openRegular(current) && current.size() == bytes.size() && current.readAll() == bytes)
      return true;
  }
  return replaceFile(hostPath, bytes, true);
}

bool writeRecord(Studio& studio, const QString& name, const QByteArray& bytes) {
  // Dropping the waiting copy first keeps a later writeWaitingRecords from writing older bytes
  // over these.
  studio.waitingRecords.remove(name);
  const bool ok = writeRecordFile(studio.dir.host(name), bytes);
  if (ok) {
    studio.trouble.wrote(name);
    studio.trouble.held.remove(name);
  } else {
    studio.trouble.cannotWrite(name);
    // Holding the bytes lets recordPresent and RecordReader::open still see the content that could
    // not be written.
    studio.trouble.held.insert(name, bytes);
  }
  return ok;
}

}  // namespace

bool RecordWriter::commit(const QString& hostPath) const {
  return writeRecordFile(hostPath, bytes_);
}

bool RecordWriter::commit(Studio& studio, const QString& name) const {
  if (!studio.recordsWait) return writeRecord(studio, name, bytes_);
  // While records wait, this returns true without touching the disk.
  studio.waitingRecords.insert(name, bytes_);
  return true;
}

bool RecordWriter::commitNow(Studio& studio, const QString& name) const {
  return writeRecord(studio, name, bytes_);
}

void writeWaitingRecords(Studio& studio) {
  studio.recordsWait = false;
  QHash<QString, QByteArray> waiting;
  // Swapping the map out means the waitingRecords.remove in writeRecord does not change the map
  // this loop walks.
  waiting.swap(studio.waitingRecords);
  for (auto it = waiting.cbegin(); it != waiting.cend(); ++it)
    writeRecord(studio, it.key(), it.value());
}

bool RecordReader::open(const QString& hostPath) {
  QFile file(hostPath);
  if (!openRegular(file)) return false;
  bytes_ = file.readAll();
  pos_ = 0;
  return true;
}

bool recordPresent(Studio& studio, const QString& name) {
  // A waiting record with empty bytes counts as absent, even when the file on disk still has
  // content.
  if (const auto waiting = studio.waitingRecords.constFind(name);
      waiting != studio.waitingRecords.cend())
    return !waiting->isEmpty();
  return studio.trouble.held.contains(name) || fileLength(studio.dir, name) > 0;
}

bool RecordReader::open(Studio& studio, const QString& name) {
  if (const auto waiting = studio.waitingRecords.constFind(name);
      waiting != studio.waitingRecords.cend()) {
    bytes_ = *waiting;
    pos_ = 0;
    return true;
  }
  if (const auto held = studio.trouble.held.constFind(name); held != studio.trouble.held.cend()) {
    bytes_ = *held;
    pos_ = 0;
    return true;
  }
  const QString host = studio.dir.host(name);
  // Only a file on disk is checked against kMaxRecordBytes; waiting or held content is taken at
  // any size.
  if (QFileInfo(host).size() > kMaxRecordBytes) {
    studio.trouble.tooBig(name);
    return false;
  }
  return open(host);
}

bool RecordReader::readLine(QString& text) {
  if (atEnd()) return false;
  const qsizetype start = pos_;
  while (pos_ < bytes_.size() && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
  text = QString::fromUtf8(bytes_.constData() + start, pos_ - start);
  if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
  if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  return true;
}

bool RecordReader::readNumber(double& v) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  // Line ends are skipped like blanks, so one entry's numbers may run on over several lines.
  while (pos_ < bytes_.size() &&
         (isBlank(bytes_[pos_]) || bytes_[pos_] == '\r' || bytes_[pos_] == '\n'))
    ++pos_;
  if (atEnd()) return false;
  const qsizetype start = pos_;
  while (pos_ < bytes_.size() && !isBlank(bytes_[pos_]) && bytes_[pos_] != ',' &&
         bytes_[pos_] != '\r' && bytes_[pos_] != '\n')
    ++pos_;
  const QByteArray item = bytes_.mid(start, pos_ - start);
  // Step over the separator so the next read starts on the next item.
  while (pos_ < bytes_.size() && isBlank(bytes_[pos_])) ++pos_;
  if (pos_ < bytes_.size() && bytes_[pos_] == ',') {
    ++pos_;
  } else {
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  }
  bool ok = false;
  v = item.toDouble(&ok);
  return ok && std::isfinite(v);
}

bool RecordReader::readSingle(float& v) {
  double d;
  if (!readNumber(d)) return false;
  // A value beyond float range is rejected instead of being turned into infinity.
  if (std::fabs(d) > std::numeric_limits<float>::max()) return false;
  v = static_cast<float>(d);
  return true;
}

}  // namespace cc
