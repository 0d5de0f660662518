/*
 * Sets a rendered picture as the desktop wallpaper, choosing the way by desktop. desktopFromNames
 * maps XDG_CURRENT_DESKTOP to a Desktop, and setWallpaper sends each one to GSettings, Plasma's
 * command or shell script over D-Bus, xfconf-query, pcmanfm-qt or swaymsg, or for an unknown
 * desktop to feh or xwallpaper. Every route returns a WallpaperResult whose exit code separates
 * success, a setter that ran and failed, a setter that is missing, and no session bus. Each
 * message ends with the picture's path so it can be set by hand. Sway gets a plain path, or a
 * symlink to the picture in the runtime folder.
 */
#include "render/wallpaper.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <cstdio>

#include "render/render_options.h"

namespace cc {
namespace {

// Sixty seconds bounds each wait for a program to finish and the Plasma D-Bus call.
constexpr int kCommandTimeoutMs = 60000;

WallpaperResult done(const QString& how, const QString& path) {
  return {
      kExitOk,
      QCoreApplication::translate("calcanvas-render", "壁紙にしました（%1）: %2").arg(how, path)};
}

WallpaperResult failed(const QString& why, const QString& path) {
  return {
      kExitDesktopFailed,
      QCoreApplication::translate("calcanvas-render", "壁紙にできません（%1）: %2").arg(why, path)};
}

// The desktop's own command is not installed: there is no way to set the picture, as on
// a desktop we do not know.
WallpaperResult missingCommand(const QString& program, const QString& path) {
  // A missing program gets kExitNoWallpaperSetter, kept apart from kExitDesktopFailed, which means
  // a setter ran and failed.
  return {kExitNoWallpaperSetter,
          QCoreApplication::translate(
              "calcanvas-render", "%1 が見つからないので壁紙にできません。手で設定してください: %2")
              .arg(program, path)};
}

WallpaperResult noSessionBus(const QString& path) {
  return {kExitNoSessionBus, QCoreApplication::translate(
                                 "calcanvas-render", "セッションバスがないので壁紙にできません: %1")
                                 .arg(path)};
}

bool sessionBusReachable() {
  return QDBusConnection::sessionBus().isConnected();
}

// Runs a program found on PATH with its arguments; "" when it ran and said 0, else why not.
QString runCommand(const QString& program, const QStringList& args) {
  // Looking the program up first turns a missing program into a "not found" reason instead of a
  // start failure.
  const QString found = QStandardPaths::findExecutable(program);
  if (found.isEmpty())
    return QCoreApplication::translate("calcanvas-render", "%1 が見つかりません").arg(program);
  QProcess process;
  // Channels are kept separate so standard error can be read on its own; standard input is the
  // null device, so a program that reads input gets end of file rather than waiting until the
  // timeout.
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(found, args);
  if (!process.waitForStarted())
    return QCoreApplication::translate("calcanvas-render", "%1 を起動できません").arg(program);
  if (!process.waitForFinished(kCommandTimeoutMs)) {
    // After a timeout the process is killed and waited for again, so it has ended before QProcess
    // goes out of scope.
    process.kill();
    process.waitForFinished();
    return QCoreApplication::translate("calcanvas-render", "%1 が終わりません").arg(program);
  }
  if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return {};
  // Only the first non-empty line of standard error is kept, trimmed: "\nbad key\nmore" gives "bad
  // key".
  const QString said = QString::fromLocal8Bit(process.readAllStandardError())
                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                           .value(0)
                           .trimmed();
  // A normal exit with a nonzero code reports the code; a crash reports an abnormal end.
  QString why =
      process.exitStatus() == QProcess::NormalExit
          ? QCoreApplication::translate("calcanvas-render", "%1 が終了コード %2 で終わりました")
                .arg(program)
                .arg(process.exitCode())
          : QCoreApplication::translate("calcanvas-render", "%1 が異常終了しました").arg(program);
  if (!said.isEmpty()) why += QStringLiteral(": ") + said;
  return why;
}

WallpaperResult byCommand(const QString& program, const QStringList& args, const QString& path) {
  // Checked here as well as in runCommand so that a missing program yields missingCommand's exit
  // code instead of a plain failure.
  if (QStandardPaths::findExecutable(program).isEmpty()) return missingCommand(program, path);
  const QString why = runCommand(program, args);
  return why.isEmpty() ? done(program, path) : failed(why, path);
}

WallpaperResult byGSettings(const char* schema, bool asUri, const QString& path) {
  if (!sessionBusReachable()) return noSessionBus(path);
  // asUri is true for GNOME and Cinnamon and false for MATE; an empty reason means the picture was
  // set.
  const QString why = setGSettingsPicture(schema, path, asUri);
  return why.isEmpty() ? done(QStringLiteral("GSettings %1").arg(QLatin1String(schema)), path)
                       : failed(why, path);
}

WallpaperResult forPlasma(const QString& path) {
  // The session bus is required even when the command below will be used.
  if (!sessionBusReachable()) return noSessionBus(path);
  const QString command = QStringLiteral("plasma-apply-wallpaperimage");
  // The D-Bus script is used only when plasma-apply-wallpaperimage is not on PATH.
  if (!QStandardPaths::findExecutable(command).isEmpty()) return byCommand(command, {path}, path);
  // Older Plasma: the shell's own scripting over D-Bus.
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
      QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("evaluateScript"));
  call << plasmaScript(path);
  const QDBusMessage reply =
      QDBusConnection::sessionBus().call(call, QDBus::Block, kCommandTimeoutMs);
  // Only an error reply counts as failure; any other reply is taken as success.
  if (reply.type() == QDBusMessage::ErrorMessage)
    return failed(QCoreApplication::translate("calcanvas-render", "Plasma のスクリプト: ") +
                      reply.errorMessage(),
                  path);
  return done(QStringLiteral("Plasma D-Bus"), path);
}

// Every last-image property of every monitor and workspace.
WallpaperResult forXfce(const QString& path) {
  if (!sessionBusReachable()) return noSessionBus(path);
  const QString program = QStringLiteral("xfconf-query");
  const QString found = QStandardPaths::findExecutable(program);
  if (found.isEmpty()) return missingCommand(program, path);
  QProcess list;
  // Lists every property of the xfce4-desktop channel so that each monitor's and workspace's image
  // can be found.
  list.start(found, {QStringLiteral("-c"), QStringLiteral("xfce4-desktop"), QStringLiteral("-l")});
  if (!list.waitForFinished(kCommandTimeoutMs) || list.exitStatus() != QProcess::NormalExit ||
      list.exitCode() != 0)
    return failed(QCoreApplication::translate("calcanvas-render", "xfconf-query -l が失敗しました"),
                  path);
  QStringList properties;
  for (const QString& line : QString::fromLocal8Bit(list.readAllStandardOutput()).split('\n'))
    if (line.trimmed().endsWith(QLatin1String("/last-image"))) properties << line.trimmed();
  if (properties.isEmpty())
    return failed(
        QCoreApplication::translate("calcanvas-render", "xfce4-desktop に last-image がありません"),
        path);
  for (const QString& property : properties) {
    const QString why =
        runCommand(program, {QStringLiteral("-c"), QStringLiteral("xfce4-desktop"),
                             QStringLiteral("-p"), property, QStringLiteral("-s"), path});
    // Stops at the first property that fails; the properties before it stay set.
    if (!why.isEmpty()) return failed(why, path);
  }
  // The message counts the properties set, e.g. "xfconf 4 か所".
  return done(
      QCoreApplication::translate("calcanvas-render", "xfconf %1 か所").arg(properties.size()),
      path);
}

WallpaperResult forOther(const QString& path) {
  // feh is tried before xwallpaper; with neither, the message shows XDG_CURRENT_DESKTOP and asks
  // for the picture to be set by hand.
  if (!QStandardPaths::findExecutable(QStringLiteral("feh")).isEmpty())
    return byCommand(QStringLiteral("feh"), {QStringLiteral("--bg-fill"), path}, path);
  if (!QStandardPaths::findExecutable(QStringLiteral("xwallpaper")).isEmpty())
    return byCommand(QStringLiteral("xwallpaper"), {QStringLiteral("--zoom"), path}, path);
  return {kExitNoWallpaperSetter,
          QCoreApplication::translate(
              "calcanvas-render",
              "このデスクトップ（XDG_CURRENT_DESKTOP=%1）の壁紙は設定できません"
              "（feh か xwallpaper を入れると設定できます）。手で設定してください: %2")
              .arg(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), path)};
}

}  // namespace

