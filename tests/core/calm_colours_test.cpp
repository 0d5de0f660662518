/*
 * Tests the calm-colour chooser. dominantColour must pick the most common colour of an area.
 * chooseCalmColours, run over photos whose corners are calm, must recolour the calendar so every
 * text reaches kReadableContrast. It must also keep the place, the palette file and, for a blue
 * calm part, its hue. Each scene writes a background, starts up, records settings and a look, runs
 * the chooser, then measures each text through prepareMonth and calendarTextContrasts.
 */
#include "calendar/calm_colours.h"

#include <gtest/gtest.h>

#include "calendar/calendar_contrast.h"
#include "calendar/month_data.h"
#include "files/calendar_look_record.h"
#include "platform/bmp_file.h"
#include "platform/contrast.h"
#include "shell/start_up.h"
#include "support/placement_scene.h"
#include "tools/calendar_placement.h"

namespace cc {
namespace {

// Noise but for one calm corner of the colour given.
QImage photoWithCalmCorner(QRgb calm) {
  // Starts from the shared noise picture and repaints only the pixels inside the two calm
  // rectangles of the 1024 by 768 canvas.
  QImage picture = test::calmCornersPicture();
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x)
      if (test::kCalmTopLeft.contains(x, y) || test::kCalmBottomRight.contains(x, y))
        picture.setPixel(x, y, calm);
  return picture;
}

TEST(CalmColours, TheDominantColourOfAnArea) {
  QImage picture(100, 100, QImage::Format_RGB32);
  picture.fill(qRgb(10, 200, 30));
  // The red run is 40 of 10000 pixels, so the whole square stays green, while the one-row rect of
  // width 40 at row 5 holds only red.
  for (int x = 0; x < 40; ++x) picture.setPixel(x, 5, qRgb(250, 0, 0));
  EXPECT_EQ(dominantColour(picture, QRect(0, 0, 100, 100)), colourFromParts(10, 200, 30));
  EXPECT_EQ(dominantColour(picture, QRect(0, 5, 40, 1)), colourFromParts(250, 0, 0));
  // An area wholly off the picture gives 0, the value of black.
  EXPECT_EQ(dominantColour(picture, QRect(200, 200, 5, 5)), 0) << "outside: black";
}

// おまかせ色 over a dark and a light photo, Sundays and a holiday set's days red, Saturdays
// in their own colour: every text reads at 4.5:1 or more along the whole gradient, the box
// keeps the calm part's hue, the palette's slots stay.
TEST(CalmColours, EveryTextReadsAfterTheButtonOverADarkAndALightPhoto) {
  // A dark, a light and a near-white calm colour, so the chooser must cope with both dark and
  // light backgrounds.
  for (const QRgb calm : {qRgb(20, 30, 70), qRgb(200, 225, 250), qRgb(250, 250, 250)}) {
    test::PlacementScene s(450, 300);
    writeBmp24(photoWithCalmCorner(calm), s.host(test::PlacementScene::kBackgroundName));
    ASSERT_TRUE(startUp(*s.studio));
    CalendarSettings rec = s.settings();
    // Holiday colouring is switched on so red days are among the texts checked; the assertion
    // after prepareMonth confirms days are marked.
    rec.holidayFlags = {4, 1, 0, 0, 0, 0, 0, 0};
    writeSettings(*s.studio, rec);
    CalendarLook look = readCalendarLook(*s.studio);
    look.saturdayColour = colourFromParts(0, 0, 255);
    writeCalendarLook(*s.studio, look);
    const QByteArray palette = s.read("DATA\\COLOR.TXT");
    // Cleared so the check after the chooser sees only dialogs it raised.
    s.dialogs.clear();

    chooseCalmColours(*s.studio);
    EXPECT_TRUE(s.dialogs.shown().empty());
    const CalendarSettings chosen = s.settings();
    EXPECT_NE(chosen.startColour, rec.startColour);
    EXPECT_EQ(chosen.calendarX, 450) << "the place stays";
    // The blue Saturday colour set above must be replaced by kReadableSaturday.
    EXPECT_EQ(readCalendarLook(*s.studio).saturdayColour, kReadableSaturday);
    EXPECT_EQ(s.read("DATA\\COLOR.TXT"), palette);
    // Only the first two calm colours are bluer than red by more than 20, so near white skips the
    // hue check.
    if (qBlue(calm) > qRed(calm) + 20)
      EXPECT_GT(blueOf(chosen.startColour), redOf(chosen.startColour)) << "the calm part's hue";
    const PreparedMonth month = prepareMonth(s.studio->dir, chosen, readCalendarLook(*s.studio));
    ASSERT_TRUE(month.extras.holidays.any()) << "the set colours days";
    // 450 and 300 are the scene's calendar place, which the chooser keeps.
    const auto texts = calendarTextContrasts(chosen, month.extras, 450, 300);
    ASSERT_FALSE(texts.empty());
    for (const TextContrast& t : texts)
      EXPECT_GE(t.ratio, kReadableContrast)
          << textKindName(t.kind).toStdString() << " " << qRed(calm);
  }
}

}  // namespace
}  // namespace cc
