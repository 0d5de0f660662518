// calcanvas-render: calendar pictures from the command line, without a window.
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTranslator>
#include <cstdio>

#include "platform/command_console.h"
#include "platform/command_line.h"
#include "platform/command_line_texts.h"
#include "platform/fonts.h"
#include "platform/picture_memory.h"
#include "render/render_options.h"
#include "render/render_run.h"

namespace {

// The screen's size needs a display: asked for it (a wallpaper without a size asks for it),
// the display is tried first, and offscreen is what Qt falls back to without one. Without
// a display, or for any other size, the offscreen platform unless one is named.
void choosePlatform(bool wantsScreen) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  const bool display =
      !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  qputenv("QT_QPA_PLATFORM", wantsScreen && display ? "wayland;xcb;offscreen" : "offscreen");
}

// Qt's start-up chatter about the session (no runtime folder under cron, and the like)
// has no place in the output; critical and fatal messages still come through.
void keepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n",
                 qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

// The primary screen's pixels; without a display, the size a screen is taken to have, and
// standard error says so.
QSize screenSize(cc::CommandConsole& console) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (QGuiApplication::platformName() != QLatin1String("offscreen") && primary)
    return (QSizeF(primary->size()) * primary->devicePixelRatio()).toSize();
  const QSize screen = cc::kScreenWithoutDisplay;
  console.error(
      QCoreApplication::translate("calcanvas-render", "画面が見つからないので %1x%2 で作ります")
          .arg(screen.width())
          .arg(screen.height()));
  return screen;
}

}  // namespace

int main(int argc, char** argv) {
  const QStringList args = cc::commandArguments(argc, argv);
  cc::reservePictureMemory();
  const cc::ParsedCommand first = cc::parseRenderArguments(args, QDate::currentDate());
  const bool wantsScreen =
      first.command == cc::Command::Render && first.options.size == cc::SizeKind::Screen;
  choosePlatform(wantsScreen);
  // One application object for the whole run: the font database it starts is what the
  // drawing and the check of the installed fonts use.
  const QtMessageHandler qtHandler = qInstallMessageHandler(keepQtQuiet);
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  qInstallMessageHandler(qtHandler);
  // Help and messages in English unless the locale is Japanese; the arguments are read again
  // so that their messages are in that language.
  QTranslator english;
  if (cc::loadCommandLineTexts(english)) QCoreApplication::installTranslator(&english);
  const cc::ParsedCommand parsed = cc::parseRenderArguments(args, QDate::currentDate());
  cc::StdConsole console(QStringLiteral("calcanvas-render"));
  switch (parsed.command) {
    case cc::Command::Help:
      return cc::printHelp(cc::renderUsage());
    case cc::Command::Version:
      return cc::printVersion(QStringLiteral("calcanvas-render"));
    case cc::Command::BadArguments:
      return cc::tellMistake(console, parsed.error, cc::kExitBadArguments);
    case cc::Command::Render:
      break;
  }

  cc::installFontSubstitutions();
  const QString fonts = cc::fontFallbackNotice(cc::missingFonts());
  if (!fonts.isEmpty() && !parsed.options.quiet) console.error(fonts);
  const QSize screen = wantsScreen ? screenSize(console) : cc::kScreenWithoutDisplay;
  return cc::runRender(parsed.options, console, QThread::idealThreadCount(), screen);
}
