/*
 * Turns the words after the program name into a ParsedCommand. Each option is an OptionRow that
 * pairs a QCommandLineOption with a function applying its value to one shared Parse.
 * parseRenderArguments lets readCommandWords split the arguments, then answers --help or --version
 * first, then applies every given value in command-line order, then rejects leftover words, and
 * last runs checkTogether. checkTogether rejects options that clash and fills in what follows from
 * others, such as the wallpaper's format, size and month, or a paper's pixels. renderOptionList
 * and renderUsage are built from the same row list, so the parser and the help always agree.
 */
#include "render/render_options.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

#include "platform/command_line.h"

namespace cc {
namespace {

// Used both for a bad --year and for a --month next whose year falls outside
// kFirstYear..kLastYear; the message names the allowed range and the offending text.
QString badYear(const QString& text) {
  return QCoreApplication::translate("calcanvas-render", "年は %1〜%2 で指定してください: %3")
      .arg(kFirstYear)
      .arg(kLastYear)
      .arg(text);
}

QString badMonth(const QString& text) {
  return QCoreApplication::translate("calcanvas-render", "月は 1〜12 で指定してください: %1")
      .arg(text);
}

// A month is a whole number in 1..12, so "0", "13" or a word all give nullopt and the caller
// reports badMonth.
std::optional<int> monthNumber(const QString& text) {
  const std::optional<int> m = wholeNumber(text);
  if (!m || *m < 1 || *m > 12) return std::nullopt;
  return m;
}

// What the arguments have said so far: the result, and what the checks after the last
// argument need to know.
struct Parse {
  ParsedCommand parsed;
  // The date that --month next and the wallpaper's default month are counted from, so parsing does
  // not depend on the clock.
  QDate today;
  // These flags record whether an option was given at all, which the option values cannot show:
  // format defaults to Bmp, for example, so an explicit "--format bmp" would otherwise look like
  // no format.
  bool orientationGiven = false;
  // True only while the last --month or --months given was "--month next"; a later --month 5 or
  // --months clears it.
  bool nextMonth = false;
  bool yearGiven = false;
  bool formatGiven = false;
  bool monthGiven = false;
  bool sizeGiven = false;
};

// On success it overwrites any year set earlier by --month next, but yearGiven makes checkTogether
// reject that pair in either order.
QString applyYear(Parse& p, const QString& v) {
  const std::optional<int> y = wholeNumber(v);
  if (!y || *y < kFirstYear || *y > kLastYear) return badYear(v);
  p.parsed.options.year = y;
  p.yearGiven = true;
  return {};
}

// monthGiven is set even when the value turns out bad; that does no harm, because a bad value
// fails the whole parse.
QString applyMonth(Parse& p, const QString& v) {
  RenderOptions& o = p.parsed.options;
  p.monthGiven = true;
  p.nextMonth = v == QLatin1String("next");
  if (p.nextMonth) {
    // addMonths keeps the calendar straight: in December it gives January of the next year, so
    // both month and year are taken from the result.
    const QDate next = p.today.addMonths(1);
    // Only the year can go out of range here, which happens when today falls in the last month of
    // kLastYear.
    if (next.year() < kFirstYear || next.year() > kLastYear)
      return badYear(QString::number(next.year()));
    o.firstMonth = o.lastMonth = next.month();
    o.year = next.year();
    return {};
  }
  const std::optional<int> m = monthNumber(v);
  if (!m) return badMonth(v);
  o.firstMonth = o.lastMonth = m;
  return {};
}

// Expects exactly "A-B" with A <= B: "3-5" gives months 3 to 5, "5-3" is refused, and "3" or
// "1-2-3" fail the shape check because splitting on '-' does not give two parts.
QString applyMonths(Parse& p, const QString& v) {
  // A later --months replaces an earlier --month next, so the --year conflict check in
  // checkTogether no longer applies.
  p.nextMonth = false;
  p.monthGiven = true;
  const QStringList ends = v.split(QLatin1Char('-'));
  if (ends.size() != 2)
    return QCoreApplication::translate("calcanvas-render",
                                       "--months は 最初の月-最後の月 の形で指定してください: %1")
        .arg(v);
  const std::optional<int> a = monthNumber(ends[0]);
  if (!a) return badMonth(ends[0]);
  const std::optional<int> b = monthNumber(ends[1]);
  if (!b) return badMonth(ends[1]);
  if (*a > *b)
    return QCoreApplication::translate("calcanvas-render",
                                       "--months の最初の月が最後の月より後です: %1")
        .arg(v);
  p.parsed.options.firstMonth = a;
  p.parsed.options.lastMonth = b;
  return {};
}

// Case-insensitive, with "jpeg" also accepted for Jpg. formatGiven is set only on success, and
// checkTogether uses it to demand --out for the non-BMP formats.
QString applyFormat(Parse& p, const QString& v) {
  const QString f = v.toLower();
  if (f == QLatin1String("bmp")) {
    p.parsed.options.format = PictureFormat::Bmp;
  } else if (f == QLatin1String("png")) {
    p.parsed.options.format = PictureFormat::Png;
  } else if (f == QLatin1String("jpg") || f == QLatin1String("jpeg")) {
    p.parsed.options.format = PictureFormat::Jpg;
  } else if (f == QLatin1String("pdf")) {
    p.parsed.options.format = PictureFormat::Pdf;
  } else {
    return QCoreApplication::translate("calcanvas-render",
                                       "形式は bmp, png, jpg, pdf のどれかです: %1")
        .arg(v);
  }
  p.formatGiven = true;
  return {};
}

// Stored as 0 for Sunday first and 1 for Monday first, the same encoding RenderOptions documents
// for weekStart.
QString applyWeekStart(Parse& p, const QString& v) {
  const QString day = v.toLower();
  if (day == QLatin1String("sunday"))
    p.parsed.options.weekStart = 0;
  else if (day == QLatin1String("monday"))
    p.parsed.options.weekStart = 1;
  else
    return QCoreApplication::translate("calcanvas-render", "週の始まりは sunday か monday です: %1")
        .arg(v);
  return {};
}

// "none" stores -1; anything else must be decimal digits only, which is why "-1" or "+5" are
// refused and -1 can come only from "none".
QString applySaturday(Parse& p, const QString& v) {
  if (v.toLower() == QLatin1String("none")) {
    p.parsed.options.saturdayColour = -1;
    return {};
  }
  // The limit of eight digits keeps toInt within int range, since 99999999 fits. The range check
  // below then caps the value at 0xFFFFFF, so "16777216" is refused while "16777215" passes.
  bool digits = !v.isEmpty() && v.size() <= 8;
  for (QChar ch : v) digits = digits && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
  const int colour = digits ? v.toInt() : -1;
  if (colour < 0 || colour > 0xFFFFFF)
    return QCoreApplication::translate("calcanvas-render",
                                       "土曜の色は 0〜16777215 の色値か none です: %1")
        .arg(v);
  p.parsed.options.saturdayColour = colour;
  return {};
}

// "on" or "off", as 1 or 0; nothing for another word.
std::optional<int> onOff(const QString& v) {
  const QString word = v.toLower();
  if (word == QLatin1String("on")) return 1;
  if (word == QLatin1String("off")) return 0;
  return std::nullopt;
}

// The optional is assigned before it is checked, so a bad word leaves events empty; the parse
// fails anyway.
QString applyEvents(Parse& p, const QString& v) {
  p.parsed.options.events = onOff(v);
  if (!p.parsed.options.events)
    return QCoreApplication::translate("calcanvas-render", "--events は on か off です: %1").arg(v);
  return {};
}

QString applyWeekNumbers(Parse& p, const QString& v) {
  p.parsed.options.weekNumbers = onOff(v);
  if (!p.parsed.options.weekNumbers)
    return QCoreApplication::translate("calcanvas-render", "--week-numbers は on か off です: %1")
        .arg(v);
  return {};
}

QString badSide(const QString& text) {
  return QCoreApplication::translate("calcanvas-render",
                                     "大きさの幅と高さは %1〜%2 ピクセルです: %3")
      .arg(kSmallestSide)
      .arg(kLargestSide)
      .arg(text);
}

// Tries the named sizes first and then "WxH". The value is lowercased before splitting on 'x', so
// "1920X1080" works too. A paper kind gets its pixels later in checkTogether, once dpi and
// orientation are known.
QString applySize(Parse& p, const QString& v) {
  p.sizeGiven = true;
  RenderOptions& o = p.parsed.options;
  const QString f = v.toLower();
  static const std::pair<const char*, SizeKind> kNamed[] = {
      {"screen", SizeKind::Screen}, {"picture", SizeKind::Picture}, {"a4", SizeKind::A4},
      {"a3", SizeKind::A3},         {"letter", SizeKind::Letter},
  };
  for (const auto& [name, kind] : kNamed) {
    if (f == QLatin1String(name)) {
      o.size = kind;
      return {};
    }
  }
  // Anything that does not split into exactly two whole numbers, for example "1920" or "1x2x3",
  // gets the message that shows the accepted shapes; numbers outside 16..16384 get badSide
  // instead.
  const QStringList sides = f.split(QLatin1Char('x'));
  const std::optional<int> w = sides.size() == 2 ? wholeNumber(sides[0]) : std::nullopt;
  const std::optional<int> h = sides.size() == 2 ? wholeNumber(sides[1]) : std::nullopt;
  if (!w || !h)
    return QCoreApplication::translate(
               "calcanvas-render",
               "大きさは 幅x高さ（例: 1920x1080）か screen, picture, a4, a3, letter です: %1")
        .arg(v);
  if (*w < kSmallestSide || *w > kLargestSide || *h < kSmallestSide || *h > kLargestSide)
    return badSide(v);
  o.size = SizeKind::Pixels;
  o.pixels = QSize(*w, *h);
  return {};
}

// dpiGiven records an explicit --dpi separately from the default kDefaultDpi held in dpi.
QString applyDpi(Parse& p, const QString& v) {
  const std::optional<int> dpi = wholeNumber(v);
  if (!dpi || *dpi < kFewestDpi || *dpi > kMostDpi)
    return QCoreApplication::translate("calcanvas-render", "解像度（dpi）は %1〜%2 です: %3")
        .arg(kFewestDpi)
        .arg(kMostDpi)
        .arg(v);
  p.parsed.options.dpi = *dpi;
  p.parsed.options.dpiGiven = true;
  return {};
}

// Only the upper limit is checked here. A bleed of 0 is still a value that was given, so
// checkTogether requires --format pdf even for "--bleed 0".
QString applyBleed(Parse& p, const QString& v) {
  const std::optional<int> mm = wholeNumber(v);
  if (!mm || *mm > kMostBleedMm)
    return QCoreApplication::translate("calcanvas-render", "裁ち落としは 0〜%1 mm です: %2")
        .arg(kMostBleedMm)
        .arg(v);
  p.parsed.options.bleedMm = mm;
  return {};
}

// Only portrait or landscape are accepted; landscape stores false, so the last one given wins.
QString applyOrientation(Parse& p, const QString& v) {
  const QString f = v.toLower();
  if (f != QLatin1String("portrait") && f != QLatin1String("landscape"))
    return QCoreApplication::translate("calcanvas-render",
                                       "用紙の向きは portrait か landscape です: %1")
        .arg(v);
  p.parsed.options.portrait = f == QLatin1String("portrait");
  p.orientationGiven = true;
  return {};
}

// Compares the lowercased value against each name in the table; the first match sets fit, and no
// match gives the error listing the three modes.
QString applyFit(Parse& p, const QString& v) {
  static const std::pair<const char*, FitMode> kFits[] = {
      {"stretch", FitMode::Stretch}, {"fill", FitMode::Fill}, {"whole", FitMode::Whole}};
  for (const auto& [name, mode] : kFits) {
    if (v.toLower() == QLatin1String(name)) {
      p.parsed.options.fit = mode;
      return {};
    }
  }
  return QCoreApplication::translate("calcanvas-render",
                                     "写真の合わせ方は stretch, fill, whole のどれかです: %1")
      .arg(v);
}

// Both parts must be whole numbers, and each is capped at kFocusMost. In "500,300", x is 500 and y
// is 300, measured in thousandths of the photo's width and height.
QString applyFocus(Parse& p, const QString& v) {
  const QStringList parts = v.split(QLatin1Char(','));
  const std::optional<int> x = parts.size() == 2 ? wholeNumber(parts[0]) : std::nullopt;
  const std::optional<int> y = parts.size() == 2 ? wholeNumber(parts[1]) : std::nullopt;
  if (!x || !y || *x > kFocusMost || *y > kFocusMost)
    return QCoreApplication::translate(
               "calcanvas-render",
               "焦点は X,Y（どちらも 0〜%1、写真の幅と高さの 1000 分の 1。例: 500,300）です: %2")
        .arg(kFocusMost)
        .arg(v);
  p.parsed.options.focus = QPoint(*x, *y);
  return {};
}

// "auto" turns on calmPlace and "recorded" turns it off, so of several --place options the last
// one decides.
QString applyPlace(Parse& p, const QString& v) {
  const QString f = v.toLower();
  if (f != QLatin1String("auto") && f != QLatin1String("recorded"))
    return QCoreApplication::translate("calcanvas-render",
                                       "カレンダの位置は auto か recorded です: %1")
        .arg(v);
  p.parsed.options.calmPlace = f == QLatin1String("auto");
  return {};
}

// Same scheme as applyPlace, for calmColours.
QString applyColours(Parse& p, const QString& v) {
  const QString f = v.toLower();
  if (f != QLatin1String("auto") && f != QLatin1String("recorded"))
    return QCoreApplication::translate("calcanvas-render",
                                       "カレンダの色は auto か recorded です: %1")
        .arg(v);
  p.parsed.options.calmColours = f == QLatin1String("auto");
  return {};
}

// Names the format in checkTogether's message; the final return covers values outside the enum's
// four cases.
QString formatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::Bmp:
      return QStringLiteral("bmp");
    case PictureFormat::Png:
      return QStringLiteral("png");
    case PictureFormat::Jpg:
      return QStringLiteral("jpg");
    case PictureFormat::Pdf:
      return QStringLiteral("pdf");
  }
  return {};
}

