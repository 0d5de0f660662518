/*
 * Turns the arguments of calcanvas-holidays into a ParsedHolidays and builds its help text. One
 * table of option rows feeds the parser, the option list and the usage lines alike, and each row's
 * apply function writes its value into a Parse that also records which words and options were
 * seen. parseHolidaysArguments takes the read errors first, then help or version, then the command
 * and file words, then the option values in the order given, and checkCommand last. checkCommand
 * checks which command takes which option and fills in the default years; any error makes the
 * result BadArguments with a one-line message.
 */
#include "holidays/holidays_options.h"

#include <QCoreApplication>
#include <optional>

#include "platform/command_line.h"

namespace cc {
namespace {

// A whole number inside kHolidayFirstYear..kHolidayLastYear, both ends included; anything else,
// including text that is not a number, gives nothing.
std::optional<int> yearNumber(const QString& text) {
  const std::optional<int> y = wholeNumber(text);
  if (!y || *y < kHolidayFirstYear || *y > kHolidayLastYear) return std::nullopt;
  return y;
}

QString badYear(const QString& text) {
  return QCoreApplication::translate("calcanvas-holidays", "年は %1〜%2 で指定してください: %3")
      .arg(kHolidayFirstYear)
      .arg(kHolidayLastYear)
      .arg(text);
}

// What the arguments have said so far.
struct Parse {
  ParsedHolidays parsed;
  bool commandGiven = false;
  // Only an import takes a file word, and only one.
  bool fileGiven = false;
  // --year has its own flag although it writes fromYear, so import and remove can refuse it and
  // show and events can refuse --from and --to.
  bool fromGiven = false, toGiven = false, yearGiven = false;
};

QString applyAdd(Parse& p, const QString&) {
  p.parsed.options.add = true;
  return {};
}

QString applyEvents(Parse& p, const QString&) {
  p.parsed.options.events = true;
  return {};
}

// Only 1 to 4 pass, so "0" and "5" are refused here; a set left at 0 means no --set was given,
// which checkCommand relies on.
QString applySet(Parse& p, const QString& v) {
  const std::optional<int> n = wholeNumber(v);
  if (!n || *n < 1 || *n > 4)
    return QCoreApplication::translate("calcanvas-holidays", "組は 1〜4 で指定してください: %1")
        .arg(v);
  p.parsed.options.set = *n;
  return {};
}

// On a bad year neither field nor given changes, and the caller's parse fails with that message.
QString applyYearOption(const QString& v, int& field, bool& given) {
  const std::optional<int> y = yearNumber(v);
  if (!y) return badYear(v);
  field = *y;
  given = true;
  return {};
}

QString applyDir(Parse& p, const QString& v) {
  p.parsed.options.dir = v;
  return {};
}

QString applyFrom(Parse& p, const QString& v) {
  return applyYearOption(v, p.parsed.options.fromYear, p.fromGiven);
}

QString applyTo(Parse& p, const QString& v) {
  return applyYearOption(v, p.parsed.options.toYear, p.toGiven);
}

// Written into fromYear; checkCommand copies it into toYear for show and events.
QString applyYear(Parse& p, const QString& v) {
  return applyYearOption(v, p.parsed.options.fromYear, p.yearGiven);
}

// The usage forms an option belongs to, and those it cannot be left out of.
enum Form {
  // Bit flags, one per usage line, so a row can name several forms at once; for example kImport
  // puts --add in both import lines.
  kNoForm = 0,
  kImportSet = 1,
  kImportEvents = 2,
  kShow = 4,
  kRemove = 8,
  kListEvents = 16,
  kImport = kImportSet | kImportEvents,
  kSetForms = kImportSet | kShow | kRemove,
  kEveryForm = kImport | kShow | kRemove | kListEvents,
};

// One option of the command: what the parser and the help know of it, what its value
// does, and where the usage lines show it. Help and version do nothing here: they answer
// before any value is applied. Which command may take which option is checked after all
// are applied.
struct OptionRow {
  QCommandLineOption option;
  QString (*apply)(Parse&, const QString& value) = nullptr;
  // The usage lines this option appears in.
  int forms = kNoForm;
  // The forms where the option is shown as required rather than optional; checkCommand does the
  // actual enforcing.
  int required = kNoForm;
};

// The row order is the option order given to readCommandWords, and parseHolidaysArguments finds a
// row by the index it returns, so rows and options must stay in step; the order also sets where
// options appear in the usage lines.
std::vector<OptionRow> optionRows() {
  return {
      {{QStringLiteral("set"),
        QCoreApplication::translate("calcanvas-holidays", "追加休日の組 1〜4"),
        QStringLiteral("N")},
       applySet,
       kSetForms,
       kSetForms},
      {{QStringLiteral("events"),
        QCoreApplication::translate("calcanvas-holidays",
                                    "import: 組ではなく予定のファイル（DATA\\EVENTS.TXT）へ")},
       applyEvents,
       kImportEvents,
       kImportEvents},
      {{QStringLiteral("add"),
        QCoreApplication::translate("calcanvas-holidays",
                                    "import: 置き換えずに足す（前からの日と予定を残す）")},
       applyAdd,
       kImport},
      {{QStringLiteral("dir"),
        QCoreApplication::translate(
            "calcanvas-holidays", "作業フォルダ（既定: 今のフォルダ）。DATA がなければなりません"),
        QStringLiteral("DIR")},
       applyDir,
       kEveryForm},
      {{QStringLiteral("from"),
        QCoreApplication::translate("calcanvas-holidays",
                                    "import: この年からの日だけ（既定: %1）\nremove: この年から")
            .arg(kHolidayFirstYear),
        QStringLiteral("Y")},
       applyFrom,
       kImport | kRemove,
       kRemove},
      {{QStringLiteral("to"),
        QCoreApplication::translate("calcanvas-holidays",
                                    "import: この年までの日だけ（既定: %1）\nremove: この年まで")
            .arg(kHolidayLastYear),
        QStringLiteral("Y")},
       applyTo,
       kImport | kRemove,
       kRemove},
      {{QStringLiteral("year"),
        QCoreApplication::translate("calcanvas-holidays", "show, events: 年 %1〜%2")
            .arg(kHolidayFirstYear)
            .arg(kHolidayLastYear),
        QStringLiteral("Y")},
       applyYear,
       kShow | kListEvents,
       kShow | kListEvents},
      {{{QStringLiteral("help"), QStringLiteral("h")},
        QCoreApplication::translate("calcanvas-holidays", "この説明")}},
      {{QStringLiteral("version"), QCoreApplication::translate("calcanvas-holidays", "版")}},
  };
}

// Keeps the order of the rows, which the row lookup by index needs.
QList<QCommandLineOption> optionsOf(const std::vector<OptionRow>& rows) {
  QList<QCommandLineOption> options;
  for (const OptionRow& row : rows) options << row.option;
  return options;
}

// A word that is not an option: the command first, then (import) the file.
QString applyWord(Parse& p, const QString& word) {
  // The first plain word must be one of the four commands; any other word fails at once.
  if (!p.commandGiven) {
    if (word == QLatin1String("import")) {
      p.parsed.command = HolidaysCommand::Import;
    } else if (word == QLatin1String("show")) {
      p.parsed.command = HolidaysCommand::Show;
    } else if (word == QLatin1String("remove")) {
      p.parsed.command = HolidaysCommand::Remove;
    } else if (word == QLatin1String("events")) {
      p.parsed.command = HolidaysCommand::Events;
    } else {
      return QCoreApplication::translate("calcanvas-holidays",
                                         "コマンドは import か show か remove か events です: %1")
          .arg(word);
    }
    p.commandGiven = true;
    return {};
  }
  // After the command, only an import takes one more word, its file; "show 2027" or a second file
  // is an extra argument.
  if (p.parsed.command == HolidaysCommand::Import && !p.fileGiven) {
    p.parsed.options.file = word;
    p.fileGiven = true;
    return {};
  }
  return QCoreApplication::translate("calcanvas-holidays", "余分な引数です: %1").arg(word);
}

// The checks after the last argument: what each command needs and takes.
QString checkCommand(Parse& p) {
  HolidaysOptions& o = p.parsed.options;
  const HolidaysCommand command = p.parsed.command;
  // Checked first, so the later rules can rely on a command being known.
  if (!p.commandGiven)
    return QCoreApplication::translate(
        "calcanvas-holidays", "コマンド（import か show か remove か events）がありません");
  const bool import = command == HolidaysCommand::Import;
  if (import && o.events && o.set != 0)
    return QCoreApplication::translate(
        "calcanvas-holidays", "--set と --events は一緒に使えません（組か予定のどちらかです）");
  if (command == HolidaysCommand::Events && o.set != 0)
    return QCoreApplication::translate("calcanvas-holidays",
                                       "events は組を取りません（予定のファイルは一つです）");
  // Show and remove need a set, and so does an import unless --events is given; events never takes
  // one.
  if (command != HolidaysCommand::Events && !o.events && o.set == 0)
    return import ? QCoreApplication::translate(
                        "calcanvas-holidays",
                        "--set で組（1〜4）を指定するか、--events で予定として取り込んでください")
                  : QCoreApplication::translate("calcanvas-holidays",
                                                "--set で組（1〜4）を指定してください");
  // --add or --events on show, remove or events is refused even when the other checks would pass.
  if (!import && (o.add || o.events))
    return QCoreApplication::translate("calcanvas-holidays",
                                       "--add と --events は import のオプションです");
  if (import) {
    if (!p.fileGiven)
      return QCoreApplication::translate("calcanvas-holidays", "取り込むファイルがありません");
    if (p.yearGiven)
      return QCoreApplication::translate(
          "calcanvas-holidays",
          "--year は show と events のオプションです（import は --from と --to）");
    // Defaults give an import the whole span of years it can hold, so only the file's own days
    // limit it.
    if (!p.fromGiven) o.fromYear = kHolidayFirstYear;
    if (!p.toGiven) o.toYear = kHolidayLastYear;
  } else if (command == HolidaysCommand::Remove) {
    if (p.yearGiven)
      return QCoreApplication::translate(
          "calcanvas-holidays",
          "--year は show と events のオプションです（remove は --from と --to）");
    // Remove has no default range; leaving out either end is an error.
    if (!p.fromGiven || !p.toGiven)
      return QCoreApplication::translate("calcanvas-holidays",
                                         "remove には --from と --to の両方が要ります");
  } else {
    if (p.fromGiven || p.toGiven)
      return QCoreApplication::translate(
          "calcanvas-holidays",
          "--from と --to は import と remove のオプションです（show と events は --year）");
    if (!p.yearGiven)
      return QCoreApplication::translate("calcanvas-holidays", "--year で年を指定してください");
    // A one-year range for show and events; returning here skips the order check below, which
    // could not fail.
    o.toYear = o.fromYear;
    return {};
  }
  // For example, --from 2030 --to 2020 fails with both years in the message.
  if (o.fromYear > o.toYear)
    return QCoreApplication::translate("calcanvas-holidays",
                                       "--from の年が --to の年より後です: %1 > %2")
        .arg(o.fromYear)
        .arg(o.toYear);
  return {};
}

}  // namespace

ParsedHolidays parseHolidaysArguments(const QStringList& args) {
  Parse p;
  // Keeps whatever was parsed so far but marks it BadArguments with the message.
  const auto fail = [&](const QString& message) {
    p.parsed.command = HolidaysCommand::BadArguments;
    p.parsed.error = message;
    return p.parsed;
  };
  const std::vector<OptionRow> rows = optionRows();
  const QList<QCommandLineOption> options = optionsOf(rows);
  const CommandWords read = readCommandWords(options, args);
  // A read error such as an unknown option comes before help, so "--bogus --help" fails.
  if (!read.error.isEmpty()) return fail(read.error);
  // Help or version ends parsing before words and values are checked, so "oops --help" still shows
  // the help.
  if (const HelpOrVersion asked = firstHelpOrVersion(read, options); asked != HelpOrVersion::None) {
    p.parsed.command =
        asked == HelpOrVersion::Help ? HolidaysCommand::Help : HolidaysCommand::Version;
    return p.parsed;
  }
  // All words are taken before any option value, so a bad command is reported before a bad year.
  for (const QString& word : read.words)
    if (const QString error = applyWord(p, word); !error.isEmpty()) return fail(error);
  // Values are applied in the order given, so a later option of the same kind overwrites an
  // earlier one; help and version never reach this loop, so their null apply is never called.
  for (const GivenOption& given : read.given)
    if (const QString error = rows[given.option].apply(p, given.value); !error.isEmpty())
      return fail(error);
  // The checks that need every argument at once: which command takes which option, and the default
  // years.
  if (const QString error = checkCommand(p); !error.isEmpty()) return fail(error);
  return p.parsed;
}

// Built from the same rows as the parser, so the list and the parser cannot disagree.
QList<QCommandLineOption> holidaysOptionList() {
  return optionsOf(optionRows());
}

// The usage lines come from the rows' forms, then the text on each command, the option table and
// the exit codes.
QString holidaysUsage() {
  const std::vector<OptionRow> rows = optionRows();
  // A form's words: the command's own, then its options in the order of the list.
  const auto form = [&](const QString& words, Form which) {
    QStringList form{words};
    for (const OptionRow& row : rows)
      if (row.forms & which) form << synopsisWord(row.option, (row.required & which) != 0);
    return form.join(QLatin1Char(' '));
  };
  QStringList answers;
  // Rows without an apply function (help and version) make up the last usage line, joined by " |
  // ".
  for (const OptionRow& row : rows)
    if (!row.apply) answers << synopsisWord(row.option, true);
  return usageLines(
             QStringLiteral("calcanvas-holidays"),
             {form(QStringLiteral("import FILE"), kImportSet),
              form(QStringLiteral("import FILE"), kImportEvents),
              form(QStringLiteral("show"), kShow), form(QStringLiteral("remove"), kRemove),
              form(QStringLiteral("events"), kListEvents), answers.join(QStringLiteral(" | "))}) +
         QCoreApplication::translate(
             "calcanvas-holidays",
             "\n"
             "import: カレンダーのファイル（iCalendar の .ics、または内閣府の祝日 CSV\n"
             "        「YYYY/M/D,名称」の行。Shift_JIS でも UTF-8 でもよい）の日を、追加休日の組 "
             "N\n"
             "        （DATA\\ADDITION_HOLIDAY_0N.TXT）の日付つきの行 YYYY/M,日,日,… "
             "として書きます。\n"
             "        月の行（2〜13 行目）とほかの年の行はそのままで、取り込む年の日付つきの行が\n"
             "        置き換わります。1 行目の見出しは取り込んだファイルの名前になります。\n"
             "        --add では置き換えずに、前からの日付つきの行に日を足します（見出しは両方の\n"
             "        名前）。隣に書いてから名前を付け替えます。\n"
             "        .ics は終日と時刻つきの予定（時刻つきはその予定の時間帯での日付）、何日もの\n"
             "        予定、RRULE・EXDATE・RDATE の繰り返し、VTIMEZONE と TZID を読みます。\n"
             "        --events では日と名前（.ics の SUMMARY、CSV の名称、住所録 vCard の BDAY と\n"
             "        FN）を予定のファイル DATA\\EVENTS.TXT に書きます。毎年の予定（FREQ=YEARLY\n"
             "        と誕生日）は 1 行、ほかの繰り返しは取り込む年の日ごとに 1 "
             "行です。同じ名前の\n"
             "        "
             "ファイルから前に取り込んだ予定（取り込む年の日のものと毎年のもの）が置き換わり、\n"
             "        ほかの予定は残ります。--add では何も除かずに足します。\n"
             "show:   組 N の年 Y の日（月の行と日付つきの行の両方）を月ごとに YYYY/M,日,日,… "
             "で出します。\n"
             "remove: 組 N から --from〜--to の年の日付つきの行を除きます（月の行はそのまま）。\n"
             "events: 年 Y の予定を日付の順に YYYY/M/D,名前 "
             "で出します（誕生日は名前の後に年齢）。\n"
             "\n") +
         optionTable(optionsOf(rows)) +
         QCoreApplication::translate(
             "calcanvas-holidays",
             "\n"
             "終了コード: 0 成功, 1 書き込めない（前のファイルはそのまま）, 2 引数の誤り（組が "
             "1〜4 の外など）,\n"
             "            3 作業フォルダか DATA（show・remove では組の、events では予定の\n"
             "              ファイル）がない, 4 ファイルが読めない,\n"
             "            5 カレンダーのファイルではないか数える手間が上限（100 万回）を超える\n"
             "              か、予定が予定のファイルの上限（4 MB）を超える,\n"
             "            6 日付のない予定か行がある,\n"
             "            7 指定の年に日も予定も一つもないか、remove "
             "で除く行がない（何も書かない）\n");
}

// The program's name goes to versionLine, which adds the version.
QString holidaysVersion() {
  return versionLine(QStringLiteral("calcanvas-holidays"));
}

}  // namespace cc
