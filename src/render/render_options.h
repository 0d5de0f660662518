// The command line of calcanvas-render: what to render, where to, and how loudly; and the
// exit codes the program ends with.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace cc {

enum class PictureFormat { Bmp, Png };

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
};

enum class Command { Render, Help, Version, BadArguments };

struct ParsedCommand {
  Command command = Command::Render;
  RenderOptions options;
  QString error;  // one line, for BadArguments
};

// Reads the arguments after the program name. "--opt value" and "--opt=value" both work;
// a later option of the same kind wins. "--month next" is the month after `today` and
// fixes its year too.
ParsedCommand parseRenderArguments(const QStringList& args, const QDate& today);

// How the program ends.
enum ExitCode : int {
  kExitOk = 0,
  kExitWriteFailed = 1,    // a picture or the picture counter could not be written
  kExitBadArguments = 2,   // unknown option, bad year, month or format
  kExitMissingFolder = 3,  // working directory, TMP/DATA/BMP, or the output folder
  kExitBadBackground = 4,  // the recorded background cannot be read
  kExitBadSettings = 5,    // the settings or data files cannot be drawn
};

inline constexpr int kFirstYear = 1800;
inline constexpr int kLastYear = 2200;

QString renderUsage();
QString renderVersion();

}  // namespace cc
