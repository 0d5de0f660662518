#include "holidays/holidays_options.h"

#include <optional>

#include "platform/command_options.h"

#ifndef CALCANVAS_VERSION
#define CALCANVAS_VERSION "0.1"
#endif

namespace cc {
namespace {

std::optional<int> yearNumber(const QString& text) {
  const std::optional<int> y = wholeNumber(text);
  if (!y || *y < kHolidayFirstYear || *y > kHolidayLastYear) return std::nullopt;
  return y;
}

QString badYear(const QString& text) {
  return QStringLiteral("年は %1〜%2 で指定してください: %3")
      .arg(kHolidayFirstYear)
      .arg(kHolidayLastYear)
      .arg(text);
}

// What the arguments have said so far.
struct Parse {
  ParsedHolidays parsed;
  bool commandGiven = false;
  bool fileGiven = false;
  bool fromGiven = false, toGiven = false, yearGiven = false;
  std::optional<HolidaysCommand> asked;  // help or version, which answer at once
};

QString applySet(Parse& p, const QString& v) {
  const std::optional<int> n = wholeNumber(v);
  if (!n || *n < 1 || *n > 4) return QStringLiteral("組は 1〜4 で指定してください: %1").arg(v);
  p.parsed.options.set = *n;
  return {};
}

QString applyYearOption(const QString& v, int& field, bool& given) {
  const std::optional<int> y = yearNumber(v);
  if (!y) return badYear(v);
  field = *y;
  given = true;
  return {};
}

// Every option of the command, once; which command may take which is checked after the
// last argument.
const CommandOption<Parse> kOptions[] = {
    {"--set", nullptr, true, applySet},
    {"--dir", nullptr, true,
     [](Parse& p, const QString& v) {
       p.parsed.options.dir = v;
       return QString();
     }},
    {"--from", nullptr, true,
     [](Parse& p, const QString& v) {
       return applyYearOption(v, p.parsed.options.fromYear, p.fromGiven);
     }},
    {"--to", nullptr, true,
     [](Parse& p, const QString& v) {
       return applyYearOption(v, p.parsed.options.toYear, p.toGiven);
     }},
    {"--year", nullptr, true,
     [](Parse& p, const QString& v) {
       return applyYearOption(v, p.parsed.options.fromYear, p.yearGiven);
     }},
    {"--help", "-h", false,
     [](Parse& p, const QString&) {
       p.asked = HolidaysCommand::Help;
       return QString();
     }},
    {"--version", nullptr, false,
     [](Parse& p, const QString&) {
       p.asked = HolidaysCommand::Version;
       return QString();
     }},
};

// A word that is not an option: the command first, then (import) the file.
QString applyWord(Parse& p, const QString& word) {
  if (!p.commandGiven) {
    if (word == QLatin1String("import")) {
      p.parsed.command = HolidaysCommand::Import;
    } else if (word == QLatin1String("show")) {
      p.parsed.command = HolidaysCommand::Show;
    } else {
      return QStringLiteral("コマンドは import か show です: %1").arg(word);
    }
    p.commandGiven = true;
    return {};
  }
  if (p.parsed.command == HolidaysCommand::Import && !p.fileGiven) {
    p.parsed.options.file = word;
    p.fileGiven = true;
    return {};
  }
  return QStringLiteral("余分な引数です: %1").arg(word);
}

// The checks after the last argument: what each command needs and takes.
QString checkCommand(Parse& p) {
  HolidaysOptions& o = p.parsed.options;
  if (!p.commandGiven) return QStringLiteral("コマンド（import か show）がありません");
  if (o.set == 0) return QStringLiteral("--set で組（1〜4）を指定してください");
  if (p.parsed.command == HolidaysCommand::Import) {
    if (!p.fileGiven) return QStringLiteral("取り込むファイルがありません");
    if (p.yearGiven)
      return QStringLiteral("--year は show のオプションです（import は --from と --to）");
    if (!p.fromGiven) o.fromYear = kHolidayFirstYear;
    if (!p.toGiven) o.toYear = kHolidayLastYear;
    if (o.fromYear > o.toYear)
      return QStringLiteral("--from の年が --to の年より後です: %1 > %2")
          .arg(o.fromYear)
          .arg(o.toYear);
    return {};
  }
  if (p.fromGiven || p.toGiven)
    return QStringLiteral("--from と --to は import のオプションです（show は --year）");
  if (!p.yearGiven) return QStringLiteral("--year で年を指定してください");
  o.toYear = o.fromYear;
  return {};
}

}  // namespace

ParsedHolidays parseHolidaysArguments(const QStringList& args) {
  Parse p;
  const auto fail = [&](const QString& message) {
    p.parsed.command = HolidaysCommand::BadArguments;
    p.parsed.error = message;
    return p.parsed;
  };
  // Help and version answer even after a mistake elsewhere on the line.
  for (const QString& arg : args) {
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      p.parsed.command = HolidaysCommand::Help;
      return p.parsed;
    }
    if (arg == QLatin1String("--version")) {
      p.parsed.command = HolidaysCommand::Version;
      return p.parsed;
    }
  }

