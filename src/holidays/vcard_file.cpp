#include "holidays/vcard_file.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QStringDecoder>
#include <optional>

#include "holidays/holiday_csv.h"

namespace cc {
namespace {

// One property line: "group.NAME;PARAM=x;PARAM=y:value".
struct Property {
  QString name;  // upper case, without the group
  QStringList params;
  QString value;
};

// The colon that ends the name and parameters: the first one outside double quotes.
qsizetype valueColon(const QString& line) {
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == QLatin1Char('"')) quoted = !quoted;
    if (line[i] == QLatin1Char(':') && !quoted) return i;
  }
  return -1;
}

std::optional<Property> propertyOf(const QString& line) {
  const qsizetype colon = valueColon(line);
  if (colon < 0) return std::nullopt;
  Property p;
  p.params = line.left(colon).split(QLatin1Char(';'));
  p.name = p.params.takeFirst().trimmed().toUpper();
  p.name = p.name.mid(p.name.lastIndexOf(QLatin1Char('.')) + 1);
  p.value = line.mid(colon + 1);
  return p;
}

// The value of the parameter NAME=value (upper case), or "".
QString paramValue(const Property& p, QLatin1StringView name) {
  for (const QString& param : p.params) {
    const QString key = param.section(QLatin1Char('='), 0, 0).trimmed();
    if (key.compare(name, Qt::CaseInsensitive) == 0)
      return param.section(QLatin1Char('='), 1).trimmed().remove(QLatin1Char('"')).toUpper();
  }
  return {};
}

bool isQuotedPrintable(const Property& p) {
  if (paramValue(p, QLatin1StringView("ENCODING")) == QLatin1String("QUOTED-PRINTABLE"))
    return true;
  // vCard 2.1 also names the encoding alone: ";QUOTED-PRINTABLE".
  for (const QString& param : p.params)
    if (param.trimmed().compare(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// A text value: quoted-printable decoded in its CHARSET (UTF-8 unless Shift_JIS is named),
// then the escapes \n \, \; \\ taken as what they stand for.
QString textOf(const Property& p) {
  QString value = p.value;
  if (isQuotedPrintable(p)) {
    const QByteArray coded = value.toLatin1();
    QByteArray bytes;
    for (qsizetype i = 0; i < coded.size(); ++i) {
      bool ok = false;
      const int byte =
          i + 2 < coded.size() && coded[i] == '=' ? coded.mid(i + 1, 2).toInt(&ok, 16) : 0;
      if (ok) {
        bytes += static_cast<char>(byte);
        i += 2;
      } else {
        bytes += coded[i];
      }
    }
    const QString charset = paramValue(p, QLatin1StringView("CHARSET"));
    QStringDecoder decoder(charset.contains(QLatin1String("JIS")) ? "Shift_JIS" : "UTF-8");
    value = decoder.isValid() ? decoder.decode(bytes) : QString::fromUtf8(bytes);
  }
  QString text;
  text.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
      text += value[i];
      continue;
    }
    const QChar next = value[++i];
    text += next == QLatin1Char('n') || next == QLatin1Char('N') ? QChar(QLatin1Char('\n')) : next;
  }
  return text;
}

// "Family;Given;Middle;Prefix;Suffix" as a name: the parts that are there, family first.
QString nameOfParts(const Property& p) {
  QStringList parts;
  for (const QString& part : p.value.split(QLatin1Char(';'))) {
    Property one = p;
    one.value = part;
    if (const QString text = textOf(one).trimmed(); !text.isEmpty()) parts << text;
  }
  return parts.join(QLatin1Char(' '));
}

struct Birthday {
  int year = 0;  // 0: none given
  int month = 0;
  int day = 0;
};

const QRegularExpression kFullDate(
    QStringLiteral("^(\\d{4})(?:-(\\d{1,2})-(\\d{1,2})|/(\\d{1,2})/(\\d{1,2})|(\\d{2})(\\d{2}))$"));
const QRegularExpression kNoYear(QStringLiteral("^--(\\d{2})-?(\\d{2})$"));

std::optional<Birthday> birthdayOf(const Property& p) {
  if (paramValue(p, QLatin1StringView("VALUE")) == QLatin1String("TEXT")) return std::nullopt;
  QString value = p.value.trimmed();
  if (const qsizetype t = value.indexOf(QLatin1Char('T'), 0, Qt::CaseInsensitive); t >= 0)
    value.truncate(t);
  Birthday b;
  if (const QRegularExpressionMatch m = kFullDate.match(value); m.hasMatch()) {
    b.year = m.captured(1).toInt();
    const int at = !m.captured(2).isEmpty() ? 2 : !m.captured(4).isEmpty() ? 4 : 6;
    b.month = m.captured(at).toInt();
    b.day = m.captured(at + 1).toInt();
  } else if (const QRegularExpressionMatch n = kNoYear.match(value); n.hasMatch()) {
    b.month = n.captured(1).toInt();
    b.day = n.captured(2).toInt();
  } else {
    return std::nullopt;
  }
  // A year the card says is left out, and years before the calendar's, count as none.
  if (const QString omit = paramValue(p, QLatin1StringView("X-APPLE-OMIT-YEAR"));
      !omit.isEmpty() && omit.toInt() == b.year)
    b.year = 0;
  if (b.year < kFirstStartYear) b.year = 0;
  // Without a year, any day of a leap year is a birthday.
  if (!QDate(b.year > 0 ? b.year : 2000, b.month, b.day).isValid()) return std::nullopt;
  return b;
}

// The lines of the text with folded lines joined: a line that starts with a blank or a tab
// continues the one before, and so does the line after a quoted-printable value that ends
// in '='.
QStringList unfoldedLines(const QString& text) {
  QStringList lines;
  bool quotedPrintable = false;  // the line being joined holds such a value
  bool softBreak = false;
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    if (!lines.isEmpty() &&
        (softBreak || line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t')))) {
      lines.back() += softBreak ? line : line.mid(1);
    } else {
      lines << line;
      quotedPrintable = line.left(valueColon(line))
                            .contains(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive);
    }
    softBreak = quotedPrintable && lines.back().endsWith(QLatin1Char('='));
    if (softBreak) lines.back().chop(1);
  }
  return lines;
}

}  // namespace