QString applyDir(Parse& p, const QString& v) {
  p.parsed.options.dir = v;
  return {};
}

QString applyOut(Parse& p, const QString& v) {
  p.parsed.options.out = v;
  return {};
}

QString applyPhotos(Parse& p, const QString& v) {
  p.parsed.options.photos = v;
  return {};
}

QString applyCover(Parse& p, const QString& v) {
  p.parsed.options.cover = v;
  return {};
}

QString applyYearPage(Parse& p, const QString&) {
  p.parsed.options.yearPage = true;
  return {};
}

// --era and --western both write yearStyle, so whichever comes last decides; like the other flag
// options, they ignore the value.
QString applyEra(Parse& p, const QString&) {
  p.parsed.options.yearStyle = 1;
  return {};
}

QString applyWestern(Parse& p, const QString&) {
  p.parsed.options.yearStyle = 0;
  return {};
}

QString applyWallpaper(Parse& p, const QString&) {
  p.parsed.options.wallpaper = true;
  return {};
}

QString applyPlan(Parse& p, const QString&) {
  p.parsed.options.plan = true;
  return {};
}

QString applyQuiet(Parse& p, const QString&) {
  p.parsed.options.quiet = true;
  return {};
}

// One option of the command: what the parser and the help know of it, and what its value
// does. Help and version do nothing here: they answer before any value is applied.
struct OptionRow {
  using Apply = QString (*)(Parse&, const QString& value);
  // value is the option's value name for the help; an empty one makes a flag. A null apply marks
  // help or version, which renderUsage lists as separate forms and which are never applied.
  OptionRow(const QStringList& names, const char* value, Apply what, const QString& description)
      : option(names, description, QString::fromLatin1(value)), apply(what) {}

