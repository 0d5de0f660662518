#include "platform/contrast.h"

#include <gtest/gtest.h>

#include "calendar/calendar_contrast.h"
#include "draw/contrast_marks.h"
#include "shell/start_up.h"
#include "support/placement_scene.h"
#include "tools/preview.h"

namespace cc {
namespace {

TEST(Contrast, RatiosOfKnownPairs) {
  struct Case {
    ColourValue a, b;
    double ratio;
  } cases[] = {
      {0, colourFromParts(255, 255, 255), 21.0},
      {colourFromParts(119, 119, 119), colourFromParts(255, 255, 255), 4.48},
      {colourFromParts(255, 0, 0), colourFromParts(255, 255, 255), 4.0},
      {colourFromParts(0, 0, 255), 0, 2.44},
      {colourFromParts(10, 200, 30), colourFromParts(10, 200, 30), 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << c.a << " " << c.b;
    EXPECT_DOUBLE_EQ(contrastRatio(c.a, c.b), contrastRatio(c.b, c.a));
  }
}

// The record's own colours (red at the top to navy at the bottom): the red holidays are hard
// to read on the red top, blue Saturdays on the navy bottom; white days and the labels read.
TEST(CalendarContrast, FindsRedOnRedAndBlueOnNavyWhereTheyStand) {
  CalendarSettings s;
  s.year = 2024;
  s.month = 6;  // Sundays 2 .. 30, Saturdays 1 .. 29
  s.holidayFlags = {0, 1, 0, 0, 0, 0, 0, 0};
  MonthExtras extras;
  extras.look.saturdayColour = colourFromParts(0, 0, 255);
  extras.holidays.set(12);  // a Wednesday of the holiday set
  const auto texts = calendarTextContrasts(s, extras, 100, 100);
  const auto lowest = [&](TextKind kind) {
    double ratio = 21;
    for (const TextContrast& t : texts)
      if (t.kind == kind) ratio = std::min(ratio, t.ratio);
    return ratio;
  };
  EXPECT_LT(lowest(TextKind::Holidays), kLeastContrast);
  EXPECT_LT(lowest(TextKind::Saturdays), kLeastContrast);
  EXPECT_GE(lowest(TextKind::Days), kLeastContrast);
  // Each text where its cell is: the first Sunday high up (worse), the last low (better).
  const TextContrast* first = nullptr;
  const TextContrast* last = nullptr;
  int holidayDays = 0;
  for (const TextContrast& t : texts)
    if (t.kind == TextKind::Holidays && t.where.top() > 100 + 2 * 36) {
      if (!first) first = &t;
      last = &t;
      ++holidayDays;
    }
  ASSERT_NE(first, nullptr);
  EXPECT_LT(first->ratio, last->ratio);
  EXPECT_EQ(holidayDays, 6) << "five Sundays and the set's day";
  // No box, nothing to check.
  s.frameWidth = 0;
  EXPECT_TRUE(calendarTextContrasts(s, extras, 100, 100).empty());
}

TEST(PreviewContrast, MarksHardTextsAndNamesThemButSavesNothingNew) {
  test::PlacementScene s;
  ASSERT_TRUE(startUp(*s.studio));
  // Sundays are holidays: red on the record's red top, outlined in black and white dots.
  CalendarSettings rec = s.settings();
  rec.holidayFlags[1] = 1;
  writeSettings(*s.studio, rec);
  showPreview(*s.studio);
  const QImage marked = s.studio->canvas.image().copy(695, 380, 329, 388);
  MonthExtras extras;
  const auto texts = calendarTextContrasts(rec, extras, 695, 380);
  const QString note = contrastNote(texts, kLeastContrast);
  EXPECT_TRUE(note.startsWith(QStringLiteral("読みにくい色（3:1 未満）: "))) << note.toStdString();
  EXPECT_TRUE(note.contains(QStringLiteral("、休日 "))) << note.toStdString();
  for (const TextContrast& t : texts) {
    if (t.ratio >= kLeastContrast) continue;
    const QRect r = t.where.adjusted(-1, -1, 1, 1).translated(-695, -380);
    int black = 0, white = 0;
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb p = marked.pixel(x, r.top()) & 0xFFFFFF;
      black += p == 0;
      white += p == 0xFFFFFF;
    }
    EXPECT_GT(black, 2);
    EXPECT_GT(white, 2);
  }
  // Colours that read well: the preview is the month alone.
  rec.startColour = rec.endColour = 0;
  writeSettings(*s.studio, rec);
  showPreview(*s.studio);
  Canvas plain;
  plain.fillBox(695, 380, 1024, 768, kWindowColour);
  drawCalendar(plain, rec, 695, 380, extras);
  EXPECT_EQ(s.studio->canvas.image().copy(695, 380, 329, 388),
            plain.image().copy(695, 380, 329, 388));
}

}  // namespace
}  // namespace cc
