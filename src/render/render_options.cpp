#include "render/render_options.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

#include "platform/command_options.h"

#ifndef CALCANVAS_VERSION
#define CALCANVAS_VERSION "0.1"
#endif

namespace cc {
namespace {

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

std::optional<int> monthNumber(const QString& text) {
  const std::optional<int> m = wholeNumber(text);
  if (!m || *m < 1 || *m > 12) return std::nullopt;
  return m;
}

// What the arguments have said so far: the result, and what the checks after the last
// argument need to know.
struct Parse {
  ParsedCommand parsed;
  QDate today;
  bool nextMonth = false;
  bool yearGiven = false;
  bool formatGiven = false;
  bool monthGiven = false;
  bool sizeGiven = false;
};

QString applyYear(Parse& p, const QString& v) {
  const std::optional<int> y = wholeNumber(v);
  if (!y || *y < kFirstYear || *y > kLastYear) return badYear(v);
  p.parsed.options.year = y;
  p.yearGiven = true;
  return {};
}

QString applyMonth(Parse& p, const QString& v) {
  RenderOptions& o = p.parsed.options;
  p.monthGiven = true;
  p.nextMonth = v == QLatin1String("next");
  if (p.nextMonth) {
    const QDate next = p.today.addMonths(1);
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

QString applyMonths(Parse& p, const QString& v) {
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

QString applySaturday(Parse& p, const QString& v) {
  if (v.toLower() == QLatin1String("none")) {
    p.parsed.options.saturdayColour = -1;
    return {};
  }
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

QString badSide(const QString& text) {
  return QCoreApplication::translate("calcanvas-render",
                                     "大きさの幅と高さは %1〜%2 ピクセルです: %3")
      .arg(kSmallestSide)
      .arg(kLargestSide)
      .arg(text);
}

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

QString applyBleed(Parse& p, const QString& v) {
  const std::optional<int> mm = wholeNumber(v);
  if (!mm || *mm > kMostBleedMm)
    return QCoreApplication::translate("calcanvas-render", "裁ち落としは 0〜%1 mm です: %2")
        .arg(kMostBleedMm)
        .arg(v);
  p.parsed.options.bleedMm = mm;
  return {};
}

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

// Every option of the command, once. An option that sets the command (help, version) ends
// the reading there.
const CommandOption<Parse> kOptions[] = {
    {"--dir", nullptr, true,
     [](Parse& p, const QString& v) {
       p.parsed.options.dir = v;
       return QString();
     }},
    {"--year", nullptr, true, applyYear},
    {"--month", nullptr, true, applyMonth},
    {"--months", nullptr, true, applyMonths},
    {"--format", nullptr, true, applyFormat},
    {"--size", nullptr, true, applySize},
    {"--dpi", nullptr, true, applyDpi},
    {"--bleed", nullptr, true, applyBleed},
    {"--out", nullptr, true,
     [](Parse& p, const QString& v) {
       p.parsed.options.out = v;
       return QString();
     }},
    {"--week-start", nullptr, true, applyWeekStart},
    {"--saturday", nullptr, true, applySaturday},
    {"--era", nullptr, false,
     [](Parse& p, const QString&) {
       p.parsed.options.yearStyle = 1;
       return QString();
     }},
    {"--western", nullptr, false,
     [](Parse& p, const QString&) {
       p.parsed.options.yearStyle = 0;
       return QString();
     }},
    {"--wallpaper", nullptr, false,
     [](Parse& p, const QString&) {
       p.parsed.options.wallpaper = true;
       return QString();
     }},
    {"--quiet", "-q", false,
     [](Parse& p, const QString&) {
       p.parsed.options.quiet = true;
       return QString();
     }},
    {"--help", "-h", false,
     [](Parse& p, const QString&) {
       p.parsed.command = Command::Help;
       return QString();
     }},
    {"--version", nullptr, false,
     [](Parse& p, const QString&) {
       p.parsed.command = Command::Version;
       return QString();
     }},
};

// Every argument is an option: a word is told as an extra argument ("-" as an unknown option).
QString applyWord(Parse&, const QString& word) {
  if (word.startsWith(QLatin1Char('-')))
    return QCoreApplication::translate("calcanvas-render", "不明なオプションです: %1").arg(word);
  return QCoreApplication::translate("calcanvas-render", "余分な引数です: %1").arg(word);
}

}  // namespace

ParsedCommand parseRenderArguments(const QStringList& args, const QDate& today) {
  Parse p;
  p.today = today;
  const auto fail = [&](const QString& message) {
    p.parsed.command = Command::BadArguments;
    p.parsed.error = message;
    return p.parsed;
  };

  if (const QString error = readCommandOptions<Parse>(
          args, kOptions, p, applyWord,
          [](const Parse& read) { return read.parsed.command != Command::Render; });
      !error.isEmpty())
    return fail(error);
  if (p.parsed.command != Command::Render) return p.parsed;

  if (p.nextMonth && p.yearGiven)
    return fail(QCoreApplication::translate(
        "calcanvas-render", "--month next は年も決めるので --year とは一緒に使えません"));
  RenderOptions& o = p.parsed.options;
  if (o.wallpaper) {
    // The wallpaper is a PNG in its own folder, of this month unless told otherwise, at the
    // screen's size unless a size is given.
    if (!o.out.isEmpty() || p.formatGiven)
      return fail(QCoreApplication::translate(
          "calcanvas-render",
          "--wallpaper は自分のフォルダに png で書くので --out や --format とは一緒に使えません"));
    o.format = PictureFormat::Png;
    if (o.size == SizeKind::Canvas && !p.sizeGiven) o.size = SizeKind::Screen;
    if (!p.monthGiven) {
      o.firstMonth = o.lastMonth = p.today.month();
      if (!o.year) o.year = p.today.year();
    }
  }
  if (p.formatGiven && o.format != PictureFormat::Bmp && o.out.isEmpty())
    return fail(QCoreApplication::translate(
                    "calcanvas-render",
                    "%1 は --out と一緒に使ってください（番号付きの保存は BMP だけです）")
                    .arg(formatName(o.format)));
  if (o.bleedMm && o.format != PictureFormat::Pdf)
    return fail(QCoreApplication::translate("calcanvas-render",
                                            "--bleed は --format pdf と一緒に使ってください"));
  if (const QSize paper = paperPixels(o.size, o.dpi); paper.isValid()) {
    if (paper.width() > kLargestSide || paper.height() > kLargestSide)
      return fail(badSide(
          QStringLiteral("%1x%2 (%3 dpi)").arg(paper.width()).arg(paper.height()).arg(o.dpi)));
    o.pixels = paper;
  }
  return p.parsed;
}

QSize paperPixels(SizeKind paper, int dpi) {
  // Landscape: the long side across.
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
  const auto px = [&](double mm) { return static_cast<int>(std::lround(mm / 25.4 * dpi)); };
  return QSize(px(longMm), px(shortMm));
}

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
  return QCoreApplication::translate(
             "calcanvas-render",
             "使い方: calcanvas-render [--dir DIR] [--year Y] [--months A-B | --month M | --month "
             "next]\n"
             "                         [--format FORMAT] [--out FOLDER] [--size SIZE] [--dpi N]\n"
             "                         [--bleed MM] [--wallpaper] [--quiet]\n"
             "\n"
             "作業フォルダ（TMP, DATA, BMP のあるフォルダ）のカレンダー設定で、月ごとの画像を\n"
             "ウィンドウの保存と同じバイト列で作ります。画面は要りません。\n"
             "\n"
             "  --dir DIR          作業フォルダ（既定: 今のフォルダ）\n"
             "  --year Y           年 %1〜%2（既定: 設定の年）\n"
             "  --months A-B       A 月から B 月まで（例: 1-12）\n"
             "  --month M          M 月だけ（既定: 設定の月）\n"
             "  --month next       今日の翌月（年も翌月の年）\n"
             "  --format bmp|png|jpg|pdf\n"
             "                     画像の形式（既定: bmp; ほかは --out と一緒に）\n"
             "                     pdf は全部の月を 1 ファイル（1 月 1 ページ）に\n"
             "  --out FOLDER       FOLDER/YYYY-MM.bmp（.png, .jpg）か\n"
             "                     FOLDER/最初の月_最後の月.pdf に書く（なければ作る）\n"
             "                     指定しないと BMP\\Z?????.BMP に番号付きで保存\n"
             "                     （新しい作業フォルダでは Z00002.BMP から）\n"
             "  --size SIZE        出力の大きさ（既定: 1024x768）: 幅x高さ（%3〜%4）,\n"
             "                     screen（画面の大きさ; 画面がなければ 1920x1080）,\n"
             "                     picture（背景画の大きさ）, a4, a3, letter（横長の用紙）\n"
             "  --dpi N            用紙と PDF の解像度 %5〜%6（既定: %7）\n"
             "  --bleed MM         PDF の裁ち落とし 0〜%8 mm とトンボ\n"
             "  --week-start sunday|monday  週の始まり（既定: TMP\\CALE_EX_VAL.TXT の設定）\n"
             "  --saturday COLOUR|none     土曜の数字と曜日の色（色値、例: 16711680 は青）\n"
             "  --era, --western   年を和暦（令和9年）か西暦で書く\n"
             "  --wallpaper        $XDG_DATA_HOME/calcanvas/wallpaper/ に\n"
             "                     YYYY-MM_幅x高さ_番号.png を書き（既定: 今月、画面の大きさ）、\n"
             "                     最後の一枚を今のデスクトップ（XDG_CURRENT_DESKTOP）の壁紙に\n"
             "                     する。このフォルダの自分の画像は新しい３枚だけ残す\n"
             "  --quiet, -q        書いたファイル名を出さない\n"
             "  --help, -h         この説明\n"
             "  --version          版\n"
             "\n"
             "終了コード: 0 成功, 1 書き込めない, 2 引数の誤り, 3 フォルダがない,\n"
             "            4 背景画が読めない, 5 設定やデータが描けない,\n"
             "            6 壁紙を設定する手段がない, 7 セッションバスがない,\n"
             "            8 デスクトップが壁紙の設定を断った（6〜8 でも画像は残る）\n")
      .arg(kFirstYear)
      .arg(kLastYear)
      .arg(kSmallestSide)
      .arg(kLargestSide)
      .arg(kFewestDpi)
      .arg(kMostDpi)
      .arg(kDefaultDpi)
      .arg(kMostBleedMm);
}

QString renderVersion() {
  return QStringLiteral("calcanvas-render " CALCANVAS_VERSION);
}

}  // namespace cc