  QCommandLineOption option;
  Apply apply;
};

// What to render and where to.
std::vector<OptionRow> outputRows() {
  return {
      {{"dir"},
       "DIR",
       applyDir,
       QCoreApplication::translate("calcanvas-render", "作業フォルダ（既定: 今のフォルダ）")},
      {{"year"},
       "Y",
       applyYear,
       QCoreApplication::translate("calcanvas-render", "年 %1〜%2（既定: 設定の年）")
           .arg(kFirstYear)
           .arg(kLastYear)},
      {{"months"},
       "A-B",
       applyMonths,
       QCoreApplication::translate("calcanvas-render", "A 月から B 月まで（例: 1-12）")},
      {{"month"},
       "M|next",
       applyMonth,
       QCoreApplication::translate("calcanvas-render",
                                   "M 月だけ（既定: 設定の月）\n"
                                   "next は今日の翌月（年も翌月の年）")},
      {{"format"},
       "bmp|png|jpg|pdf",
       applyFormat,
       QCoreApplication::translate("calcanvas-render",
                                   "画像の形式（既定: bmp; ほかは --out と一緒に）\n"
                                   "pdf は全部の月を 1 ファイル（1 月 1 ページ）に")},
      {{"out"},
       "FOLDER",
       applyOut,
       QCoreApplication::translate("calcanvas-render",
                                   "FOLDER/YYYY-MM.bmp（.png, .jpg）か\n"
                                   "FOLDER/最初の月_最後の月.pdf に書く（なければ作る）\n"
                                   "指定しないと BMP\\Z?????.BMP に番号付きで保存\n"
                                   "（新しい作業フォルダでは Z00002.BMP から）")},
      {{"size"},
       "SIZE",
       applySize,
       QCoreApplication::translate("calcanvas-render",
                                   "出力の大きさ（既定: 1024x768）: 幅x高さ（%1〜%2）,\n"
                                   "screen（画面の大きさ; 画面がなければ 1920x1080）,\n"
                                   "picture（背景画の大きさ）, a4, a3, letter（用紙）")
           .arg(kSmallestSide)
           .arg(kLargestSide)},
      {{"orientation"},
       "portrait|landscape",
       applyOrientation,
       QCoreApplication::translate("calcanvas-render",
                                   "用紙 a4, a3, letter の向き: portrait は縦長,\n"
                                   "landscape は横長（既定）")},
      {{"dpi"},
       "N",
       applyDpi,
       QCoreApplication::translate("calcanvas-render", "用紙と PDF の解像度 %1〜%2（既定: %3）")
           .arg(kFewestDpi)
           .arg(kMostDpi)
           .arg(kDefaultDpi)},
      {{"bleed"},
       "MM",
       applyBleed,
       QCoreApplication::translate("calcanvas-render", "PDF の裁ち落とし 0〜%1 mm とトンボ")
           .arg(kMostBleedMm)},
      {{"fit"},
       "stretch|fill|whole",
       applyFit,
       QCoreApplication::translate("calcanvas-render",
                                   "写真の合わせ方（既定: TMP\\FIT_VAL.TXT の設定）:\n"
                                   "stretch は引き伸ばす, fill は切り抜いて全面に,\n"
                                   "whole は全体を入れる（余白はぼかした同じ写真）")},
      {{"focus"},
       "X,Y",
       applyFocus,
       QCoreApplication::translate("calcanvas-render",
                                   "fill で残す所の中心。写真の幅と高さの 1000 分の 1 で\n"
                                   "0〜1000（既定: 記録の値、なければ 500,500）")},
      {{"place"},
       "auto|recorded",
       applyPlace,
       QCoreApplication::translate("calcanvas-render",
                                   "カレンダの位置: auto は月ごとに背景の落ち着いた所,\n"
                                   "recorded は記録の位置（既定）")},
      {{"colours"},
       "auto|recorded",
       applyColours,
       QCoreApplication::translate("calcanvas-render",
                                   "枠の色: auto は月ごとに背景の落ち着いた所の色から\n"
                                   "どの文字も読みやすい色, recorded は記録の色（既定）")},
      {{"photos"},
       "DIR",
       applyPhotos,
       QCoreApplication::translate("calcanvas-render",
                                   "月ごとの写真: DIR の画像を名前の自然な順（2.jpg は 10.jpg\n"
                                   "の前）に 1 月に 1 枚。足りなければ最初から繰り返す")},
      {{"cover"},
       "PICTURE",
       applyCover,
       QCoreApplication::translate("calcanvas-render",
                                   "表紙: PICTURE を全面に、年と 12 か月の小さなカレンダー。\n"
                                   "pdf では最初のページ、ほかは FOLDER/YYYY-cover.png（.jpg,\n"
                                   ".bmp）。月を指定しなければ表紙だけ")},
      {{"year-page"},
       "",
       applyYearPage,
       QCoreApplication::translate("calcanvas-render", "写真のない（白い）表紙")},
  };
}

