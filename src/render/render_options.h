// The command line of calcanvas-render: what to render, where to, and how loudly; and the
// exit codes the program ends with.
#pragma once

#include <QCommandLineOption>
#include <QDate>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "files/year_range.h"
#include "platform/photo_fit.h"

namespace cc {

enum class PictureFormat { Bmp, Png, Jpg, Pdf };

// The output size asked for: the canvas's 1024x768 when none is given, W x H pixels, the
// primary screen's pixels, the background picture's own size, or a paper page at the
// resolution (landscape unless told otherwise).
enum class SizeKind { Canvas, Pixels, Screen, Picture, A4, A3, Letter };

inline constexpr int kSmallestSide = 16;
inline constexpr int kLargestSide = 16384;
inline constexpr int kDefaultDpi = 300;
inline constexpr int kFewestDpi = 30;
inline constexpr int kMostDpi = 1200;
inline constexpr int kMostBleedMm = 10;
// What --size screen gives when no display can be reached.
inline constexpr QSize kScreenWithoutDisplay{1920, 1080};

struct RenderOptions {
  QString dir;              // working directory; empty for the current one
  std::optional<int> year;  // the settings record's year when not given
  // First and last month; the record's month when not given.
  std::optional<int> firstMonth;
  std::optional<int> lastMonth;
  PictureFormat format = PictureFormat::Bmp;
  QString out;  // folder for YYYY-MM files; empty for the numbered save
  bool quiet = false;
  // The calendar conventions for this run; TMP\CALE_EX_VAL.TXT's where not given.
  std::optional<int> weekStart;                // 0 Sunday first, 1 Monday first
  std::optional<std::int32_t> saturdayColour;  // a colour value, or -1 for none
  std::optional<int> yearStyle;                // 0 Western, 1 the Japanese era
  // The calendar's marks for this run; TMP\EVENTS_VAL.TXT's where not given (0 off, 1 on).
  std::optional<int> events;       // the days of DATA\EVENTS.TXT marked
  std::optional<int> weekNumbers;  // the ISO week numbers
  // Render PNGs into the wallpaper folder and set the last one as the desktop's wallpaper;
  // the month is this month unless one is given.
  bool wallpaper = false;
  SizeKind size = SizeKind::Canvas;
  QSize pixels;  // for SizeKind::Pixels; for a paper, its pixels at the resolution
  int dpi = kDefaultDpi;
  bool dpiGiven = false;
  std::optional<int> bleedMm;  // PDF only: bleed and crop marks around the trim
  bool portrait = false;       // a paper stands upright (the short side across)
  // How the background fits the output, and the focus of fill; TMP\FIT_VAL.TXT's where not
  // given.
  std::optional<FitMode> fit;
  std::optional<QPoint> focus;
  // Each month from its entry in TMP\YEAR_PLAN.TXT (its own background, fit, place and
  // look); a month without one from the records, as without it.
  bool plan = false;
  // Each month's calendar at the calmest place of its background instead of the recorded one.
  bool calmPlace = false;
  // Each month's box colours from the calm part of its background, every text readable.
  bool calmColours = false;
  // A folder of photos, one per month in the folder's natural order (repeated from the
  // first when there are fewer); the recorded background when empty.
  QString photos;
  // A cover with the year's twelve months over this picture (filled over the page), or on
  // white with yearPage. Without a month asked for, the cover is the whole output.
  QString cover;
  bool yearPage = false;
  bool coverAlone = false;
};

// The pixels of a paper at a resolution, landscape or upright; invalid for a kind that is
// not a paper.
QSize paperPixels(SizeKind paper, int dpi, bool portrait = false);

// The size of the output once the screen's and the background's sizes are known; an error
// line (for exit code 2) when a side is outside kSmallestSide..kLargestSide.
struct ResolvedSize {
  QSize pixels;
  QString error;
};
ResolvedSize resolveOutputSize(const RenderOptions& options, QSize screen, QSize picture);

enum class Command { Render, Help, Version, BadArguments };

struct ParsedCommand {
  Command command = Command::Render;
  RenderOptions options;
  QString error;  // one line, for BadArguments
};

// Reads the arguments after the program name. "--opt value" and "--opt=value" both work;
// a later option of the same kind wins. "--month next" is the month after `today` and
// fixes its year too. What is told first: a mistake in reading the words (an unknown
// option, a missing or unwanted value); then --help or --version, whatever the other
// values; then each value in the order given; then a word that is no option; then how
// the options go together.
ParsedCommand parseRenderArguments(const QStringList& args, const QDate& today);

// Every option of the command, as the parser and the help know it.
QList<QCommandLineOption> renderOptionList();

// How the program ends.
enum ExitCode : int {
  kExitOk = 0,
  kExitWriteFailed = 1,    // a picture or the picture counter could not be written
  kExitBadArguments = 2,   // unknown option, bad year, month, format, size, dpi, fit or focus
  kExitMissingFolder = 3,  // working directory, TMP/DATA/BMP, or the output folder
  kExitBadBackground = 4,  // the background, a photo of --photos or the cover cannot be read
  kExitBadSettings = 5,    // the settings or data files cannot be drawn
  // --wallpaper: the picture is written and stays, but is not the wallpaper.
  kExitNoWallpaperSetter = 6,  // a desktop we cannot set, and no feh or xwallpaper
  kExitNoSessionBus = 7,       // the desktop needs the session bus and there is none
  kExitDesktopFailed = 8,      // the desktop's command or settings refused the picture
};

// The help, made from the option list; "calcanvas-render 0.1.0".
QString renderUsage();
QString renderVersion();

}  // namespace cc
