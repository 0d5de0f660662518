#include "render/render_options.h"

#ifndef CALCANVAS_VERSION
#define CALCANVAS_VERSION "0.1"
#endif

namespace cc {
namespace {

// A whole decimal number and nothing else.
std::optional<int> wholeNumber(const QString& text) {
  if (text.isEmpty() || text.size() > 6) return std::nullopt;
  for (QChar ch : text)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return std::nullopt;
  return text.toInt();
}

QString badYear(const QString& text) {
  return QStringLiteral("年は %1〜%2 で指定してください: %3")
      .arg(kFirstYear)
      .arg(kLastYear)
      .arg(text);
}

QString badMonth(const QString& text) {
  return QStringLiteral("月は 1〜12 で指定してください: %1").arg(text);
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
  const QStringList ends = v.split(QLatin1Char('-'));
  if (ends.size() != 2)
    return QStringLiteral("--months は 最初の月-最後の月 の形で指定してください: %1").arg(v);
  const std::optional<int> a = monthNumber(ends[0]);
  if (!a) return badMonth(ends[0]);
  const std::optional<int> b = monthNumber(ends[1]);
  if (!b) return badMonth(ends[1]);
  if (*a > *b) return QStringLiteral("--months の最初の月が最後の月より後です: %1").arg(v);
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
  } else {
    return QStringLiteral("形式は bmp か png です: %1").arg(v);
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
    return QStringLiteral("週の始まりは sunday か monday です: %1").arg(v);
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
    return QStringLiteral("土曜の色は 0〜16777215 の色値か none です: %1").arg(v);
  p.parsed.options.saturdayColour = colour;
  return {};
}

struct Option {
  const char* name;
  const char* alias;  // the short form, or nullptr
  bool takesValue;
  // Applies the option's value (empty for a flag); returns the error line, or nothing.
  QString (*apply)(Parse&, const QString& value);
};

// Every option of the command, once. An option that sets the command (help, version) ends
// the reading there.
const Option kOptions[] = {
    {"--dir", nullptr, true,
     [](Parse& p, const QString& v) {
       p.parsed.options.dir = v;
       return QString();
     }},
    {"--year", nullptr, true, applyYear},
    {"--month", nullptr, true, applyMonth},
    {"--months", nullptr, true, applyMonths},
    {"--format", nullptr, true, applyFormat},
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

const Option* findOption(const QString& name) {
  for (const Option& option : kOptions)
    if (name == QLatin1String(option.name) || (option.alias && name == QLatin1String(option.alias)))
      return &option;
  return nullptr;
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

  for (qsizetype i = 0; i < args.size(); ++i) {
    // "--opt=value" carries its value; short forms never do.
    QString name = args[i];
    std::optional<QString> value;
    const qsizetype eq = name.startsWith(QLatin1String("--")) ? name.indexOf(QLatin1Char('=')) : -1;
    if (eq > 0) {
      value = name.mid(eq + 1);
      name.truncate(eq);
    }
    const Option* option = findOption(name);
    if (!option) {
      if (name.startsWith(QLatin1Char('-')))
        return fail(QStringLiteral("不明なオプションです: %1").arg(name));
      return fail(QStringLiteral("余分な引数です: %1").arg(name));
    }
    if (!option->takesValue && value)
      return fail(QStringLiteral("%1 は値を取りません: %2").arg(name, args[i]));
    if (option->takesValue && !value && i + 1 < args.size()) value = args[++i];
    if (option->takesValue && (!value || value->isEmpty()))
      return fail(QStringLiteral("%1 には値が要ります").arg(name));

    const QString error = option->apply(p, value.value_or(QString()));
    if (!error.isEmpty()) return fail(error);
    if (p.parsed.command != Command::Render) return p.parsed;
  }

  if (p.nextMonth && p.yearGiven)
    return fail(QStringLiteral("--month next は年も決めるので --year とは一緒に使えません"));
  if (p.formatGiven && p.parsed.options.format == PictureFormat::Png &&
      p.parsed.options.out.isEmpty())
    return fail(
        QStringLiteral("png は --out と一緒に使ってください（番号付きの保存は BMP だけです）"));
  return p.parsed;
}

QString renderUsage() {
  return QStringLiteral(
             "使い方: calcanvas-render [--dir DIR] [--year Y] [--months A-B | --month M | --month "
             "next]\n"
             "                         [--format bmp|png] [--out FOLDER] [--quiet]\n"
             "\n"
             "作業フォルダ（TMP, DATA, BMP のあるフォルダ）のカレンダー設定で、月ごとの画像を\n"
             "ウィンドウの保存と同じバイト列で作ります。画面は要りません。\n"
             "\n"
             "  --dir DIR          作業フォルダ（既定: 今のフォルダ）\n"
             "  --year Y           年 %1〜%2（既定: 設定の年）\n"
             "  --months A-B       A 月から B 月まで（例: 1-12）\n"
             "  --month M          M 月だけ（既定: 設定の月）\n"
             "  --month next       今日の翌月（年も翌月の年）\n"
             "  --format bmp|png   画像の形式（既定: bmp; png は --out と一緒に）\n"
             "  --out FOLDER       FOLDER/YYYY-MM.bmp か .png に書く（なければ作る）\n"
             "                     指定しないと BMP\\Z00001.BMP からの番号付きで保存\n"
             "  --week-start sunday|monday  週の始まり（既定: TMP\\CALE_EX_VAL.TXT の設定）\n"
             "  --saturday COLOUR|none     土曜の数字と曜日の色（色値、例: 16711680 は青）\n"
             "  --era, --western   年を和暦（令和9年）か西暦で書く\n"
             "  --quiet, -q        書いたファイル名を出さない\n"
             "  --help, -h         この説明\n"
             "  --version          版\n"
             "\n"
             "終了コード: 0 成功, 1 書き込めない, 2 引数の誤り, 3 フォルダがない,\n"
             "            4 背景画が読めない, 5 設定やデータが描けない\n")
      .arg(kFirstYear)
      .arg(kLastYear);
}

QString renderVersion() {
  return QStringLiteral("calcanvas-render " CALCANVAS_VERSION);
}

}  // namespace cc