// The calendar's conventions, the wallpaper, and how the run talks.
std::vector<OptionRow> runRows() {
  return {
      {{"week-start"},
       "sunday|monday",
       applyWeekStart,
       QCoreApplication::translate("calcanvas-render",
                                   "週の始まり（既定: TMP\\CALE_EX_VAL.TXT の設定）")},
      {{"saturday"},
       "COLOUR|none",
       applySaturday,
       QCoreApplication::translate("calcanvas-render",
                                   "土曜の数字と曜日の色（色値、例: 16711680 は青）")},
      {{"era"},
       "",
       applyEra,
       QCoreApplication::translate("calcanvas-render", "年を和暦（令和9年）で書く")},
      {{"western"},
       "",
       applyWestern,
       QCoreApplication::translate("calcanvas-render", "年を西暦で書く")},
      {{"week-numbers"},
       "on|off",
       applyWeekNumbers,
       QCoreApplication::translate("calcanvas-render",
                                   "週の左に ISO 8601 の週番号を書く（既定: TMP\\EVENTS_VAL.TXT\n"
                                   "の設定）")},
      {{"events"},
       "on|off",
       applyEvents,
       QCoreApplication::translate("calcanvas-render",
                                   "DATA\\EVENTS.TXT の予定の日に印を付け、大きな絵では\n"
                                   "題名も書く（既定: TMP\\EVENTS_VAL.TXT の設定）")},
      {{"wallpaper"},
       "",
       applyWallpaper,
       QCoreApplication::translate("calcanvas-render",
                                   "$XDG_DATA_HOME/calcanvas/wallpaper/ に\n"
                                   "YYYY-MM_幅x高さ_番号.png を書き（既定: 今月、画面の大きさ）、\n"
                                   "最後の一枚を今のデスクトップ（XDG_CURRENT_DESKTOP）の壁紙に\n"
                                   "する。このフォルダの自分の画像は新しい３枚だけ残す")},
      {{"plan"},
       "",
       applyPlan,
       QCoreApplication::translate("calcanvas-render",
                                   "各月を年間計画 TMP\\YEAR_PLAN.TXT の記録（写真、合わせ方、\n"
                                   "位置、見た目）で描く。計画にない月は今の設定で描き、\n"
                                   "そう標準エラーに出す")},
      {{"quiet", "q"},
       "",
       applyQuiet,
       QCoreApplication::translate("calcanvas-render", "書いたファイル名を出さない")},
      {{"help", "h"}, "", nullptr, QCoreApplication::translate("calcanvas-render", "この説明")},
      {{"version"}, "", nullptr, QCoreApplication::translate("calcanvas-render", "版")},
  };
}

