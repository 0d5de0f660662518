/*
 * Tests the `--wallpaper` option's parsing, the choice of desktop from desktop names, the quoting
 * of a path into the Plasma script, the path handed to sway and its link in the runtime folder,
 * and the naming, numbering and pruning of pictures in the wallpaper folder. The sway and folder
 * tests set `XDG_RUNTIME_DIR` and `XDG_DATA_HOME` for the whole process; the sway test puts back
 * the value it found, and the folder-location test unsets `XDG_DATA_HOME` when done.
 */
#include "render/wallpaper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "render/render_options.h"
#include "render/wallpaper_folder.h"

namespace cc {
namespace {

// Splits on single spaces and drops empty pieces, so an argument can never hold a space; the cases
// here need none.
QStringList words(const char* line) {
  return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// --wallpaper: a PNG of this month unless a month is given; no --out or --format beside it.
TEST(WallpaperOption, MonthsAndConflicts) {
  // A December date, so `--month next` rolls over into January of the next year (2027) rather than
  // month 13.
  const QDate today(2026, 12, 14);
  struct Case {
    const char* args;
    // An empty year means the parse leaves the year unset for the record to supply, as in every
    // case without `--year` or `next`.
    std::optional<int> year, first, last;
  } const cases[] = {
      {"--wallpaper", 2026, 12, 12},
      {"--wallpaper --month next", 2027, 1, 1},
      {"--month 3 --wallpaper", {}, 3, 3},  // the record's year
      {"--wallpaper --year 2030", 2030, 12, 12},
      {"--wallpaper --months 1-12", {}, 1, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ParsedCommand p = parseRenderArguments(words(c.args), today);
    ASSERT_EQ(p.command, Command::Render) << p.error.toStdString();
    EXPECT_TRUE(p.options.wallpaper);
    EXPECT_EQ(p.options.format, PictureFormat::Png);
    EXPECT_EQ(p.options.year, c.year);
    EXPECT_EQ(p.options.firstMonth, c.first);
    EXPECT_EQ(p.options.lastMonth, c.last);
    EXPECT_EQ(p.options.size, SizeKind::Screen) << "the screen's size unless one is given";
  }
  // Each of these is refused: `--out` or `--format` beside `--wallpaper` in either order, and
  // `--wallpaper` given a value.
  for (const char* args : {"--wallpaper --out x", "--format png --wallpaper", "--wallpaper=1"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(parseRenderArguments(words(args), today).command, Command::BadArguments);
  }
  // An explicit size replaces the screen's size even with `--wallpaper`.
  EXPECT_EQ(parseRenderArguments(words("--wallpaper --size 1920x1080"), today).options.size,
            SizeKind::Pixels);
  // With no words at all the wallpaper flag stays off.
  EXPECT_FALSE(parseRenderArguments({}, today).options.wallpaper);
}

TEST(Wallpaper, DesktopFromItsNames) {
  // The names are colon-separated and matched without regard to case; in these cases the first
  // recognised entry decides ("KDE:GNOME" is Plasma, "Hyprland:SWAY" is Sway), Unity counts as
  // GNOME, and unknown or empty names give Other.
  const std::pair<const char*, Desktop> cases[] = {
      {"GNOME", Desktop::Gnome},         {"ubuntu:GNOME", Desktop::Gnome},
      {"Budgie:GNOME", Desktop::Gnome},  {"Unity", Desktop::Gnome},
      {"X-Cinnamon", Desktop::Cinnamon}, {"mate", Desktop::Mate},
      {"KDE", Desktop::Plasma},          {"XFCE", Desktop::Xfce},
      {"LXQt", Desktop::Lxqt},           {"sway", Desktop::Sway},
      {"Hyprland", Desktop::Other},      {"", Desktop::Other},
      {"Hyprland:SWAY", Desktop::Sway},  {"KDE:GNOME", Desktop::Plasma},
  };
  for (const auto& [names, desktop] : cases)
    EXPECT_EQ(desktopFromNames(QString::fromUtf8(names)), desktop) << names;
}

// A path goes into the Plasma script as one literal, whatever it holds.
TEST(Wallpaper, PathsAsLiterals) {
  EXPECT_EQ(jsStringLiteral(QStringLiteral("a\"b\\c\nd\u2028e 壁紙'")),
            QStringLiteral("\"a\\\"b\\\\c\\u000ad\\u2028e 壁紙'\""));
  const QString path = QStringLiteral("/home/u/データ 置き場/it's \"x\".png");
  const QString script = plasmaScript(path);
  // The script holds the fully encoded file URL, not the raw path, so the spaces, apostrophe and
  // quotes in the path arrive as percent escapes.
  const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
  EXPECT_TRUE(script.contains(QStringLiteral("writeConfig(\"Image\", \"%1\")").arg(url)))
      << script.toStdString();
  // The encoded URL maps back to exactly the original path, so nothing in the path is lost by the
  // encoding.
  EXPECT_EQ(QUrl(url).toLocalFile(), path);
}

// sway splits its command and expands the picture's path as a shell would: it gets the
// picture's own path only when nothing in it is acted on, else a link of a plain name in
// the runtime folder, made again for every picture.
TEST(Wallpaper, SwayGetsAPathItDoesNotExpand) {
  // These hold only characters sway leaves alone, including non-ASCII text and `+ @ % : =`.
  for (const char* plain : {"/home/u/.local/share/calcanvas/wallpaper/2027-03_1920x1080_7.png",
                            "/d/データ/a+b@c%d:e=f.png"})
    EXPECT_TRUE(swayTakesAsIs(QString::fromUtf8(plain))) << plain;
  // Each holds a character sway would split on, quote or expand; the empty path is refused as
  // well.
  for (const char* expanded : {"/h/a b.png",        "/h/it's.png", "/h/\"x\".png",
                               "/h/$(touch x).png", "/h/`id`.png", "/h/$HOME.png",
                               "/h/a\\b.png",       "/h/a,b.png",  "/h/a;b.png",
                               "/h/*.png",          "/h/a?.png",   "/h/[a].png",
                               "/h/~a.png",         "/h/a\tb.png", "/h/a\nb.png",
                               "/h/a|b.png",        "/h/a&b.png",  "/h/a{b}.png",
                               "/h/a<b>.png",       "/h/a#b.png",  ""})
    EXPECT_FALSE(swayTakesAsIs(QString::fromUtf8(expanded))) << expanded;

  QTemporaryDir tmp;
  const QString runtime = tmp.path() + QStringLiteral("/run");
  const QString odd = tmp.path() + QStringLiteral("/it's \"$(x)\"");
  ASSERT_TRUE(QDir().mkpath(runtime) && QDir().mkpath(odd));
  const QString first = odd + QStringLiteral("/1.png"), second = odd + QStringLiteral("/2.png");
  // Keeps the caller's runtime folder so it can be put back at the end, since `qputenv` changes it
  // for the whole process.
  const std::optional<QByteArray> saved =
      qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")
          ? std::optional<QByteArray>(qgetenv("XDG_RUNTIME_DIR"))
          : std::nullopt;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  const QString link = runtime + QStringLiteral("/calcanvas/wallpaper.png");
  // Both pictures sit under a folder with a quote and `$(x)` in its name, so each one is given the
  // same link, pointed at the newest picture.
  EXPECT_EQ(swayPath(first), link);
  EXPECT_EQ(QFile::symLinkTarget(link), first);
  EXPECT_EQ(swayPath(second), link);
  EXPECT_EQ(QFile::symLinkTarget(link), second);
  // Only the link is left in the folder after it is pointed at a new picture, with no temporary
  // file beside it.
  EXPECT_EQ(QDir(runtime + QStringLiteral("/calcanvas"))
                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("wallpaper.png")});
  const QString plain = tmp.path() + QStringLiteral("/3.png");
  // A path with nothing sway would expand needs no link and comes back unchanged.
  EXPECT_EQ(swayPath(plain), plain);
  // A runtime folder sway would expand, or none: no path to give.
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(odd));
  // Here the runtime folder itself holds expandable characters, so no usable path exists and the
  // result is empty; the same holds with no runtime folder at all.
  EXPECT_EQ(swayPath(first), QString());
  qunsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(swayPath(first), QString());
  if (saved) qputenv("XDG_RUNTIME_DIR", *saved);
}

TEST(WallpaperFolder, NamesAndNumbers) {
  // The month is padded to two digits; the number is written without padding.
  EXPECT_EQ(wallpaperFileName(2027, 3, {1920, 1080}, 7), QStringLiteral("2027-03_1920x1080_7.png"));
  EXPECT_EQ(wallpaperNumber(QStringLiteral("2027-03_1920x1080_12.png")), 12);
  // Each of these reads as 0, meaning not of our form: no number, a zero number, a `.part` suffix,
  // a leading character or another extension.
  for (const char* other :
       {"2027-03.png", "2027-03_1920x1080_0.png", "2027-03_1920x1080_7.png.part",
        "x2027-03_1920x1080_7.png", "2027-03_1920x1080_7.bmp"})
    EXPECT_EQ(wallpaperNumber(QString::fromUtf8(other)), 0) << other;

  qputenv("XDG_DATA_HOME", "/d/データ");
  EXPECT_EQ(wallpaperFolder(), QStringLiteral("/d/データ/calcanvas/wallpaper"));
  // An empty or relative data home is ignored in favour of `~/.local/share`.
  for (const char* unusable : {"", "relative"}) {
    qputenv("XDG_DATA_HOME", unusable);
    EXPECT_EQ(wallpaperFolder(),
              QDir::homePath() + QStringLiteral("/.local/share/calcanvas/wallpaper"));
  }
  qunsetenv("XDG_DATA_HOME");
}

// Our pictures are those the folder's list names, each still the file that was written:
// names of our form that the user put there, even one numbered 999999999, are never
// removed or replaced, and numbering goes on after our own highest.
TEST(WallpaperFolder, OnlyListedPicturesAreRemovedAndTheNewestThreeStay) {
  QTemporaryDir tmp;
  const QDir folder(tmp.path());
  const auto put = [&](const QString& name, const QByteArray& bytes) {
    QFile f(folder.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  // Each claim writes a fresh sibling file, which `claimWallpaperName` moves under a new numbered
  // name, so the sibling is gone afterwards.
  const auto claim = [&] {
    put(QStringLiteral(".sibling"), "picture");
    return QFileInfo(claimWallpaperName(folder.path(), folder.filePath(QStringLiteral(".sibling")),
                                        2026, 12, {1024, 768}))
        .fileName();
  };
  const QStringList users{"2026-12_1024x768_2.png", "2026-12_1024x768_999999999.png",
                          "2026-11_1024x768_4.png", "mine.png"};
  for (const QString& name : users) put(name, "the user's");
  QStringList claimed;
  for (int i = 0; i < 4; ++i) claimed << claim();
  // Number 2 is skipped because the user's file holds it; 4 is free because the user's 4 is for
  // November; the user's 999999999 does not raise the count because it is not one of ours.
  EXPECT_EQ(claimed, (QStringList{"2026-12_1024x768_1.png", "2026-12_1024x768_3.png",
                                  "2026-12_1024x768_4.png", "2026-12_1024x768_5.png"}));
  EXPECT_FALSE(folder.exists(QStringLiteral(".sibling")));
  // Keeping three of ours removes only number 1; every file of the user's stays.
  keepNewestWallpapers(folder.path(), 3);
  QStringList expected = users + claimed.mid(1);
  expected.sort();
  EXPECT_EQ(folder.entryList(QDir::Files), expected);

  // A picture of ours that the user has since replaced is theirs now.
  QFile::remove(folder.filePath(claimed[1]));
  put(claimed[1], "the user's again");
  const QString next = claim();
  // Numbering goes on after our own highest, 5, even though number 3 is no longer counted as ours.
  EXPECT_EQ(next, QStringLiteral("2026-12_1024x768_6.png"));
  keepNewestWallpapers(folder.path(), 2);
  // Keeping two of ours removes number 4; number 3, replaced by the user, stays with their
  // content.
  expected = users + QStringList{claimed[1], claimed[3], next};
  expected.sort();
  EXPECT_EQ(folder.entryList(QDir::Files), expected);
  // The user's content ("the user's", 10 bytes) is longer than "picture" (7 bytes), so a size over
  // 7 shows the file was not overwritten.
  for (const QString& name : users + QStringList{claimed[1]})
    EXPECT_TRUE(QFile(folder.filePath(name)).size() > 7) << name.toStdString();
}

// The folder as a link to the user's own folder: the picture goes there, but nothing is
// removed through the link, not even pictures of ours.
TEST(WallpaperFolder, NothingIsRemovedThroughALinkedFolder) {
  QTemporaryDir tmp;
  const QDir root(tmp.path());
  ASSERT_TRUE(root.mkpath(QStringLiteral("Pictures")));
  const QDir own(root.filePath(QStringLiteral("Pictures")));
  QStringList names;
  for (int n = 1; n <= 5; ++n) {
    names << QStringLiteral("2027-01_800x600_%1.png").arg(n);
    QFile f(own.filePath(names.last()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the user's");
  }
  const QString linked = root.filePath(QStringLiteral("wallpaper"));
  ASSERT_TRUE(QFile::link(own.path(), linked));
  for (int i = 0; i < 4; ++i) {
    QFile f(QDir(linked).filePath(QStringLiteral(".sibling")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("picture");
    f.close();
    // The user's files 1 to 5 hold those names, so the pictures claimed through the link get 6 to
    // 9.
    names << QFileInfo(claimWallpaperName(linked, f.fileName(), 2027, 1, {800, 600})).fileName();
  }
  EXPECT_EQ(names.mid(5), (QStringList{"2027-01_800x600_6.png", "2027-01_800x600_7.png",
                                       "2027-01_800x600_8.png", "2027-01_800x600_9.png"}));
  // Through the link nothing is removed, so all nine files remain even though only three are asked
  // to stay.
  keepNewestWallpapers(linked, 3);
  names.sort();
  EXPECT_EQ(own.entryList(QDir::Files), names);
}

}  // namespace
}  // namespace cc
