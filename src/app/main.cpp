// calcanvas: composes calendar pictures over a background picture.
#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/front_requests.h"
#include "app/main_window.h"
#include "app/qt_translations.h"
#include "files/program_texts.h"
#include "platform/command_console.h"
#include "platform/command_line.h"
#include "platform/command_line_texts.h"
#include "platform/fonts.h"
#include "platform/picture_memory.h"
#include "shell/start_up.h"

namespace {

// A second start on a working folder whose window is open: that window came to the front.
constexpr int kExitRaised = 0;

// The program's own options; every other word is Qt's (-style, -platform, ...) or ignored.
QList<QCommandLineOption> programOptions() {
  return {{{QStringLiteral("help"), QStringLiteral("h")},
           QCoreApplication::translate("calcanvas", "この説明")},
          {QStringLiteral("version"), QCoreApplication::translate("calcanvas", "版")}};
}

QString usage() {
  const QList<QCommandLineOption> options = programOptions();
  QStringList form;
  for (const QCommandLineOption& option : options) form << cc::synopsisWord(option);
  return cc::usageLines(QStringLiteral("calcanvas"), {form.join(QLatin1Char(' '))}) +
         QCoreApplication::translate(
             "calcanvas",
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
             "同じ作業フォルダのウィンドウがもう開いていれば、そのウィンドウを前に出して\n"
             "終わります（終了コード 0。引数は使いません）。ほかのプログラムがフォルダを\n"
             "使っていて起動できないときは、理由を伝えて終了コード 1 で終わります。\n"
             "\n") +
         cc::optionTable(options) +
         QCoreApplication::translate(
             "calcanvas", "\n画面なしで月ごとの画像を作るには: calcanvas-render --help\n");
}

// Help and version, the first of them given, in the user's language and without a display;
// nullopt when neither is asked for.
std::optional<int> answerHelpOrVersion(int argc, char** argv) {
  int coreArgc = 1;
  QCoreApplication core(coreArgc, argv);
  QTranslator english;
  if (cc::loadCommandLineTexts(english)) QCoreApplication::installTranslator(&english);
  const QList<QCommandLineOption> options = programOptions();
  const cc::CommandWords read = cc::readCommandWords(options, cc::commandArguments(argc, argv));
  if (read.given.empty()) return std::nullopt;
  const bool help = options[read.given.front().option].names().front() == QLatin1String("help");
  return help ? cc::printHelp(usage()) : cc::printVersion(QStringLiteral("calcanvas"));
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> answered = answerHelpOrVersion(argc, argv)) return *answered;

  cc::reservePictureMemory();
  // Without a display Qt ends in a fatal message about its platform plugin ("Reinstalling
  // may fix..."), which sends the user the wrong way: say what is missing instead.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
      std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
      return;
    }
    const QString none = cc::userLanguageText("calcanvas", QT_TRANSLATE_NOOP("calcanvas", "なし"));
    const QString display = qEnvironmentVariable("DISPLAY"),
                  wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString told =
        cc::userLanguageText(
            "calcanvas",
            QT_TRANSLATE_NOOP("calcanvas",
                              "calcanvas: 画面（ディスプレイ）に接続できないため起動できません"
                              "（DISPLAY=%1, WAYLAND_DISPLAY=%2）。\n"
                              "デスクトップの中で起動して下さい。画面なしで画像を作るには "
                              "calcanvas-render を使います。"))
            .arg(display.isEmpty() ? none : display, wayland.isEmpty() ? none : wayland);
    std::fprintf(stderr, "%s\n", told.toLocal8Bit().constData());
    std::_Exit(1);
  });
  QApplication app(argc, argv);
  qInstallMessageHandler(nullptr);
  QApplication::setApplicationName(cc::kProgramTitle);
  QApplication::setApplicationVersion(cc::programVersion());
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QTranslator qtJapanese;
  cc::installQtJapanese(app, qtJapanese);
  cc::installFontSubstitutions();
  QFont appFont(cc::kStandardFace);
  appFont.setPixelSize(12);
  QApplication::setFont(appFont);

  // The working folder is claimed before any window exists: a start refused, or one that
  // finds the folder's window open and brings it to the front, shows no window of its own.
  const cc::WorkDir dir(QDir::currentPath());
  cc::FolderOwner owner;
  std::unique_ptr<cc::FrontRequests> requests;
  {
    cc::QtDialogs beforeWindow(nullptr);
    const cc::FolderStart start = cc::claimWorkingFolder(
        dir, owner, beforeWindow, [&dir] { return cc::askWindowToFront(dir.root()); });
    if (start == cc::FolderStart::Raised) return kExitRaised;
    if (start == cc::FolderStart::Refused) return 1;
    if (owner.owned()) requests = std::make_unique<cc::FrontRequests>(dir.root());
  }

  auto form = std::make_unique<cc::MainWindow>(dir.root());
  form->studio().owner = std::move(owner);
  form->move(0, 0);
  form->fitToScreen();
  form->showMaximized();
  if (!form->load()) return 1;
  if (requests) requests->setRaise([window = form.get()] { window->comeToFront(); });
  const int status = app.exec();
  // A thumbnail still being decoded (a huge or broken picture may take minutes) would run
  // on through the program's own teardown: once the window and the folder's lock are gone,
  // the program ends without it. It holds nothing of the user's.
  const bool decoding = form->startedWorkRunning();
  requests.reset();
  form.reset();
  if (decoding) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
