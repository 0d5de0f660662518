// Choosing a photo in the file list, as a phone or camera keeps it: a 24-megapixel and a
// 48-megapixel JPEG, a 12-megapixel HEIC. The press reads the records and draws the
// thumbnail, which comes from the picture's canvas-sized copy: what placing needs next.
// Beside each, the same photo decoded whole at its full size and scaled by Qt, which is
// what reading it costs without the decoders' reduced-size decoding.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "bench_support.h"
#include "files/settings_record.h"
#include "platform/panel.h"
#include "platform/picture_reader.h"
#include "platform/studio.h"
#include "shell/picture_selection.h"

namespace {

// Smooth gradients with fine detail, as a photo has, so the encoders work as on one.
QImage photoLike(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x)
      row[x] = qRgb(x * 255 / width, y * 255 / height, ((x >> 3) ^ (y >> 3)) & 255);
  }
  return image;
}

struct PhotoScene {
  // kind: "jpg" (written by Qt, quality 90) or "heic" (heif-enc from a PNG).
  PhotoScene(int width, int height, const char* kind)
      : name(QStringLiteral("PHOTO.") + kind), studio(dialogs, panel, cc::WorkDir(dir.path())) {
    for (const char* f : {"TMP", "DATA", "BMP"}) QDir(dir.path()).mkpath(f);
    const QImage picture = photoLike(width, height);
    if (name.endsWith("jpg")) {
      picture.save(host(), "JPEG", 90);
    } else {
      const QString png = dir.filePath("source.png");
      picture.save(png, "PNG", 100);
      // With a 320 x 240 thumbnail, as a phone writes one.
      QProcess::execute("heif-enc", {"-q", "80", "-t", "320", "-o", host(), png});
    }
    QFile file(host());
    file.open(QIODevice::ReadOnly);
    bytes = file.readAll();
    cc::CalendarSettings s = cc::readSettings(studio);
    s.backgroundPath = QStringLiteral("BMP\\") + name;
    cc::writeSettings(studio, s);
  }
  QString host() const { return dir.filePath("BMP/" + name); }

  QString name;
  QTemporaryDir dir;
  cc::ScriptedDialogs dialogs;
  bench::NullPanel panel;
  cc::Studio studio;
  QByteArray bytes;
};

PhotoScene& scene(const benchmark::State& state) {
  if (state.range(0) == 24) {
    static PhotoScene jpeg24(6000, 4000, "jpg");
    return jpeg24;
  }
  if (state.range(0) == 48) {
    static PhotoScene jpeg48(8000, 6000, "jpg");
    return jpeg48;
  }
  static PhotoScene heic12(4000, 3000, "heic");
  return heic12;
}

// 24: 24-megapixel JPEG, 48: 48-megapixel JPEG, 12: 12-megapixel HEIC.
void photoKinds(benchmark::internal::Benchmark* b) {
  b->Arg(24)->Arg(48)->Arg(12)->Unit(benchmark::kMillisecond);
}

void BM_ChoosePhoto(benchmark::State& state) {
  PhotoScene& s = scene(state);
  if (s.bytes.isEmpty()) state.SkipWithError("the photo could not be written");
  const QString folder = QDir::toNativeSeparators(s.dir.filePath("BMP"));
  for (auto _ : state) {
    s.studio.pictures = cc::Pictures();  // a picture not seen before
    cc::onFileChosen(s.studio, folder, s.name);
  }
  if (s.studio.pictures.heldBytes() == 0) state.SkipWithError("no thumbnail was made");
  state.counters["cache_MB"] = double(s.studio.pictures.heldBytes()) / (1 << 20);
}
BENCHMARK(BM_ChoosePhoto)->Apply(photoKinds);

void BM_BaselinePhotoDecodedWhole(benchmark::State& state) {
  PhotoScene& s = scene(state);
  for (auto _ : state) {
    const QImage whole = cc::decodePhoto(s.bytes);
    const QImage canvas = whole.scaled(1024, 768, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    benchmark::DoNotOptimize(
        canvas.scaled(300, 225, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).constBits());
  }
}
BENCHMARK(BM_BaselinePhotoDecodedWhole)->Apply(photoKinds);

}  // namespace
