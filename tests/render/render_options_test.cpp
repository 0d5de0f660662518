/*
 * Tests parseRenderArguments, which turns the render command's words into a command kind, the
 * options and at most one error message, and resolveOutputSize, which turns the size options into
 * pixels. Each test lists good lines with the options they must give and bad lines with the exact
 * message, all parsed against a fixed day. Where an option is repeated the cases expect the later
 * value, help and version win over what follows, and which error is reported first is pinned down
 * case by case.
 */
#include "render/render_options.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "platform/command_line.h"

namespace cc {
namespace {

// A day in December, so --month next must roll over into January of the next year.
const QDate kToday(2026, 12, 14);

// Splits on spaces with empty parts dropped, so "" gives no words and a test line cannot hold a
// value with a space.
QStringList words(const char* line) {
  return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST(RenderOptions, GoodCommandLines) {
  // One good line and the options it must give; an empty optional means the option is left unset.
  struct Case {
    const char* args;
    std::optional<int> year, first, last;
    PictureFormat format;
    const char* out;
    const char* dir;
    bool quiet;
  };
  // Nothing given leaves all unset with BMP; "=" joins a value as a space does; format names are
  // read in any case and -q means quiet; --month next on 14 December gives January 2027 with the
  // year set too; a later --month replaces next, so --year may then be given.
  const Case cases[] = {
      {"", {}, {}, {}, PictureFormat::Bmp, "", "", false},
      {"--year 2027 --months 1-12 --format png --out cal --quiet", 2027, 1, 12, PictureFormat::Png,
       "cal", "", true},
      {"--year=1800 --month=3 --dir=/w", 1800, 3, 3, PictureFormat::Bmp, "", "/w", false},
      {"--months 4-4 --format BMP -q", {}, 4, 4, PictureFormat::Bmp, "", "", true},
      {"--month 2 --months 5-7", {}, 5, 7, PictureFormat::Bmp, "", "", false},  // later wins
      {"--month next", 2027, 1, 1, PictureFormat::Bmp, "", "", false},  // December: next year
      {"--month next --month 6 --year 2200", 2200, 6, 6, PictureFormat::Bmp, "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ParsedCommand p = parseRenderArguments(words(c.args), kToday);
    ASSERT_EQ(p.command, Command::Render) << p.error.toStdString();
    EXPECT_EQ(p.options.year, c.year);
    EXPECT_EQ(p.options.firstMonth, c.first);
    EXPECT_EQ(p.options.lastMonth, c.last);
    EXPECT_EQ(p.options.format, c.format);
    EXPECT_EQ(p.options.out, QString::fromUtf8(c.out));
    EXPECT_EQ(p.options.dir, QString::fromUtf8(c.dir));
    EXPECT_EQ(p.options.quiet, c.quiet);
  }
  // From 31 March 2027, next gives month 4.
  EXPECT_EQ(parseRenderArguments(words("--month next"), QDate(2027, 3, 31)).options.firstMonth, 4);
}

// The calendar conventions for one run: each overrides the record only when given.
TEST(RenderOptions, CalendarConventions) {
  // Each field stays unset when its option is not given; --saturday none is stored as -1, apart
  // from 0, which is a colour value.
  struct Case {
    const char* args;
    std::optional<int> weekStart;
    std::optional<std::int32_t> saturday;
    std::optional<int> yearStyle;
  } const cases[] = {
      {"", {}, {}, {}},
      {"--week-start monday --saturday 16711680 --era", 1, 16711680, 1},
      {"--week-start=Sunday --saturday none --western", 0, -1, 0},
      {"--era --western --saturday 0", {}, 0, 0},  // the later wins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ParsedCommand p = parseRenderArguments(words(c.args), kToday);
    ASSERT_EQ(p.command, Command::Render) << p.error.toStdString();
    EXPECT_EQ(p.options.weekStart, c.weekStart);
    EXPECT_EQ(p.options.saturdayColour, c.saturday);
    EXPECT_EQ(p.options.yearStyle, c.yearStyle);
  }
  // Colour values run from 0 to 16777215, the largest 24-bit value, so 16777216 is refused; --era
  // takes no value, even with "=".
  const std::pair<const char*, const char*> bad[] = {
      {"--week-start tuesday", "週の始まりは sunday か monday です: tuesday"},
      {"--saturday blue", "土曜の色は 0〜16777215 の色値か none です: blue"},
      {"--saturday 16777216", "土曜の色は 0〜16777215 の色値か none です: 16777216"},
      {"--era=1", "--era は値を取りません: --era=1"},
  };
  for (const auto& [args, message] : bad) {
    const ParsedCommand p = parseRenderArguments(words(args), kToday);
    EXPECT_EQ(p.command, Command::BadArguments) << args;
    EXPECT_EQ(p.error, QString::fromUtf8(message)) << args;
  }
}

// The calendar's marks for one run: on or off, each only when given.
TEST(RenderOptions, EventsAndWeekNumbers) {
  // on and off, in any case, give 1 and 0; a later --events replaces an earlier one.
  struct Case {
    const char* args;
    std::optional<int> events, weekNumbers;
  } const cases[] = {
      {"", {}, {}},
      {"--events on --week-numbers=OFF", 1, 0},
      {"--week-numbers on --events off --events on", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ParsedCommand p = parseRenderArguments(words(c.args), kToday);
    ASSERT_EQ(p.command, Command::Render) << p.error.toStdString();
    EXPECT_EQ(p.options.events, c.events);
    EXPECT_EQ(p.options.weekNumbers, c.weekNumbers);
  }
  // Only the words on and off are read; 1 and yes are refused.
  const std::pair<const char*, const char*> bad[] = {
      {"--events yes", "--events は on か off です: yes"},
      {"--week-numbers 1", "--week-numbers は on か off です: 1"},
  };
  for (const auto& [args, message] : bad) {
    const ParsedCommand p = parseRenderArguments(words(args), kToday);
    EXPECT_EQ(p.command, Command::BadArguments) << args;
    EXPECT_EQ(p.error, QString::fromUtf8(message)) << args;
  }
}

TEST(RenderOptions, SizesResolveToPixelsWithinTheLimits) {
  struct Case {
    const char* args;
    QSize pixels;
  };
  // These sizes are passed to resolveOutputSize, so screen and picture must resolve to exactly
  // them.
  const QSize screen(2560, 1440), picture(4000, 3000);
  // Without --size the result is 1024x768. Papers are landscape at 300 dpi unless --dpi is given:
  // A4 is 297 by 210 mm, 297 / 25.4 * 300 = 3507.9, rounded to 3508, and half that at 150 dpi;
  // --dpi works before or after --size. Letter is 11 by 8.5 inches, 3300x2550 at 300 dpi.
  const Case cases[] = {
      {"", QSize(1024, 768)},
      {"--size 3840x2160", QSize(3840, 2160)},
      {"--size 16x16384", QSize(16, 16384)},
      {"--size screen", screen},
      {"--size PICTURE", picture},
      {"--size a4", QSize(3508, 2480)},
      {"--size a4 --dpi 150", QSize(1754, 1240)},
      {"--dpi 150 --size a3", QSize(2480, 1754)},
      {"--size letter", QSize(3300, 2550)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ParsedCommand p = parseRenderArguments(words(c.args), kToday);
    ASSERT_EQ(p.command, Command::Render) << p.error.toStdString();
    // Sizes are resolved apart from parsing, from the options and the run's screen and picture;
    // the error stays empty for every good case.
    const ResolvedSize r = resolveOutputSize(p.options, screen, picture);
    EXPECT_EQ(r.pixels, c.pixels);
    EXPECT_TRUE(r.error.isEmpty());
  }
  // A screen or picture outside the limits is only known when the run starts.
  const RenderOptions pictureSize = parseRenderArguments(words("--size picture"), kToday).options;
  // The message names the picture's size and the 16 to 16384 pixel range.
  EXPECT_EQ(
      resolveOutputSize(pictureSize, screen, QSize(20000, 100)).error,
      QStringLiteral("背景画の大きさ 20000x100 は使えません（幅と高さは 16〜16384 ピクセル）"));
  // A bleed of 0 mm, the lowest allowed, is accepted with PDF and --out.
  const ParsedCommand pdf =
      parseRenderArguments(words("--format pdf --out p --bleed 0 --size a4"), kToday);
  ASSERT_EQ(pdf.command, Command::Render);
  EXPECT_EQ(pdf.options.format, PictureFormat::Pdf);
  EXPECT_EQ(pdf.options.bleedMm, 0);
  EXPECT_EQ(parseRenderArguments(words("--format JPG --out j"), kToday).options.format,
            PictureFormat::Jpg);
}

// The fit and focus override the record for one run; the orientation turns the papers.
TEST(RenderOptions, FitFocusAndOrientation) {
  // fit and focus stay unset when not given; the pixel column checks how --orientation and --dpi
  // change a paper size.
  struct Case {
    const char* args;
    std::optional<FitMode> fit;
    std::optional<QPoint> focus;
    QSize pixels;
  } const cases[] = {
      {"", {}, {}, QSize(1024, 768)},
      {"--fit fill --focus 0,1000", FitMode::Fill, QPoint(0, 1000), QSize(1024, 768)},
      {"--fit=WHOLE --focus=500,300", FitMode::Whole, QPoint(500, 300), QSize(1024, 768)},
      {"--fit stretch", FitMode::Stretch, {}, QSize(1024, 768)},
      {"--size a4 --orientation portrait", {}, {}, QSize(2480, 3508)},
      {"--orientation Portrait --size a3 --dpi 100", {}, {}, QSize(1169, 1654)},
      {"--size letter --orientation landscape", {}, {}, QSize(3300, 2550)},
      {"--size 2160x3840 --fit fill", FitMode::Fill, {}, QSize(2160, 3840)},
  };
  // Portrait swaps width and height: A4 gives 2480x3508, and A3 at 100 dpi gives 297 / 25.4 * 100
  // = 1169.3, so 1169, by 420 / 25.4 * 100 = 1653.5, so 1654. A width x height size is used as
  // given, tall or not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ParsedCommand p = parseRenderArguments(words(c.args), kToday);
    ASSERT_EQ(p.command, Command::Render) << p.error.toStdString();
    EXPECT_EQ(p.options.fit, c.fit);
    EXPECT_EQ(p.options.focus, c.focus);
    // Empty screen and picture sizes are enough here, since no case asks for either.
    EXPECT_EQ(resolveOutputSize(p.options, QSize(), QSize()).pixels, c.pixels);
  }
  // The calendar's place: recorded unless auto is asked for; a later option wins.
  const std::pair<const char*, bool> places[] = {
      {"", false}, {"--place AUTO", true}, {"--place=auto --place recorded", false}};
  // calm is the expected calmPlace: true only when the last --place is auto, in any case.
  for (const auto& [args, calm] : places)
    EXPECT_EQ(parseRenderArguments(words(args), kToday).options.calmPlace, calm) << args;
  // The shared start of every focus error; the refused word follows it as given.
  const QString focus = QStringLiteral(
      "焦点は X,Y（どちらも 0〜1000、写真の幅と高さの 1000 分の 1。例: 500,300）です: ");
  // A focus needs two whole numbers from 0 to 1000 joined by a comma, so a negative, a value over
  // 1000, one or three numbers and letters are each refused; --orientation needs a paper size and
  // is refused with a width x height size or with no --size at all.
  const std::pair<const char*, QString> bad[] = {
      {"--fit crop", QStringLiteral("写真の合わせ方は stretch, fill, whole のどれかです: crop")},
      {"--place calm", QStringLiteral("カレンダの位置は auto か recorded です: calm")},
      {"--colours red", QStringLiteral("カレンダの色は auto か recorded です: red")},
      {"--focus -5,500", focus + "-5,500"},
      {"--focus 5000,5", focus + "5000,5"},
      {"--focus 500", focus + "500"},
      {"--focus 1,2,3", focus + "1,2,3"},
      {"--focus x,y", focus + "x,y"},
      {"--orientation upright --size a4",
       QStringLiteral("用紙の向きは portrait か landscape です: upright")},
      {"--orientation portrait --size 1920x1080",
       QStringLiteral("--orientation は --size a4, a3, letter と一緒に使ってください"
                      "（幅x高さはそのまま縦長にできます）")},
      {"--orientation portrait",
       QStringLiteral("--orientation は --size a4, a3, letter と一緒に使ってください"
                      "（幅x高さはそのまま縦長にできます）")},
  };
  for (const auto& [args, message] : bad) {
    const ParsedCommand p = parseRenderArguments(words(args), kToday);
    EXPECT_EQ(p.command, Command::BadArguments) << args;
    EXPECT_EQ(p.error, message) << args;
  }
}

// Help stops the reading of later values, before or after other options.
TEST(RenderOptions, HelpAndVersionWinOverWhatFollows) {
  EXPECT_EQ(parseRenderArguments(words("--help --year 1"), kToday).command, Command::Help);
  EXPECT_EQ(parseRenderArguments(words("--year 2027 -h"), kToday).command, Command::Help);
  EXPECT_EQ(parseRenderArguments(words("--version --size 4k"), kToday).command, Command::Version);
  // An invalid --size 4k after --version gives no error, and with both help and version the
  // command is Version.
  EXPECT_EQ(parseRenderArguments(words("--version --help"), kToday).command, Command::Version);
  // The version text starts with the command's name and a space.
  EXPECT_TRUE(renderVersion().startsWith(QStringLiteral("calcanvas-render ")));
}

TEST(RenderOptions, BadCommandLinesSayWhatIsWrong) {
  // Most messages end with the refused word as given. Years run from 1800 to 2200, months 1 to 12,
  // --dpi 30 to 1200, a bleed 0 to 10 mm and only with PDF; png and pdf need --out, as numbered
  // saves are BMP only. A3 at 1200 dpi is 420 / 25.4 * 1200 = 19842.5, rounded to 19843, over
  // 16384, and the message gives both sides and the dpi.
  const std::pair<const char*, const char*> cases[] = {
      {"--year 1799", "年は 1800〜2200 で指定してください: 1799"},
      {"--year 2201", "年は 1800〜2200 で指定してください: 2201"},
      {"--year 20x7", "年は 1800〜2200 で指定してください: 20x7"},
      {"--year -2000", "年は 1800〜2200 で指定してください: -2000"},
      {"--month 0", "月は 1〜12 で指定してください: 0"},
      {"--month 13", "月は 1〜12 で指定してください: 13"},
      {"--month last", "月は 1〜12 で指定してください: last"},
      {"--months 0-12", "月は 1〜12 で指定してください: 0"},
      {"--months 1-13", "月は 1〜12 で指定してください: 13"},
      {"--months 5-3", "--months の最初の月が最後の月より後です: 5-3"},
      {"--months 5", "--months は 最初の月-最後の月 の形で指定してください: 5"},
      {"--format gif --out x", "形式は bmp, png, jpg, pdf のどれかです: gif"},
      {"--format pdf", "pdf は --out と一緒に使ってください（番号付きの保存は BMP だけです）"},
      {"--size 15x768", "大きさの幅と高さは 16〜16384 ピクセルです: 15x768"},
      {"--size 1024x16385", "大きさの幅と高さは 16〜16384 ピクセルです: 1024x16385"},
      {"--size 1024*768",
       "大きさは 幅x高さ（例: 1920x1080）か screen, picture, a4, a3, letter です: 1024*768"},
      {"--size 4k", "大きさは 幅x高さ（例: 1920x1080）か screen, picture, a4, a3, letter です: 4k"},
      {"--size a3 --dpi 1200", "大きさの幅と高さは 16〜16384 ピクセルです: 19843x14031 (1200 dpi)"},
      {"--dpi 29", "解像度（dpi）は 30〜1200 です: 29"},
      {"--dpi 1201", "解像度（dpi）は 30〜1200 です: 1201"},
      {"--dpi 300dpi", "解像度（dpi）は 30〜1200 です: 300dpi"},
      {"--bleed 11 --format pdf --out x", "裁ち落としは 0〜10 mm です: 11"},
      {"--bleed 3 --format png --out x", "--bleed は --format pdf と一緒に使ってください"},
      {"--format png", "png は --out と一緒に使ってください（番号付きの保存は BMP だけです）"},
      {"--year 2027 --month next", "--month next は年も決めるので --year とは一緒に使えません"},
      {"--year", "--year には値が要ります"},
      {"--out=", "--out には値が要ります"},
      {"--bogus", "不明なオプションです: --bogus"},
      {"2027", "余分な引数です: 2027"},
      {"--quiet=yes", "--quiet は値を取りません: --quiet=yes"},
      {"--cover c.jpg --year-page --out x", "--cover と --year-page はどちらか一つです"},
      {"--cover c.jpg", "表紙（--cover, --year-page）は --out と一緒に使ってください"},
      {"--year-page --wallpaper", "表紙（--cover, --year-page）は --out と一緒に使ってください"},
      {"--photos p", "--photos は --out か --wallpaper と一緒に使ってください"},
  };
  // From 31 December 2200, next gives 2201, which the year check refuses with that computed year
  // in its message.
  const ParsedCommand pastTheLastYear =
      parseRenderArguments(words("--month next"), QDate(2200, 12, 31));
  EXPECT_EQ(pastTheLastYear.error, QStringLiteral("年は 1800〜2200 で指定してください: 2201"));
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(args);
    const ParsedCommand p = parseRenderArguments(words(args), kToday);
    EXPECT_EQ(p.command, Command::BadArguments);
    EXPECT_EQ(p.error, QString::fromUtf8(message));
  }
}

// A cover without a month asked for is the whole output; with months it comes before them.
TEST(RenderOptions, ACoverWithoutMonthsIsTheWholeOutput) {
  // A cover with no months asked for sets coverAlone and keeps the file name as given.
  const RenderOptions alone = parseRenderArguments(words("--cover c.jpg --out o"), kToday).options;
  EXPECT_EQ(alone.cover, QStringLiteral("c.jpg"));
  EXPECT_TRUE(alone.coverAlone);
  // With months the cover is not alone; the year page, the photos folder and the PDF format are
  // all kept.
  const RenderOptions book =
      parseRenderArguments(words("--year-page --months 1-12 --photos p --format pdf --out o"),
                           kToday)
          .options;
  EXPECT_TRUE(book.yearPage);
  EXPECT_FALSE(book.coverAlone);
  EXPECT_EQ(book.photos, QStringLiteral("p"));
  // coverAlone stays false when no cover is asked for at all.
  EXPECT_FALSE(parseRenderArguments(words("--months 1-2 --out o"), kToday).options.coverAlone);
}

// What is told first: a mistake in reading the words (an unknown option, a value missing
// or given to a flag), then help and version, then each value in the order given, then a
// word that is no option. A value is whatever argument follows its option; a single dash
// names an option as two do, and short forms are never bundled; "--" ends the options.
TEST(RenderOptions, WhatIsToldFirst) {
  // An empty message means the line must parse as Render with no error. An unknown option beats an
  // earlier bad year and help, and --bogus=1 is named without its value; --year takes the next
  // word, even --help, as its value; -qh is one unknown name; after "--" a word like --year is an
  // extra argument; a later --month 5 replaces next, so --year is allowed.
  const std::pair<const char*, const char*> cases[] = {
      {"--year 1799 --bogus", "不明なオプションです: --bogus"},
      {"--help --bogus", "不明なオプションです: --bogus"},
      {"--bogus=1 --help", "不明なオプションです: --bogus"},
      {"--year --help", "年は 1800〜2200 で指定してください: --help"},
      {"--year=", "--year には値が要ります"},
      {"--help=1", "--help は値を取りません: --help=1"},
      {"-q=1", "-q は値を取りません: -q=1"},
      {"-qh", "不明なオプションです: -qh"},
      {"--month 13 --year 1799", "月は 1〜12 で指定してください: 13"},
      {"--year 1799 2027", "年は 1800〜2200 で指定してください: 1799"},
      {"-", "余分な引数です: -"},
      {"--", ""},
      {"-- --year 2027", "余分な引数です: --year"},
      {"--format png --format bmp", ""},  // only the last format has to go with --out
      {"--year 2027 --month next --month 5", ""},
      {"-year 2027 -quiet", ""},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(args);
    const ParsedCommand p = parseRenderArguments(words(args), kToday);
    EXPECT_EQ(p.command, *message ? Command::BadArguments : Command::Render);
    EXPECT_EQ(p.error, QString::fromUtf8(message));
  }
  // "--dir=" splits at the first "=" only, so the value keeps its own "="; --out takes "--quiet"
  // as its folder name, so quiet stays false.
  const RenderOptions o = parseRenderArguments(words("--dir=a=b --out --quiet"), kToday).options;
  EXPECT_EQ(o.dir, QStringLiteral("a=b"));
  EXPECT_EQ(o.out, QStringLiteral("--quiet"));
  EXPECT_FALSE(o.quiet);
}

// Every option the help lists is read with a value it takes, given either way; the help's
// usage lines name each of them.
TEST(RenderOptions, EveryOptionOfTheHelpIsAcceptedWithItsValue) {
  // One valid value for each option that takes one; a new option with a value fails the test below
  // until it gets a sample here.
  const std::map<QString, const char*> samples = {{"dir", "w"},         {"year", "2027"},
                                                  {"months", "1-12"},   {"month", "next"},
                                                  {"format", "bmp"},    {"out", "o"},
                                                  {"size", "a4"},       {"dpi", "150"},
                                                  {"bleed", "3"},       {"week-start", "monday"},
                                                  {"saturday", "none"}, {"orientation", "portrait"},
                                                  {"fit", "fill"},      {"focus", "500,300"},
                                                  {"events", "on"},     {"week-numbers", "off"},
                                                  {"place", "auto"},    {"colours", "auto"},
                                                  {"photos", "p"},      {"cover", "c.jpg"}};
  const QString help = renderUsage();
  // The usage lines are the help text up to its first blank line.
  const QString usage = help.section(QStringLiteral("\n\n"), 0, 0);
  for (const QCommandLineOption& option : renderOptionList()) {
    const QString name = option.names().front();
    SCOPED_TRACE(name.toStdString());
    // The lookahead keeps --month from matching inside --months and --year inside --year-page.
    EXPECT_TRUE(usage.contains(QRegularExpression("--" + name + "(?![\\w-])")));
    // optionSpelling's text for the option must also appear somewhere in the help.
    EXPECT_TRUE(help.contains(optionSpelling(option)));
    const Command expected = name == QLatin1String("help")      ? Command::Help
                             : name == QLatin1String("version") ? Command::Version
                                                                : Command::Render;
    // A bleed is for a PDF only, which goes into a folder; an orientation for a paper.
    const QStringList company = name == QLatin1String("bleed") ? words("--format pdf --out o")
                                : name == QLatin1String("orientation") ? words("--size a4")
                                : name == QLatin1String("cover") ||
                                        name == QLatin1String("year-page") ||
                                        name == QLatin1String("photos")
                                    ? words("--out o")
                                    : QStringList();
    // Flags are tried under each alias, one-letter names with one dash; an option with a value is
    // tried as --name value and as --name=value, each with the options it needs beside it.
    QStringList spellings;
    if (option.valueName().isEmpty()) {
      for (const QString& alias : option.names())
        spellings << (alias.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + alias;
    } else {
      ASSERT_TRUE(samples.count(name)) << "a sample value for a new option";
      const QString value = QString::fromUtf8(samples.at(name));
      spellings << QStringLiteral("--%1=%2").arg(name, value);
      // The separate-word form is checked here; the "=" form goes through the loop below with the
      // flags.
      const ParsedCommand p =
          parseRenderArguments(QStringList{"--" + name, value} + company, kToday);
      EXPECT_EQ(p.command, expected) << p.error.toStdString();
    }
    for (const QString& spelling : spellings) {
      const ParsedCommand p = parseRenderArguments(QStringList{spelling} + company, kToday);
      EXPECT_EQ(p.command, expected) << spelling.toStdString() << ": " << p.error.toStdString();
    }
  }
}

}  // namespace
}  // namespace cc
