/*
 * Decodes a holiday CSV and reads its rows, taking UTF-8 when the bytes decode cleanly and
 * Shift_JIS otherwise. The first field of each line that is neither blank nor a comment must be a
 * date. Only one line before the first row may lack a date, as a heading. Every failure goes
 * through fail, which clears the days and any events gathered, so a caller never gets a partial
 * result.
 */
#include "holidays/holiday_csv.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <optional>

namespace cc {
namespace {

// A date field "YYYY/M/D" (or with '-'), blanks and quotes around it allowed.
const QRegularExpression kDateField(
    QStringLiteral("^\\s*\"?\\s*(\\d{1,4})[/-](\\d{1,2})[/-](\\d{1,2})\\s*\"?\\s*$"));

// The name after the date: the rest of the row, without the quotes around it.
QString nameOf(const QString& line) {
  // Taking the section from field 1 to the end keeps commas inside the name: "2024/1/1,元日,祝" gives
  // "元日,祝". Quotes are removed only when both ends have one, and doubled quotes inside become
  // single ones.
  QString name = line.section(QLatin1Char(','), 1).trimmed();
  if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
    name = name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
  return name;
}

}  // namespace

std::optional<QString> decodeUtf8OrShiftJis(const QByteArray& bytes) {
  // The decoders are stateless and hasError is checked after the whole array, so the encoding is
  // decided for the file as a whole; one invalid UTF-8 sequence sends all of it to Shift_JIS.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  QStringDecoder sjis("Shift_JIS", QStringDecoder::Flag::Stateless);
  // Without a Shift_JIS codec in the Qt build, bytes that are not UTF-8 cannot be read at all.
  if (!sjis.isValid()) return std::nullopt;
  text = sjis.decode(bytes);
  if (sjis.hasError()) return std::nullopt;
  return text;
}

CalendarDays readHolidayCsv(const QByteArray& bytes, int fromYear, int toYear,
                            std::vector<EventLine>* events) {
  CalendarDays result;
  result.kind = CalendarKind::Csv;
  const auto fail = [&](CalendarError error, const QString& message) {
    result.error = error;
    result.message = message;
    result.days = DaysByMonth();
    if (events) events->clear();
    return result;
  };
  const std::optional<QString> text = decodeUtf8OrShiftJis(bytes);
  // A NUL character marks the bytes as no CSV, even when they decode.
  if (!text || text->contains(QChar(0)))
    return fail(CalendarError::NotCalendar,
                QCoreApplication::translate(
                    "calcanvas-holidays", "iCalendar でも祝日 CSV（YYYY/M/D,名称）でもありません"));
  // CR LF, CR and LF all end a line, so line ends of any platform split the same way.
  const QStringList lines = text->split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  bool headingSeen = false, rowSeen = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    // A UTF-8 byte order mark decodes to U+FEFF at the start of the first line and would stop its
    // date from matching.
    if (i == 0 && line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
    if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#'))) continue;
    // Only the text before the first comma is tested against kDateField.
    const QString field = line.section(QLatin1Char(','), 0, 0);
    const QRegularExpressionMatch m = kDateField.match(field);
    if (!m.hasMatch()) {
      // One heading line before the rows; anything else means this is no such CSV.
      if (!rowSeen && !headingSeen) {
        headingSeen = true;
        continue;
      }
      // A second line without a date before any row means this is not a holiday CSV. After a row,
      // such a line is a row without a date and is reported with its 1-based line number and first
      // 40 characters.
      if (!rowSeen)
        return fail(
            CalendarError::NotCalendar,
            QCoreApplication::translate("calcanvas-holidays",
                                        "iCalendar でも祝日 CSV（YYYY/M/D,名称）でもありません"));
      return fail(CalendarError::NoDate,
                  QCoreApplication::translate("calcanvas-holidays", "%1 行目に日付がありません: %2")
                      .arg(i + 1)
                      .arg(line.left(40)));
    }
    // The pattern lets through values such as 2024/2/30 or month 13. QDate makes them invalid, and
    // the whole read then fails.
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
      return fail(
          CalendarError::NoDate,
          QCoreApplication::translate("calcanvas-holidays", "%1 行目の日付がありえない日です: %2")
              .arg(i + 1)
              .arg(field.trimmed()));
    // A row outside the years still counts as seen, so a file whose rows all lie outside
    // fromYear..toYear is no error but gives no days.
    rowSeen = true;
    if (date.year() < fromYear || date.year() > toYear) continue;
    if (events)
      events->push_back(
          {EventRepeat::Once, date.year(), date.month(), date.day(), eventTitleText(nameOf(line))});
    else
      result.days.add(date);
  }
  // A file of only blank lines, comments or a heading is not a holiday CSV.
  if (!rowSeen)
    return fail(CalendarError::NotCalendar,
                QCoreApplication::translate(
                    "calcanvas-holidays", "iCalendar でも祝日 CSV（YYYY/M/D,名称）でもありません"));
  return result;
}

}  // namespace cc
