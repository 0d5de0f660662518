// calcanvas: composes calendar pictures over a background picture.
#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/main_window.h"
#include "app/qt_translations.h"
#include "files/program_texts.h"
#include "platform/fonts.h"
#include "platform/picture_memory.h"

#ifndef CALCANVAS_VERSION
#define CALCANVAS_VERSION "0.1"
#endif

namespace {

const char kUsage[] =
    "使い方: calcanvas [--help | --version]\n"
    "\n"
    "背景画像の上に１か月のカレンダーを貼り付け、文字・ボタン文字・画像を重ねて、\n"
    "番号付きの BMP ファイル（BMP/Z00002.BMP から順に）として保存するウィンドウの\n"
    "プログラムです。\n"
    "\n"
    "今いるフォルダを作業フォルダとして使います。そこに TMP, DATA, BMP の\n"
    "フォルダが要ります。calcanvas-start から起動すると、作業フォルダ\n"
    "$XDG_DATA_HOME/calcanvas（既定は ~/.local/share/calcanvas）を用意してから、\n"
    "そこで起動します。\n"
    "\n"
    "  --help, -h   この説明\n"
    "  --version    版\n"
    "\n"
    "画面なしで月ごとの画像を作るには: calcanvas-render --help\n";

}  // namespace

int main(int argc, char** argv) {
  // Help and version are answered before Qt starts, so they need no display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("calcanvas " CALCANVAS_VERSION);
      return 0;
    }
  }

  cc::reservePictureMemory();
  // Without a display Qt ends in a fatal message about its platform plugin ("Reinstalling
  // may fix..."), which sends the user the wrong way: say what is missing instead.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
      std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
      return;
    }
    const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    std::fprintf(stderr,
                 "calcanvas: 画面（ディスプレイ）に接続できないため起動できません"
                 "（DISPLAY=%s, WAYLAND_DISPLAY=%s）。\n"
                 "デスクトップの中で起動して下さい。画面なしで画像を作るには calcanvas-render "
                 "を使います。\n",
                 display.isEmpty() ? "なし" : display.constData(),
                 wayland.isEmpty() ? "なし" : wayland.constData());
    std::_Exit(1);
  });
  QApplication app(argc, argv);
  qInstallMessageHandler(nullptr);
  QApplication::setApplicationName(cc::kProgramTitle);
  QApplication::setApplicationVersion(QStringLiteral(CALCANVAS_VERSION));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QTranslator qtJapanese;
  cc::installQtJapanese(app, qtJapanese);
  cc::installFontSubstitutions();
  QFont appFont(cc::kStandardFace);
  appFont.setPixelSize(12);
  QApplication::setFont(appFont);

  cc::MainWindow form(QDir::currentPath());
  form.move(0, 0);
  form.fitToScreen();
  form.showMaximized();
  if (!form.load()) return 1;
  return app.exec();
}