Desktop desktopFromNames(const QString& xdgCurrentDesktop) {
  // Names are split on ':', trimmed and lowercased, and the first known name wins: "ubuntu:GNOME"
  // skips "ubuntu" and gives Gnome.
  for (const QString& raw : xdgCurrentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    const QString name = raw.trimmed().toLower();
    if (name == QLatin1String("gnome") || name == QLatin1String("unity") ||
        name == QLatin1String("budgie") || name == QLatin1String("gnome-classic") ||
        name == QLatin1String("gnome-flashback"))
      return Desktop::Gnome;
    if (name == QLatin1String("cinnamon") || name == QLatin1String("x-cinnamon"))
      return Desktop::Cinnamon;
    if (name == QLatin1String("mate")) return Desktop::Mate;
    if (name == QLatin1String("kde")) return Desktop::Plasma;
    if (name == QLatin1String("xfce")) return Desktop::Xfce;
    if (name == QLatin1String("lxqt")) return Desktop::Lxqt;
    if (name == QLatin1String("sway")) return Desktop::Sway;
  }
  // An empty variable or only unknown names gives Other.
  return Desktop::Other;
}

WallpaperResult setWallpaper(Desktop desktop, const QString& path) {
  switch (desktop) {
    case Desktop::Gnome:
      return byGSettings("org.gnome.desktop.background", true, path);
    case Desktop::Cinnamon:
      return byGSettings("org.cinnamon.desktop.background", true, path);
    case Desktop::Mate:
      return byGSettings("org.mate.background", false, path);
    case Desktop::Plasma:
      return forPlasma(path);
    case Desktop::Xfce:
      return forXfce(path);
    case Desktop::Lxqt:
      return byCommand(QStringLiteral("pcmanfm-qt"), {QStringLiteral("--set-wallpaper"), path},
                       path);
    case Desktop::Sway: {
      // Without swaymsg nothing can be set, whatever the path: that is what to tell.
      const QString swaymsg = QStringLiteral("swaymsg");
      if (QStandardPaths::findExecutable(swaymsg).isEmpty()) return missingCommand(swaymsg, path);
      // An empty result means the picture's path is not plain and no link could be made for it.
      const QString given = swayPath(path);
      if (given.isEmpty())
        return {kExitNoWallpaperSetter,
                QCoreApplication::translate("calcanvas-render",
                                            "sway にそのまま渡せるパスにできません。"
                                            "手で設定してください: %1")
                    .arg(path)};
      return byCommand(swaymsg,
                       {QStringLiteral("output"), QStringLiteral("*"), QStringLiteral("bg"), given,
                        QStringLiteral("fill")},
                       path);
    }
    case Desktop::Other:
      break;
  }
  return forOther(path);
}

