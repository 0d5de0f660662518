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

}  // namespace

ParsedCommand parseRenderArguments(const QStringList& args, const QDate& today) {
  ParsedCommand parsed;
  RenderOptions& o = parsed.options;
  const auto fail = [&](const QString& message) {
    parsed.command = Command::BadArguments;
    parsed.error = message;
    return parsed;
  };
  bool nextMonth = false;
  bool yearGiven = false;
  bool formatGiven = false;

  for (qsizetype i = 0; i < args.size(); ++i) {
    QString name = args[i];
    std::optional<QString> value;
    if (name.startsWith(QLatin1String("--"))) {
      const qsizetype eq = name.indexOf(QLatin1Char('='));
      if (eq > 0) {
        value = name.mid(eq + 1);
        name.truncate(eq);
      }
    }
    // The value of an option that takes one: after '=' or the next argument.
    const auto takeValue = [&]() -> std::optional<QString> {
      if (value) return value;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    const bool flag = name == QLatin1String("--help") || name == QLatin1String("-h") ||
                      name == QLatin1String("--version") || name == QLatin1String("--quiet") ||
                      name == QLatin1String("-q");
    if (flag && value) return fail(QStringLiteral("%1 は値を取りません: %2").arg(name, args[i]));

    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
      parsed.command = Command::Help;
      return parsed;
    }
    if (name == QLatin1String("--version")) {
      parsed.command = Command::Version;
      return parsed;
    }
    if (name == QLatin1String("--quiet") || name == QLatin1String("-q")) {
      o.quiet = true;
      continue;
    }
    const bool known = name == QLatin1String("--dir") || name == QLatin1String("--year") ||
                       name == QLatin1String("--month") || name == QLatin1String("--months") ||
                       name == QLatin1String("--format") || name == QLatin1String("--out");
    if (!known) {
      if (name.startsWith(QLatin1Char('-')))
        return fail(QStringLiteral("不明なオプションです: %1").arg(name));
      return fail(QStringLiteral("余分な引数です: %1").arg(name));
    }
    const std::optional<QString> v = takeValue();
    if (!v || v->isEmpty()) return fail(QStringLiteral("%1 には値が要ります").arg(name));

    if (name == QLatin1String("--dir")) {
      o.dir = *v;
    } else if (name == QLatin1String("--out")) {
      o.out = *v;
    } else if (name == QLatin1String("--year")) {
      const std::optional<int> y = wholeNumber(*v);
      if (!y || *y < kFirstYear || *y > kLastYear) return fail(badYear(*v));
      o.year = y;
      yearGiven = true;
    } else if (name == QLatin1String("--month")) {
      nextMonth = *v == QLatin1String("next");
      if (nextMonth) {
        const QDate next = today.addMonths(1);
        if (next.year() < kFirstYear || next.year() > kLastYear)
          return fail(badYear(QString::number(next.year())));
        o.firstMonth = o.lastMonth = next.month();
        o.year = next.year();
      } else {
        const std::optional<int> m = monthNumber(*v);
        if (!m) return fail(badMonth(*v));
        o.firstMonth = o.lastMonth = m;
      }
    } else if (name == QLatin1String("--months")) {
      nextMonth = false;
      const QStringList ends = v->split(QLatin1Char('-'));
      if (ends.size() != 2)
        return fail(
            QStringLiteral("--months は 最初の月-最後の月 の形で指定してください: %1").arg(*v));
      const std::optional<int> a = monthNumber(ends[0]);
      if (!a) return fail(badMonth(ends[0]));
      const std::optional<int> b = monthNumber(ends[1]);
      if (!b) return fail(badMonth(ends[1]));
      if (*a > *b)
        return fail(QStringLiteral("--months の最初の月が最後の月より後です: %1").arg(*v));
      o.firstMonth = a;
      o.lastMonth = b;
    } else if (name == QLatin1String("--format")) {
      const QString f = v->toLower();
      if (f == QLatin1String("bmp")) {
        o.format = PictureFormat::Bmp;
      } else if (f == QLatin1String("png")) {
        o.format = PictureFormat::Png;
      } else {
        return fail(QStringLiteral("形式は bmp か png です: %1").arg(*v));
      }
      formatGiven = true;
    }
  }

  if (nextMonth && yearGiven)
    return fail(QStringLiteral("--month next は年も決めるので --year とは一緒に使えません"));
  if (formatGiven && o.format == PictureFormat::Png && o.out.isEmpty())
    return fail(
        QStringLiteral("png は --out と一緒に使ってください（番号付きの保存は BMP だけです）"));
  return parsed;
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