bool looksLikeVCard(const QByteArray& bytes) {
  QByteArray start = bytes.left(64);
  if (start.startsWith("\xEF\xBB\xBF")) start.remove(0, 3);
  return start.trimmed().toUpper().startsWith("BEGIN:VCARD");
}

CalendarEvents readVCardBirthdays(const QByteArray& bytes) {
  CalendarEvents read;
  read.kind = CalendarKind::VCard;
  std::optional<QString> text = decodeUtf8OrShiftJis(bytes);
  if (!text) {
    read.error = CalendarError::NotCalendar;
    read.message = QCoreApplication::translate(
        "calcanvas-holidays", "vCard として読めません（UTF-8 でも Shift_JIS でもありません）");
    return read;
  }
  if (text->startsWith(QChar(0xFEFF))) text->remove(0, 1);
  // What the card being read has said.
  bool inCard = false;
  QString fn, n;
  std::optional<Property> bday;
  const auto endCard = [&] {
    if (inCard && bday) {
      if (const std::optional<Birthday> b = birthdayOf(*bday)) {
        const QString title = eventTitleText(fn.trimmed().isEmpty() ? n : fn);
        read.events.push_back({EventRepeat::Yearly, b->year, b->month, b->day, title});
      } else {
        ++read.skipped;
      }
    }
    inCard = false;
    fn.clear();
    n.clear();
    bday.reset();
  };
  for (const QString& line : unfoldedLines(*text)) {
    const std::optional<Property> p = propertyOf(line);
    if (!p) continue;
    if (p->name == QLatin1String("BEGIN") &&
        p->value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
      endCard();  // a card without its END is over when the next begins
      inCard = true;
    } else if (p->name == QLatin1String("END") &&
               p->value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
      endCard();
    } else if (!inCard) {
      continue;
    } else if (p->name == QLatin1String("FN") && fn.isEmpty()) {
      fn = textOf(*p);
    } else if (p->name == QLatin1String("N") && n.isEmpty()) {
      n = nameOfParts(*p);
    } else if (p->name == QLatin1String("BDAY") && !bday) {
      bday = p;
    }
  }
  endCard();  // a file cut short: the card read so far
  return read;
}

}  // namespace cc
