// Setting a picture as the wallpaper of the running desktop, found from
// XDG_CURRENT_DESKTOP: GSettings for the GNOME family, Cinnamon and MATE, the desktop's own
// command (or D-Bus) for the others, feh or xwallpaper for anything else.
#pragma once

#include <QString>

namespace cc {

enum class Desktop { Gnome, Cinnamon, Mate, Plasma, Xfce, Lxqt, Sway, Other };

// The first desktop of XDG_CURRENT_DESKTOP's colon-separated names we know, in any case.
Desktop desktopFromNames(const QString& xdgCurrentDesktop);

struct WallpaperResult {
  int code = 0;     // kExitOk, or one of the wallpaper exit codes
  QString message;  // one line: how it was set, or why not (naming the file)
};

// Sets `path` (absolute) as the wallpaper of `desktop`. Commands are found on PATH and run
// with an argument list, never through a shell.
WallpaperResult setWallpaper(Desktop desktop, const QString& path);

// `text` as a JavaScript string literal, quotes included.
QString jsStringLiteral(const QString& text);

// True when sway takes `path` as it is: sway splits its command at blanks and separators
// and puts the picture's path through the shell's word expansion, so nothing but letters,
// digits, characters beyond ASCII and / . _ - + @ % : = may be in it.
bool swayTakesAsIs(const QString& path);

// The path sway gets for `picture`: the picture's own when sway takes it as it is, else a
// link of a plain name to it in our folder of the session's runtime folder
// ($XDG_RUNTIME_DIR/calcanvas/wallpaper.png); "" when neither will do.
QString swayPath(const QString& picture);

// The Plasma shell script that sets the picture on every desktop.
QString plasmaScript(const QString& path);

// GSettings: sets the picture of `schema` (a URI in every key of `uriKeys` the schema has,
// or the path in `pathKey`) and picture-options to zoom when the user has chosen none.
// Returns the error line, or "".
QString setGSettingsPicture(const char* schema, const QString& path, bool asUri);

}  // namespace cc
