#include "files/numbered_save.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <exception>
#include <new>

#include "files/file_ops.h"
#include "files/record_io.h"
#include "platform/bmp_file.h"
#include "platform/png_encoder.h"
#include "platform/safe_file.h"

namespace cc {
namespace {
const QString kCounterFile = QStringLiteral("TMP\\BMPSAVEAUTO_VAL.TXT");
constexpr int kLastNumber = 32000;

int nextNumber(int n) {
  return n >= kLastNumber ? 1 : n + 1;
}

// The numbers that a large picture in BMP carries, whatever its size (anything standing at
// such a name counts, a folder too): a BMP saved under one of them would be paired with a
// picture it was never drawn with.
QSet<int> largePictureNumbers(const WorkDir& dir) {
  static const QRegularExpression kLarge(QStringLiteral("^Z(\\d{5})_\\d+x\\d+\\.png$"),
                                         QRegularExpression::CaseInsensitiveOption);
  QSet<int> numbers;
  const QStringList names =
      QDir(dir.host(QStringLiteral("BMP")))
          .entryList({QStringLiteral("Z*")},
                     QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QString& name : names)
    if (const QRegularExpressionMatch m = kLarge.match(name); m.hasMatch())
      numbers.insert(m.captured(1).toInt());
  return numbers;
}
}  // namespace

int highestSavedNumber(Studio& studio) {
  static const QRegularExpression kSaved(QStringLiteral("^Z(\\d{5})\\.BMP$"),
                                         QRegularExpression::CaseInsensitiveOption);
  int highest = 0;
  const QStringList names =
      QDir(studio.dir.host(QStringLiteral("BMP"))).entryList({QStringLiteral("Z*")}, QDir::Files);
  for (const QString& name : names) {
    const QRegularExpressionMatch m = kSaved.match(name);
    if (!m.hasMatch()) continue;
    const int n = m.captured(1).toInt();
    if (n >= 1 && n <= kLastNumber && name == numberedPictureName(n).mid(4))
      highest = std::max(highest, n);
  }
  return highest;
}

std::int16_t readSaveCounter(Studio& studio) {
  RecordReader reader;
  // A counter that could not be written holds an old number: the pictures in BMP are what
  // the count goes on from then, as the user was told.
  const bool stale = studio.trouble.told.contains(kCounterFile);
  std::int16_t number = 0;
  if (!stale && recordPresent(studio, kCounterFile) && reader.open(studio, kCounterFile) &&
      reader.readInteger(number) && number >= 1 && number <= kLastNumber)
    return number;
  // Without a usable counter the count goes on after the pictures already saved, so none of
  // them is replaced (1 when there are none).
  number = static_cast<std::int16_t>(std::max(1, highestSavedNumber(studio)));
  writeSaveCounter(studio, number);
  return number;
}

bool writeSaveCounter(Studio& studio, std::int16_t number) {
  const bool written = RecordWriter().number(number).line().commitNow(studio, kCounterFile);
  // A counter that could not be written is not kept for later reads: the pictures in BMP
  // are what the count goes on from then, as the user is told.
  studio.trouble.held.remove(kCounterFile);
  return written;
}

AdvancedCounter advanceSaveCounter(Studio& studio) {
  AdvancedCounter advanced;
  advanced.number = static_cast<std::int16_t>(nextNumber(readSaveCounter(studio)));
  advanced.written = writeSaveCounter(studio, advanced.number);
  return advanced;
}

QString numberedPictureName(int number) {
  const QString digits = number >= 1 && number <= 9999
                             ? QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'))
                             : QString::number(number);
  return QStringLiteral("BMP\\Z") + digits + QStringLiteral(".BMP");
}

NumberClaim claimNumberedName(Studio& studio, const QString& fileHostPath) {
  NumberClaim claim;
  int n = nextNumber(readSaveCounter(studio));
  // A number is free when neither its BMP nor a large picture of it stands in BMP. The move
  // decides between savers claiming at the same moment; the large pictures are looked at
  // once, since they are written only after their BMP has claimed the number.
  const QSet<int> large = largePictureNumbers(studio.dir);
  bool taken = false;
  for (int tried = 0; tried < kLastNumber; ++tried, n = nextNumber(n)) {
    taken = large.contains(n);
    if (taken) continue;
    claim.placed = moveNoReplace(fileHostPath, studio.dir.host(numberedPictureName(n)));
    taken = !claim.placed && errno == EEXIST;
    if (!taken) break;
  }
  if (taken) return claim;
  claim.number = n;
  claim.counted = writeSaveCounter(studio, static_cast<std::int16_t>(n));
  return claim;
}

QString noFreeNumberMessage() {
  return QStringLiteral(
      "保存できませんでした。BMP フォルダの Z00001.BMP から Z32000.BMP までの番号がすべて"
      "使われています。古い画像を別のフォルダに移してから保存して下さい。");
}

QString largePictureName(int number, QSize size) {
  QString name = numberedPictureName(number);
  name.chop(4);
  return name + QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
}

QString sharpBackground(const QString& hostPath, QSize size) {
  static const QRegularExpression kSaved(QStringLiteral("^Z(\\d{5})\\.BMP$"),
                                         QRegularExpression::CaseInsensitiveOption);
  const QFileInfo info(hostPath);
  const QRegularExpressionMatch m = kSaved.match(info.fileName());
  if (!m.hasMatch()) return hostPath;
  const QFileInfo sharp(info.dir().filePath(
      QStringLiteral("Z%1_%2x%3.png").arg(m.captured(1)).arg(size.width()).arg(size.height())));
  // The large picture is written after its BMP: one older than the BMP was left by another
  // save under that number (or the BMP was changed since), and is not its picture.
  if (!sharp.isFile() || sharp.lastModified() < info.lastModified()) return hostPath;
  return sharp.filePath();
}

namespace {

// Qt answers a picture it finds no memory for with a null one rather than an exception.
// Whether two pictures of the output size (a drawing holds its canvas and the stretched
// background at once) can be had now tells that apart from a background that cannot be
// read; their pages are never touched.
bool noMemoryFor(QSize size) {
  const QImage canvas(size, QImage::Format_RGB32), background(size, QImage::Format_RGB32);
  return canvas.isNull() || background.isNull();
}

enum class LargeMade { Placed, NotDrawn, NoMemory, Taken, NotWritten };

LargeMade drawAndPlace(const QString& target, const LargePicture& large) {
  QByteArray bytes;
  {
    const QImage picture = large.draw();
    if (picture.isNull())
      return noMemoryFor(large.size) ? LargeMade::NoMemory : LargeMade::NotDrawn;
    // The encoder fails only where its buffers find no memory.
    if (!encodePngFast(picture, large.dpi, bytes)) return LargeMade::NoMemory;
  }
  SiblingWriter file(target);
  bool taken = false;
  const bool placed = file.write(bytes.constData(), bytes.size()) &&
                      file.commitWith(false, [&](const QString& sibling) {
                        const bool moved = moveNoReplace(sibling, target);
                        taken = !moved && errno == EEXIST;
                        return moved;
                      });
  return placed ? LargeMade::Placed : taken ? LargeMade::Taken : LargeMade::NotWritten;
}

}  // namespace

Outcome writeLargePicture(const WorkDir& dir, int number, const LargePicture& large) {
  const QString name = largePictureName(number, large.size);
  LargeMade made = LargeMade::NotDrawn;
  try {
    made = drawAndPlace(dir.host(name), large);
  } catch (const std::bad_alloc&) {
    // Qt's containers and the standard library throw std::bad_alloc when the picture of the
    // output size, its encoding or its write find no memory: the large picture is missing,
    // the BMP saved before it stays, and the program goes on.
    made = LargeMade::NoMemory;
  } catch (const std::exception&) {
    // A size the standard library refuses outright (std::length_error): not drawn.
  }
  const QString cannot = QStringLiteral("大きな画像 ") + name;
  switch (made) {
    case LargeMade::Placed:
      return {};
    case LargeMade::NotDrawn:
      return {cannot + QStringLiteral(" は描けませんでした。背景画が読めるか確かめて下さい。")};
    case LargeMade::NoMemory:
      return {cannot + QStringLiteral(" は、メモリが足りないので作れませんでした。"
                                      "出力サイズを小さくして下さい。")};
    case LargeMade::Taken:
      return {cannot + QStringLiteral(" は、同じ名前のファイルがあるので保存しませんでした。")};
    case LargeMade::NotWritten:
      break;
  }
  return {cannot +
          QStringLiteral(" は保存できませんでした。空き容量と書き込みの許可を確かめて下さい。")};
}

NumberedSave saveCanvasNumbered(Studio& studio, const LargePicture& large) {
  NumberClaim claim;
  // The picture is written whole under a name of this process's own, then moved to its
  // number.
  SiblingWriter file(studio.dir.host(QStringLiteral("BMP\\numbered")));
  const bool written = writeBmp24To(studio.canvas.image(), file);
  const bool saved = written && file.commitWith(false, [&](const QString& sibling) {
    claim = claimNumberedName(studio, sibling);
    return claim.placed;
  });
  if (!written) {
    // A failed write still uses up its number.
    const AdvancedCounter advanced = advanceSaveCounter(studio);
    claim.counted = advanced.written;
    claim.number = advanced.number;
  } else if (claim.number == 0) {
    return {false, noFreeNumberMessage() + QStringLiteral("\n\n"), Icon::Exclamation, {}};
  }
  const bool counted = claim.counted;
  const QString name = numberedPictureName(claim.number);
  QString text = name + (saved ? QStringLiteral("の　名前で保存されました。")
                               : QStringLiteral("の　名前で保存できませんでした。"
                                                "BMP フォルダがあるか、空き容量と書き込みの"
                                                "許可を確かめて下さい。"));
  if (saved && large.wanted()) {
    // The BMP and its number stay whatever becomes of the large picture.
    const WorkDir dir = studio.dir;
    Outcome outcome;
    studio.runLong([&] { outcome = writeLargePicture(dir, claim.number, large); });
    text += QLatin1Char('\n') + (outcome.ok() ? QStringLiteral("大きな画像も ") +
                                                    largePictureName(claim.number, large.size) +
                                                    QStringLiteral(" の名前で保存されました。")
                                              : outcome.message);
  }
  if (!counted) {
    // Told here rather than again at the end of the event.
    text += QStringLiteral("\n番号の記録 ") + kCounterFile +
            QStringLiteral(
                " に書き込めませんでした。次の保存は BMP フォルダにある最後の番号の"
                "次になります。");
    studio.trouble.unwritable.removeAll(kCounterFile);
    if (!studio.trouble.told.contains(kCounterFile)) studio.trouble.told << kCounterFile;
  }
  // A saved picture's box also names its folder and offers to open it.
  return {saved, text + QStringLiteral("\n\n"), Icon::None,
          saved ? QDir(studio.dir.host(QStringLiteral("BMP"))).absolutePath() : QString()};
}

}  // namespace cc
