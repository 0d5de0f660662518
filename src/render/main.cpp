// calcanvas-render: calendar pictures from the command line, without a window.
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTranslator>
#include <cstdio>

#include "platform/command_line_texts.h"
#include "platform/fonts.h"
#include "platform/picture_memory.h"
#include "render/render_options.h"
#include "render/render_run.h"

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  cc::reservePictureMemory();
  // The screen's size needs a display: asked for it (a wallpaper without a size asks for it),
  // the display is tried first, and offscreen is what Qt falls back to without one. Without
  // a display, or for any other size, the offscreen platform unless one is named.
  const cc::ParsedCommand first = cc::parseRenderArguments(args, QDate::currentDate());
  const bool wantsScreen =
      first.command == cc::Command::Render && first.options.size == cc::SizeKind::Screen;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    const bool display =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", wantsScreen && display ? "wayland;xcb;offscreen" : "offscreen");
  }
  // Qt's start-up chatter about the session (no runtime folder under cron, and the like)
  // has no place in the output; critical and fatal messages still come through.
  const QtMessageHandler qtHandler = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
          std::fprintf(stderr, "%s\n",
                       qFormatLogMessage(type, context, message).toLocal8Bit().constData());
      });
  // One application object for the whole run: the font database it starts is what the
  // drawing and the check of the installed fonts use.
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  qInstallMessageHandler(qtHandler);
  // Help and messages in English unless the locale is Japanese; the arguments are read again
  // so that their messages are in that language.
  QTranslator english;
  if (cc::loadCommandLineTexts(english)) QCoreApplication::installTranslator(&english);
  const cc::ParsedCommand parsed = cc::parseRenderArguments(args, QDate::currentDate());
  switch (parsed.command) {
    case cc::Command::Help:
      std::fputs(cc::renderUsage().toLocal8Bit().constData(), stdout);
      return cc::kExitOk;
    case cc::Command::Version:
      std::puts(cc::renderVersion().toLocal8Bit().constData());
      return cc::kExitOk;
    case cc::Command::BadArguments: {
      cc::StdConsole console;
      console.error(parsed.error +
                    QCoreApplication::translate("calcanvas-render", "（使い方: --help）"));
      return cc::kExitBadArguments;
    }
    case cc::Command::Render:
      break;
  }

  cc::installFontSubstitutions();
  cc::StdConsole console;
  const QString fonts = cc::fontFallbackNotice(cc::missingFonts());
  if (!fonts.isEmpty() && !parsed.options.quiet) console.error(fonts);
  QSize screen = cc::kScreenWithoutDisplay;
  if (wantsScreen) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() != QLatin1String("offscreen") && primary) {
      screen = (QSizeF(primary->size()) * primary->devicePixelRatio()).toSize();
    } else {
      console.error(
          QCoreApplication::translate("calcanvas-render", "画面が見つからないので %1x%2 で作ります")
              .arg(screen.width())
              .arg(screen.height()));
    }
  }
  return cc::runRender(parsed.options, console, QThread::idealThreadCount(), screen);
}
