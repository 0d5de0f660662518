/*
 * Checks a month's settings and reads the data files its drawing needs into a PreparedMonth.
 * missingMonthData probes the glyph file and the chosen holiday set by their names, and
 * prepareMonth reuses that list so that a file already found absent is never opened again. The
 * first fault that ends the program returns the month as it stands.
 */
#include "calendar/month_data.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "calendar/bevel_box.h"
#include "calendar/block_file.h"
#include "calendar/dates.h"
#include "calendar/events.h"
#include "calendar/holiday_sets.h"

namespace cc {

QString weekdayGlyphFile(std::int16_t s) {
  return QStringLiteral("DATA\\YE%1.EXZ").arg(s);
}

std::vector<MissingData> missingMonthData(const WorkDir& dir, const CalendarSettings& s) {
  const auto absent = [&](const QString& name) {
    const QFileInfo info(dir.host(name));
    // An empty file counts as absent, like a missing, unreadable or non-regular one, so it gets
    // the missing-file message instead of being read.
    return !info.isFile() || !info.isReadable() || info.size() == 0;
  };
  std::vector<MissingData> found;
  if (s.weekdayStyle == 2 && s.sizeStep >= 1 && s.sizeStep <= 4) {
    const QString file = weekdayGlyphFile(s.sizeStep);
    if (absent(file))
      found.push_back({file, QCoreApplication::translate(
                                 "calcanvas",
                                 "英語の曜日名のファイル %1 がありません（または読めませ"
                                 "ん）。曜日名を描かずに続けます。")
                                 .arg(file)});
  }
  // Only the first holiday flag names a set; a value outside 1..4, such as 0 for no set, adds no
  // entry.
  const std::int16_t set = s.holidayFlags[0];
  if (set >= 1 && set <= 4 && absent(holidaySetFile(set)))
    found.push_back({holidaySetFile(set),
                     QCoreApplication::translate("calcanvas",
                                                 "追加休日 %1 のファイル %2 がありません（または"
                                                 "読めません）。追加休日なしで描きます。")
                         .arg(set)
                         .arg(holidaySetFile(set))});
  return found;
}

PreparedMonth prepareMonth(const WorkDir& dir, const CalendarSettings& s,
                           const CalendarLook& look) {
  PreparedMonth month;
  month.extras.look = look;
  // The month is checked before any weekday is worked out.
  if (daysInMonth(s.month) == 0) {
    month.stopBefore = {QStringLiteral("Sub CALE_JUN ")};
    return month;
  }
  month.notice = s.year == 2190 && s.month == 3 && s.weekdayStyle == 2 && s.frameWidth == 16;
  if (s.frameWidth > 0) {
    month.stopBefore = checkFillDirection(s.fillDirection, s.startColour, s.endColour);
    if (!month.stopBefore.ok()) return month;
  }
  month.missing = missingMonthData(dir, s);
  // The names come from the same builders as in missingMonthData, so the comparison matches
  // exactly.
  const auto isMissing = [&](const QString& file) {
    for (const MissingData& m : month.missing)
      if (m.file == file) return true;
    return false;
  };
  if (s.weekdayStyle == 2 && s.sizeStep >= 1 && s.sizeStep <= 4) {
    const QString file = weekdayGlyphFile(s.sizeStep);
    if (!isMissing(file)) {
      Result<QByteArray> glyphs = readGlyphFile(dir, file);
      // A glyph file that exists but cannot be read as blocks stops the month before drawing,
      // whereas an absent one only drops the labels.
      if (!glyphs.ok()) {
        month.stopBefore = glyphs.outcome;
        return month;
      }
      month.extras.weekdayGlyphs = glyphs.value;
    }
  }
  // The set's month line and its dated lines for this year.
  if (!isMissing(holidaySetFile(s.holidayFlags[0])))
    month.extras.holidays = holidayDaysOf(dir, s.holidayFlags[0], s.year, s.month);
  // The events only when they are marked: without them the file is not even opened.
  if (look.marks.events == 1) month.extras.events = eventsOfMonth(dir, s.year, s.month);
  // This is checked last, so a weekday style outside 1..3 still leaves a fully prepared month.
  if (s.weekdayStyle < 1 || s.weekdayStyle > 3)
    month.stopAfter = {QStringLiteral("Sub CALE_DSP_YB")};
  return month;
}

}  // namespace cc
