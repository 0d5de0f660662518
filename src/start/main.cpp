// calcanvas-start-texts: the launcher calcanvas-start's help and messages, in English unless
// the locale is Japanese. The launcher is a shell script; it prints what this prints.
//
// Usage: calcanvas-start-texts help | no-data FOLDER | wallpaper on|off TIMER |
//        wallpaper-usage
#include <QCoreApplication>
#include <QTranslator>
#include <cstdio>
#include <cstring>

#include "platform/command_line_texts.h"

namespace {

QString help() {
  return QCoreApplication::translate(
      "calcanvas-start",
      "使い方: calcanvas-start [--prepare-only] [calcanvas のオプション]\n"
      "\n"
      "作業フォルダ $XDG_DATA_HOME/calcanvas（既定は ~/.local/share/calcanvas）を用意して、\n"
      "そこで calcanvas を起動します。初めてのときは、インストールされたデータを写し、\n"
      "カレンダーを来月に合わせ、ピクチャのフォルダに保存した画像のフォルダへのリンク\n"
      "calcanvas を作ります。そこにある物には手を付けません。保存した画像は BMP フォルダに\n"
      "Z00002.BMP, Z00003.BMP, … の名前で入ります。\n"
      "\n"
      "  --prepare-only   作業フォルダを用意し、その場所を表示するだけで起動しない\n"
      "  --monthly-wallpaper on|off|status\n"
      "                   毎月 1 日にその月のカレンダーを壁紙にする（systemd のユーザー\n"
      "                   タイマー calcanvas-wallpaper.timer）の入・切・状態\n"
      "  --help, -h       この説明（何も用意しない）\n"
      "\n"
      "ほかのオプションは calcanvas に渡します（calcanvas --help）。\n");
}

}  // namespace

int main(int argc, char** argv) {
  QTranslator english;
  const bool translated = cc::loadCommandLineTexts(english);
  int coreArgc = 1;
  QCoreApplication app(coreArgc, argv);
  if (translated) QCoreApplication::installTranslator(&english);
  if (argc == 2 && std::strcmp(argv[1], "help") == 0) {
    std::fputs(help().toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "no-data") == 0) {
    const QString text = QCoreApplication::translate(
        "calcanvas-start", "calcanvas-start: インストールされたデータがありません: %1");
    std::fprintf(stderr, "%s\n",
                 text.arg(QString::fromLocal8Bit(argv[2])).toLocal8Bit().constData());
    return 0;
  }
  if (argc == 4 && std::strcmp(argv[1], "wallpaper") == 0) {
    const QString text = QCoreApplication::translate("calcanvas-start", "毎月の壁紙: %1 (%2)")
                             .arg(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "wallpaper-usage") == 0) {
    const QString text = QCoreApplication::translate(
        "calcanvas-start",
        "calcanvas-start: --monthly-wallpaper には on, off, status のどれかを付けてください");
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return 0;
  }
  std::fputs(
      "usage: calcanvas-start-texts help | no-data FOLDER | wallpaper on|off TIMER | "
      "wallpaper-usage\n",
      stderr);
  return 2;
}
