#include "files/picture_records.h"

#include <QFile>

#include "files/file_ops.h"
#include "files/record_io.h"
#include "files/settings_record.h"
#include "files/text_split.h"
#include "platform/bmp_file.h"
#include "platform/operations.h"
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

void pictureRecord(Studio& studio, const QString& record, std::int16_t op, QString& path) {
  if (op == kWrite) {
    if (!path.isEmpty()) RecordWriter().line(path).commit(studio, record);
    return;
  }
  if (op != kRead) return;
  RecordReader reader;
  if (!recordPresent(studio, record) || !reader.open(studio, record)) {
    path = kDefaultPicture;
    pictureRecord(studio, record, 2, path);
    return;
  }
  path.clear();
  reader.readLine(path);
  if (fileLength(studio.dir, path) != 0) return;
  // The picture has vanished (or is empty): the placeholder takes its place, once, and the
  // user is told which picture is missing (unless none was ever chosen).
  const QString vanished = path;
  path = kPlaceholderPicture;
  writePlaceholder(studio);
  pictureRecord(studio, record, 2, path);
  const bool background = record == kBackgroundRecord;
  if (background) followInSettings(studio, vanished);
  // The default name stands for no picture chosen yet: there is nothing to tell.
  if (vanished == kDefaultPicture) return;
  const QString role = background ? QStringLiteral("背景画像") : QStringLiteral("貼り付け画像");
  // A record whose line is empty names no picture: the record itself is what to name.
  const QString missing =
      vanished.isEmpty()
          ? QStringLiteral("%1の記録 %2 に画像の名前がありません。").arg(role, record)
      : isSpecialFile(studio.dir.host(vanished))
          ? QStringLiteral("%1 %2 は通常のファイルではありません（FIFO・デバイス・ソケットなど）。")
                .arg(role, vanished)
          : QStringLiteral("%1 %2 が見つかりません（消されたか、空のファイルです）。")
                .arg(role, vanished);
  studio.dialogs.message(
      missing + QStringLiteral("\n代わりに紺一色の %1 を使います。別の画像を選んで下さい。")
                    .arg(kPlaceholderPicture));
}

std::int32_t le32(const QByteArray& bytes, int at) {
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + at;
  return static_cast<std::int32_t>(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 |
                                   quint32(p[3]) << 24);
}

}  // namespace

void backgroundPathRecord(Studio& studio, std::int16_t op, QString& path) {
  pictureRecord(studio, kBackgroundRecord, op, path);
}

void pastePathRecord(Studio& studio, std::int16_t op, QString& path) {
  pictureRecord(studio, QStringLiteral("TMP\\VALK_80_GA.TXT"), op, path);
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