// The position of each row in this vector is the index readCommandWords reports for it, because
// optionsOf keeps the same order. Reordering either list therefore changes only the help's order,
// not which apply runs.
std::vector<OptionRow> optionRows() {
  std::vector<OptionRow> rows = outputRows();
  // runRows returns a temporary vector, so its rows can be moved rather than copied.
  for (OptionRow& row : runRows()) rows.push_back(std::move(row));
  return rows;
}

QList<QCommandLineOption> optionsOf(const std::vector<OptionRow>& rows) {
  QList<QCommandLineOption> options;
  for (const OptionRow& row : rows) options << row.option;
  return options;
}

// How the options go together, once each has been read.
QString checkTogether(Parse& p) {
  RenderOptions& o = p.parsed.options;
  // --month next has already fixed the year, so an explicit --year would contradict it whichever
  // came first.
  if (p.nextMonth && p.yearGiven)
    return QCoreApplication::translate("calcanvas-render",
                                       "--month next は年も決めるので --year とは一緒に使えません");
  if (o.wallpaper) {
    // The wallpaper is a PNG in its own folder, of this month unless told otherwise, at the
    // screen's size unless a size is given.
    if (!o.out.isEmpty() || p.formatGiven)
      return QCoreApplication::translate(
          "calcanvas-render",
          "--wallpaper は自分のフォルダに png で書くので --out や --format とは一緒に使えません");
    o.format = PictureFormat::Png;
    // A wallpaper without --size takes the screen's size; resolveOutputSize later supplies the
    // actual pixels.
    if (o.size == SizeKind::Canvas && !p.sizeGiven) o.size = SizeKind::Screen;
    if (!p.monthGiven) {
      o.firstMonth = o.lastMonth = p.today.month();
      // The year is filled only when --year did not give one. With --month next, the month is
      // given, so this branch is skipped and that month's year stays.
      if (!o.year) o.year = p.today.year();
    }
  }
  // Without --out the pictures go to the numbered save, which writes BMP only; choosing bmp
  // explicitly is still allowed there.
  if (p.formatGiven && o.format != PictureFormat::Bmp && o.out.isEmpty())
    return QCoreApplication::translate(
               "calcanvas-render",
               "%1 は --out と一緒に使ってください（番号付きの保存は BMP だけです）")
        .arg(formatName(o.format));
  if (o.bleedMm && o.format != PictureFormat::Pdf)
    return QCoreApplication::translate("calcanvas-render",
                                       "--bleed は --format pdf と一緒に使ってください");
  if (!o.photos.isEmpty() && o.plan)
    return QCoreApplication::translate(
        "calcanvas-render",
        "--plan と --photos はどちらか一つです（月ごとの写真が二つになります）");
  // The numbered save's large pictures are drawn over the recorded background.
  if (!o.photos.isEmpty() && o.out.isEmpty() && !o.wallpaper)
    return QCoreApplication::translate("calcanvas-render",
                                       "--photos は --out か --wallpaper と一緒に使ってください");
  // Exactly one of --cover or --year-page may be given, and only together with --out. With no
  // --month or --months, coverAlone makes the cover the whole output.
  if (!o.cover.isEmpty() || o.yearPage) {
    if (!o.cover.isEmpty() && o.yearPage)
      return QCoreApplication::translate("calcanvas-render",
                                         "--cover と --year-page はどちらか一つです");
    if (o.wallpaper || o.out.isEmpty())
      return QCoreApplication::translate(
          "calcanvas-render", "表紙（--cover, --year-page）は --out と一緒に使ってください");
    o.coverAlone = !p.monthGiven;
  }
  // paperPixels is invalid for any kind that is not a paper, so --orientation is refused with a
  // pixel size or with no --size at all.
  if (p.orientationGiven && !paperPixels(o.size, o.dpi).isValid())
    return QCoreApplication::translate(
        "calcanvas-render",
        "--orientation は --size a4, a3, letter と一緒に使ってください"
        "（幅x高さはそのまま縦長にできます）");
  // Paper pixels depend on dpi and orientation. A4 landscape at 300 dpi gives 3508x2480, while A3
  // at 1200 dpi gives 19843x14031, which exceeds kLargestSide and is refused, showing that size
  // and the dpi.
  if (const QSize paper = paperPixels(o.size, o.dpi, o.portrait); paper.isValid()) {
    if (paper.width() > kLargestSide || paper.height() > kLargestSide)
      return badSide(
          QStringLiteral("%1x%2 (%3 dpi)").arg(paper.width()).arg(paper.height()).arg(o.dpi));
    // Only pixels is filled in; size keeps the paper kind, so later code can still tell a paper
    // from a plain pixel size.
    o.pixels = paper;
  }
  return {};
}

}  // namespace