  if (const QString error = readCommandOptions<Parse>(args, kOptions, p, applyWord);
      !error.isEmpty())
    return fail(error);
  if (const QString error = checkCommand(p); !error.isEmpty()) return fail(error);
  return p.parsed;
}

QString holidaysUsage() {
  return QStringLiteral(
             "使い方: calcanvas-holidays import FILE --set N [--dir DIR] [--from Y] [--to Y]\n"
             "        calcanvas-holidays show --set N --year Y [--dir DIR]\n"
             "\n"
             "import: カレンダーのファイル（iCalendar の .ics、または内閣府の祝日 CSV\n"
             "        「YYYY/M/D,名称」の行。Shift_JIS でも UTF-8 でもよい）の日を、追加休日の組 "
             "N\n"
             "        （DATA\\ADDITION_HOLIDAY_0N.TXT）の日付つきの行 YYYY/M,日,日,… "
             "として書きます。\n"
             "        月の行（2〜13 行目）はそのままで、前の日付つきの行は置き換わります。1 "
             "行目の\n"
             "        "
             "見出しは取り込んだファイルの名前になります。隣に書いてから名前を付け替えます。\n"
             "        .ics は終日と時刻つきの予定（時刻つきはその予定の時間帯での日付）、何日もの\n"
             "        予定、RRULE・EXDATE・RDATE の繰り返し、VTIMEZONE と TZID を読みます。\n"
             "show:   組 N の年 Y の日（月の行と日付つきの行の両方）を月ごとに YYYY/M,日,日,… "
             "で出します。\n"
             "\n"
             "  --set N            追加休日の組 1〜4\n"
             "  --dir DIR          作業フォルダ（既定: 今のフォルダ）。DATA がなければなりません\n"
             "  --from Y, --to Y   import: この年からこの年までの日だけ（既定: ファイルの日のうち\n"
             "                     %1〜%2 年）\n"
             "  --year Y           show: 年 %1〜%2\n"
             "  --help, -h         この説明\n"
             "  --version          版\n"
             "\n"
             "終了コード: 0 成功, 1 書き込めない（前のファイルはそのまま）, 2 引数の誤り（組が "
             "1〜4 の外など）,\n"
             "            3 作業フォルダか DATA（show では組のファイル）がない, 4 "
             "ファイルが読めない,\n"
             "            5 カレンダーのファイルではない, 6 日付のない予定か行がある,\n"
             "            7 指定の年に日が一つもない（何も書かない）\n")
      .arg(kHolidayFirstYear)
      .arg(kHolidayLastYear);
}

QString holidaysVersion() {
  return QStringLiteral("calcanvas-holidays " CALCANVAS_VERSION);
}

}  // namespace cc
