// calcanvas-start-texts: the launcher calcanvas-start's help and messages, in English unless
// the locale is Japanese. The launcher is a shell script; it prints what this prints.
//
// Usage: calcanvas-start-texts help | no-data FOLDER | wallpaper on|off TIMER |
//        wallpaper-usage | wallpaper-no-manager | wallpaper-failed REASON |
//        wallpaper-unknown REASON | wallpaper-dangling LINK
#include <QCoreApplication>
#include <QTranslator>
#include <cstdio>

#include "platform/command_console.h"
#include "platform/command_line.h"
#include "platform/command_line_texts.h"

namespace {

// The launcher's options, for its help; the launcher reads them itself.
QList<QCommandLineOption> launcherOptions() {
  // The order matters: help() takes prepare-only, monthly-wallpaper and help by index 0, 1 and 2.
  // monthly-wallpaper shows the value name on|off|status.
  return {
      {QStringLiteral("prepare-only"),
       QCoreApplication::translate("calcanvas-start",
                                   "作業フォルダを用意し、その場所を表示するだけで起動しない")},
      {QStringLiteral("monthly-wallpaper"),
       QCoreApplication::translate("calcanvas-start",
                                   "毎月 1 日にその月のカレンダーを壁紙にする（systemd のユーザー\n"
                                   "タイマー calcanvas-wallpaper.timer）の入・切・状態"),
       QStringLiteral("on|off|status")},
      {{QStringLiteral("help"), QStringLiteral("h")},
       QCoreApplication::translate("calcanvas-start", "この説明（何も用意しない）")},
  };
}

// Three synopsis forms: prepare-only followed by the calcanvas options, then monthly-wallpaper and
// help. Below them come the explanation, the option table and the closing note, each translated in
// the calcanvas-start context.
QString help() {
  const QList<QCommandLineOption> options = launcherOptions();
  const QString forms[] = {
      cc::synopsisWord(options[0]) + QLatin1Char(' ') +
          QCoreApplication::translate("calcanvas-start", "[calcanvas のオプション]"),
      cc::synopsisWord(options[1], true), cc::synopsisWord(options[2], true)};
  return cc::usageLines(QStringLiteral("calcanvas-start"), {forms[0], forms[1], forms[2]}) +
         QCoreApplication::translate(
             "calcanvas-start",
             "\n"
             "作業フォルダ $XDG_DATA_HOME/calcanvas（既定は "
             "~/.local/share/calcanvas）を用意して、\n"
             "そこで calcanvas を起動します。初めてのときは、インストールされたデータを写し、\n"
             "カレンダーを来月に合わせ、ピクチャのフォルダに保存した画像のフォルダへのリンク\n"
             "calcanvas を作ります。そこにある物には手を付けません。保存した画像は BMP フォルダに\n"
             "Z00002.BMP, Z00003.BMP, … の名前で入ります。\n"
             "\n") +
         cc::optionTable(options) +
         QCoreApplication::translate(
             "calcanvas-start",
             "\n"
             "ほかのオプションは calcanvas に渡します（calcanvas --help）。\n");
}

void printLine(std::FILE* stream, const QString& text) {
  // The text goes out in the locale's 8-bit encoding through "%s", so a "%" in a folder name or
  // reason is printed as it is.
  std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
  QTranslator english;
  // The translator is loaded before the application object and installed only when loading worked;
  // otherwise the Japanese texts are printed.
  const bool translated = cc::loadCommandLineTexts(english);
  // QCoreApplication sees only the program name, so Qt takes none of the words; they are read from
  // argc and argv directly.
  int coreArgc = 1;
  QCoreApplication app(coreArgc, argv);
  if (translated) QCoreApplication::installTranslator(&english);
  const cc::CommandWords read = cc::readCommandWords({}, cc::commandArguments(argc, argv));
  // A reading error leaves no words, so the request falls through to the usage text and exit
  // status 2.
  const QStringList words = read.error.isEmpty() ? read.words : QStringList();
  // value(0) gives an empty string when there are no words, which matches no form.
  const QString what = words.value(0);
  // Each form needs its exact word count: "no-data" without a folder, for example, falls through
  // to the usage text.
  if (what == QLatin1String("help") && words.size() == 1) return cc::printHelp(help());
  if (what == QLatin1String("no-data") && words.size() == 2) {
    printLine(stderr,
              QCoreApplication::translate(
                  "calcanvas-start", "calcanvas-start: インストールされたデータがありません: %1")
                  .arg(words[1]));
    // Every message ends with status 0, even on stderr: the status says only that the request was
    // understood.
    return 0;
  }
  if (what == QLatin1String("wallpaper") && words.size() == 3) {
    // For example, "wallpaper on calcanvas-wallpaper.timer" fills %1 with "on" and %2 with the
    // timer.
    printLine(stdout, QCoreApplication::translate("calcanvas-start", "毎月の壁紙: %1 (%2)")
                          .arg(words[1], words[2]));
    return 0;
  }
  if (what == QLatin1String("wallpaper-usage") && words.size() == 1) {
    printLine(
        stderr,
        QCoreApplication::translate(
            "calcanvas-start",
            "calcanvas-start: --monthly-wallpaper には on, off, status のどれかを付けてください"));
    return 0;
  }
  if (what == QLatin1String("wallpaper-no-manager") && words.size() == 1) {
    printLine(stderr, QCoreApplication::translate(
                          "calcanvas-start",
                          "calcanvas-start: systemd のユーザーマネージャー（systemctl --user）に"
                          "つながらないので、毎月の壁紙は扱えません（何も変えていません）"));
    return 0;
  }
  if (what == QLatin1String("wallpaper-failed") && words.size() == 2) {
    printLine(stderr, QCoreApplication::translate(
                          "calcanvas-start",
                          "calcanvas-start: 毎月の壁紙を切り替えられません（前のままです）: %1")
                          .arg(words[1]));
    return 0;
  }
  if (what == QLatin1String("wallpaper-unknown") && words.size() == 2) {
    printLine(stderr, QCoreApplication::translate(
                          "calcanvas-start",
                          "calcanvas-start: 毎月の壁紙が入か切か systemd に聞けません: %1")
                          .arg(words[1]));
    return 0;
  }
  if (what == QLatin1String("wallpaper-dangling") && words.size() == 2) {
    printLine(stdout,
              QCoreApplication::translate(
                  "calcanvas-start",
                  "毎月の壁紙: 入のまま、タイマーのユニットがなくなっています（壊れたリンク "
                  "%1）。calcanvas-start --monthly-wallpaper off で片付けます")
                  .arg(words[1]));
    return 0;
  }
  // The usage text is in fixed English, never translated, and is the one answer that exits with 2.
  std::fputs(
      "usage: calcanvas-start-texts help | no-data FOLDER | wallpaper on|off TIMER | "
      "wallpaper-usage | wallpaper-no-manager | wallpaper-failed REASON |\n"
      "       wallpaper-unknown REASON | wallpaper-dangling LINK\n",
      stderr);
  return 2;
}