QList<QCommandLineOption> renderOptionList() {
  return optionsOf(optionRows());
}

// The steps follow the order promised in the header. The fail lambda marks the result BadArguments
// and returns it, along with any values already applied.
ParsedCommand parseRenderArguments(const QStringList& args, const QDate& today) {
  Parse p;
  p.today = today;
  const auto fail = [&](const QString& message) {
    p.parsed.command = Command::BadArguments;
    p.parsed.error = message;
    return p.parsed;
  };
  const std::vector<OptionRow> rows = optionRows();
  const QList<QCommandLineOption> options = optionsOf(rows);
  const CommandWords read = readCommandWords(options, args);
  if (!read.error.isEmpty()) return fail(read.error);
  // Help and version are answered before any value is applied, so "--help --year 99999" still
  // shows help rather than a year error.
  if (const HelpOrVersion asked = firstHelpOrVersion(read, options); asked != HelpOrVersion::None) {
    p.parsed.command = asked == HelpOrVersion::Help ? Command::Help : Command::Version;
    return p.parsed;
  }
  // Values are applied in command-line order, so a repeated option ends with its last value; the
  // first error stops parsing.
  for (const GivenOption& given : read.given)
    if (QString error = rows[given.option].apply(p, given.value); !error.isEmpty())
      return fail(error);
  // Leftover words that are not options are reported only after every value has been checked, and
  // only the first one is named.
  if (!read.words.isEmpty())
    return fail(QCoreApplication::translate("calcanvas-render", "余分な引数です: %1")
                    .arg(read.words.front()));
  if (QString error = checkTogether(p); !error.isEmpty()) return fail(error);
  return p.parsed;
}

