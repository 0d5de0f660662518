#include "files/picture_records.h"

#include <QFile>

#include "files/file_ops.h"
#include "files/record_io.h"
#include "files/settings_record.h"
#include "files/text_split.h"
#include "platform/bmp_file.h"
#include "platform/pictures.h"
#include "platform/regular_file.h"

namespace cc {
namespace {

const QString kBackgroundRecord = QStringLiteral("TMP\\VALK_10_GA.TXT");

// The placeholder picture, a canvas-sized picture of dark blue, made from its own image:
// the canvas (the idle screen, most often) is left as it is.
void writePlaceholder(Studio& studio) {
  QImage blue(Canvas::kWidth, Canvas::kHeight, QImage::Format_RGB32);
  blue.fill(toQRgb(colourOfNumber(1)));
  if (writeBmp24(blue, studio.dir.host(kPlaceholderPicture)))
    studio.trouble.wrote(kPlaceholderPicture);
  else
    studio.trouble.cannotWrite(kPlaceholderPicture);
}

// The settings record names the background too; one that names the picture just replaced
// follows the picture record, so placing draws what the records name.
void followInSettings(Studio& studio, const QString& vanished) {
  if (!recordPresent(studio, QStringLiteral("TMP\\VALK10.TXT"))) return;
  CalendarSettings s = readSettings(studio);
  if (s.backgroundPath != trimBlanks(vanished)) return;
  s.backgroundPath = kPlaceholderPicture;
  writeSettings(studio, s);
}

const QString& recordOf(PictureRole role) {
  static const QString paste = QStringLiteral("TMP\\VALK_80_GA.TXT");
  return role == PictureRole::Background ? kBackgroundRecord : paste;
}

void writePictureRecord(Studio& studio, const QString& record, const QString& path) {
  if (!path.isEmpty()) RecordWriter().line(path).commit(studio, record);
}

// Which picture has vanished and that the placeholder stands for it.
Outcome vanishedPicture(Studio& studio, PictureRole role, const QString& vanished) {
  const QString name =
      role == PictureRole::Background ? QStringLiteral("背景画像") : QStringLiteral("貼り付け画像");
  // A record whose line is empty names no picture: the record itself is what to name.
  const QString missing =
      vanished.isEmpty()
          ? QStringLiteral("%1の記録 %2 に画像の名前がありません。").arg(name, recordOf(role))
      : isSpecialFile(studio.dir.host(vanished))
          ? QStringLiteral("%1 %2 は通常のファイルではありません（FIFO・デバイス・ソケットなど）。")
                .arg(name, vanished)
          : QStringLiteral("%1 %2 が見つかりません（消されたか、空のファイルです）。")
                .arg(name, vanished);
  return {missing + QStringLiteral("\n代わりに紺一色の %1 を使います。別の画像を選んで下さい。")
                        .arg(kPlaceholderPicture)};
}

std::int32_t le32(const QByteArray& bytes, int at) {
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + at;
  return static_cast<std::int32_t>(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 |
                                   quint32(p[3]) << 24);
}

}  // namespace

Result<QString> readPicturePath(Studio& studio, PictureRole role) {
  const QString& record = recordOf(role);
  RecordReader reader;
  if (!recordPresent(studio, record) || !reader.open(studio, record)) {
    writePictureRecord(studio, record, kDefaultPicture);
    return {kDefaultPicture, {}};
  }
  QString path;
  reader.readLine(path);
  if (fileLength(studio.dir, path) != 0) return {path, {}};
  // The picture has vanished (or is empty): the placeholder takes its place, once, and the
  // outcome says which picture is missing (unless none was ever chosen).
  writePlaceholder(studio);
  writePictureRecord(studio, record, kPlaceholderPicture);
  if (role == PictureRole::Background) followInSettings(studio, path);
  // The default name stands for no picture chosen yet: there is nothing to tell.
  if (path == kDefaultPicture) return {kPlaceholderPicture, {}};
  return {kPlaceholderPicture, vanishedPicture(studio, role, path)};
}

Result<QString> readBackgroundPath(Studio& studio) {
  return readPicturePath(studio, PictureRole::Background);
}

Result<QString> readPastePath(Studio& studio) {
  return readPicturePath(studio, PictureRole::Paste);
}

void writeBackgroundPath(Studio& studio, const QString& path) {
  writePictureRecord(studio, kBackgroundRecord, path);
}

void writePastePath(Studio& studio, const QString& path) {
  writePictureRecord(studio, recordOf(PictureRole::Paste), path);
}

BmpSize pictureSize(Studio& studio, const QString& name) {
  BmpSize size;
  size.length = fileLength(studio.dir, name);
  if (size.length == 0) return size;
  QFile file(studio.dir.host(name));
  if (!openRegular(file)) return size;
  const QByteArray header = file.read(26);
  size.kind = pictureKindOf(header);
  if (size.kind != PictureKind::Bmp && size.kind != PictureKind::Unknown) {
    // A photo: the size its own header gives, upright as it is shown.
    file.close();
    if (const QSize natural = Pictures::naturalSize(studio.dir.host(name)); natural.isValid()) {
      size.width = static_cast<float>(natural.width());
      size.height = static_cast<float>(natural.height());
    }
    return size;
  }
  if (header.size() >= 22) size.width = static_cast<float>(le32(header, 18));
  if (header.size() >= 26) size.height = static_cast<float>(le32(header, 22));
  return size;
}

}  // namespace cc
