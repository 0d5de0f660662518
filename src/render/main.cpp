// calcanvas-render: calendar pictures from the command line, without a window.
#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <cstdio>

#include "platform/fonts.h"
#include "platform/picture_memory.h"
#include "render/render_options.h"
#include "render/render_run.h"

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  // The arguments are read before Qt starts, so help and mistakes cost no start-up.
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
      console.error(parsed.error + QStringLiteral("（使い方: --help）"));
      return cc::kExitBadArguments;
    }
    case cc::Command::Render:
      break;
  }

  cc::reservePictureMemory();
  // No display needed: the offscreen platform unless one is named. For the screen's size the
  // display is tried first, and offscreen is what Qt falls back to without one.
  const bool wantsScreen = parsed.options.size == cc::SizeKind::Screen;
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
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  qInstallMessageHandler(qtHandler);
  cc::installFontSubstitutions();
  cc::StdConsole console;
  QSize screen = cc::kScreenWithoutDisplay;
  if (wantsScreen) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() != QLatin1String("offscreen") && primary) {
      screen = (QSizeF(primary->size()) * primary->devicePixelRatio()).toSize();
    } else {
      console.error(QStringLiteral("画面が見つからないので %1x%2 で作ります")
                        .arg(screen.width())
                        .arg(screen.height()));
    }
  }
  return cc::runRender(parsed.options, console, QThread::idealThreadCount(), screen);
}