QSize paperPixels(SizeKind paper, int dpi, bool portrait) {
  double longMm = 0, shortMm = 0;
  switch (paper) {
    case SizeKind::A4:
      longMm = 297, shortMm = 210;
      break;
    case SizeKind::A3:
      longMm = 420, shortMm = 297;
      break;
    case SizeKind::Letter:
      longMm = 279.4, shortMm = 215.9;
      break;
    default:
      return {};
  }
  // lround gives the nearest pixel, halves away from zero: A4's 210 mm at 300 dpi is 2480.3 pixels
  // and becomes 2480.
  const auto px = [&](double mm) { return static_cast<int>(std::lround(mm / 25.4 * dpi)); };
  return portrait ? QSize(px(shortMm), px(longMm)) : QSize(px(longMm), px(shortMm));
}

// Canvas is a fixed 1024x768, and Pixels and the papers use pixels already range-checked while
// parsing. Only screen and picture sizes come from outside, so only they are checked here. A
// 20000x10000 background, for example, yields an error line beginning with the translated word for
// the background picture.
ResolvedSize resolveOutputSize(const RenderOptions& options, QSize screen, QSize picture) {
  QSize size;
  QString what;
  switch (options.size) {
    case SizeKind::Canvas:
      return {QSize(1024, 768), {}};
    case SizeKind::Screen:
      size = screen;
      what = QCoreApplication::translate("calcanvas-render", "画面");
      break;
    case SizeKind::Picture:
      size = picture;
      what = QCoreApplication::translate("calcanvas-render", "背景画");
      break;
    default:
      return {options.pixels, {}};
  }
  if (size.width() < kSmallestSide || size.width() > kLargestSide ||
      size.height() < kSmallestSide || size.height() > kLargestSide)
    return {
        {},
        what + QCoreApplication::translate(
                   "calcanvas-render", "の大きさ %1x%2 は使えません（幅と高さは %3〜%4 ピクセル）")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(kSmallestSide)
                   .arg(kLargestSide)};
  return {size, {}};
}