QString jsStringLiteral(const QString& text) {
  QString out = QStringLiteral("\"");
  for (QChar ch : text) {
    const char16_t c = ch.unicode();
    if (c == u'"' || c == u'\\') {
      out += QLatin1Char('\\');
      out += ch;
    } else if (c < 0x20 || c == 0x7f || c == 0x2028 || c == 0x2029) {
      // Line ends and other controls as escapes: a literal may not hold them raw.
      out += QStringLiteral("\\u%1").arg(static_cast<int>(c), 4, 16, QLatin1Char('0'));
    } else {
      out += ch;
    }
  }
  return out + QLatin1Char('"');
}

// Plain means ASCII letters and digits, any non-ASCII character, or one of "/._-+@%:="; "/home/a
// b.png" fails because of its space, and an empty path always fails.
bool swayTakesAsIs(const QString& path) {
  if (path.isEmpty()) return false;
  for (QChar ch : path) {
    const char16_t c = ch.unicode();
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                       (c >= u'0' && c <= u'9') || c > 0x7f ||
                       QStringView(u"/._-+@%:=").contains(ch);
    if (!plain) return false;
  }
  return true;
}

QString swayPath(const QString& picture) {
  if (swayTakesAsIs(picture)) return picture;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  // The runtime folder must be absolute and plain itself, or the link path would not be plain
  // either.
  if (!runtime.startsWith(QLatin1Char('/')) || !swayTakesAsIs(runtime)) return {};
  const QString folder = runtime + QStringLiteral("/calcanvas");
  const QString link = folder + QStringLiteral("/wallpaper.png");
  // Made beside and renamed over the last one, so the name always leads to a picture.
  const QString fresh = link + QStringLiteral(".%1.new").arg(QCoreApplication::applicationPid());
  QFile::remove(fresh);
  if (!QDir().mkpath(folder) || !QFile::link(picture, fresh)) return {};
  // If the rename fails the temporary link is removed and no path is given, so the caller reports
  // that sway cannot take the path.
  if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(link).constData()) != 0) {
    QFile::remove(fresh);
    return {};
  }
  return link;
}

QString plasmaScript(const QString& path) {
  return QStringLiteral(
             "var all = desktops();\n"
             "for (var i = 0; i < all.length; ++i) {\n"
             "  var d = all[i];\n"
             "  d.wallpaperPlugin = \"org.kde.image\";\n"
             "  d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
             "  d.writeConfig(\"Image\", %1);\n"
             "}\n")
      .arg(jsStringLiteral(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)));
}

}  // namespace cc