QString renderUsage() {
  const std::vector<OptionRow> rows = optionRows();
  QStringList form, answers;
  for (const OptionRow& row : rows)
    (row.apply ? form : answers) << synopsisWord(row.option, !row.apply);
  const QList<QCommandLineOption> options = optionsOf(rows);
  // The help is the usage lines, a description, the option table built from the same rows, and the
  // list of exit codes 0 to 8 in ExitCode's numbering.
  return usageLines(QStringLiteral("calcanvas-render"),
                    {form.join(QLatin1Char(' ')), answers.join(QStringLiteral(" | "))}) +
         QCoreApplication::translate(
             "calcanvas-render",
             "\n"
             "作業フォルダ（TMP, DATA, BMP のあるフォルダ）のカレンダー設定で、月ごとの画像を\n"
             "ウィンドウの保存と同じバイト列で作ります。画面は要りません。\n"
             "\n") +
         optionTable(options) +
         QCoreApplication::translate(
             "calcanvas-render",
             "\n"
             "終了コード: 0 成功, 1 書き込めない, 2 引数の誤り, 3 フォルダがない,\n"
             "            4 背景画、写真、表紙の画像が読めない, 5 設定やデータが描けない,\n"
             "            6 壁紙を設定する手段がない, 7 セッションバスがない,\n"
             "            8 デスクトップが壁紙の設定を断った（6〜8 でも画像は残る）\n");
}

QString renderVersion() {
  return versionLine(QStringLiteral("calcanvas-render"));
}

}  // namespace cc
