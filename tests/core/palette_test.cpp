/*
 * Tests the colour palette read from DATA\COLOR.TXT: finding the slot under a point, drawing names
 * and swatches, the colour chooser on rows 43 and 44, and the whole choice driven by palettePress
 * through the modes Start, Idle and ColourChoice. Each case builds a Scratch directory with a
 * studio, writes the files it needs and checks canvas pixels, file bytes and dialogs. Between the
 * press on a slot and the press on the chooser, the slot travels only in TMP\COLORA_BAN.TXT.
 * Storing a colour rewrites that slot's line, and for slots 1 and 2 the settings record too.
 */
#include "draw/palette.h"

#include <gtest/gtest.h>

#include <QFile>
#include <limits>

#include "files/settings_record.h"
#include "support/scratch_dir.h"
#include "tools/palette_tool.h"

namespace cc {
namespace {

using test::Scratch;

// Slot 2 overlaps slot 1; slot 3 keeps blanks inside its fields and has an extra field;
// the line after "-3" looks like a slot but is not one.
const QByteArray kHeader = "見出し,名前,x,y,x,y,色\r\n";
// Fields are number, name, the name's x and y, the swatch's left and top, and the colour; the
// swatch reaches 32 pixels right and 16 down with both far edges hit, so slot 1 answers for x
// 100..132 and y 200..216.
const QByteArray kSlot1 = "1,赤い色,10,20,100,200,255\r\n";
// Slot 2's swatch spans 120..152 by 210..226 and so covers slot 1's lower right corner; a hit
// there goes to slot 1 because it comes first, while drawing paints slot 2 on top.
const QByteArray kSlot2 = "2,青い色,10,40,120,210,16711680\r\n";
// The blanks stay part of the name and of the fields; a rewrite keeps them as read but drops the
// field after the colour.
const QByteArray kSlot3 = " 3 , メモ ,10, 60,300,40 ,0,extra\r\n";
// "-3" ends the list, so the slot 9 line at 500,500 is never hit or drawn; it and the free text
// stay in the file byte for byte.
const QByteArray kTail = "-3,,,,,,\r\n9,後ろ,0,0,500,500,255\r\nfree text, kept\r\n";
const QByteArray kPalette = kHeader + kSlot1 + kSlot2 + kSlot3 + kTail;

TEST(Palette, HitTakesEdgesAndTheFirstOverlappingSlotAndStopsAtTheEndTag) {
  Scratch s;
  s.write("DATA\\COLOR.TXT", kPalette);
  struct {
    float x, y;
    int slot;
    const char* name;
  } cases[] = {
      {100, 200, 1, "赤い色"}, {132, 216, 1, "赤い色"},  // right and bottom edge
      {133, 216, 2, "青い色"}, {130, 215, 1, "赤い色"},  // overlap: the earlier slot
      {152, 226, 2, "青い色"}, {153, 226, -1, ""},      {99.5f, 200, -1, ""},
      {300, 40, 3, " メモ "},  {500, 500, -1, ""},  // a line after "-3" is no slot
  };
  for (const auto& k : cases) {
    // Preset to a value no case expects, to show that every call writes the slot, -1 on a miss.
    std::int16_t slot = 99;
    QString name;
    paletteSlotAt(*s.studio, kPaletteFile, k.x, k.y, slot, name);
    EXPECT_EQ(slot, k.slot) << k.x << "," << k.y;
    // On a miss the name is not checked.
    if (k.slot != -1) EXPECT_EQ(name, QString::fromUtf8(k.name)) << k.x << "," << k.y;
  }
}

// Each case must be silent: no dialog, a slot count that stops where the readable lines stop, and
// presses that fall back to Idle when no slot is hit.
TEST(Palette, MissingOrTruncatedFileEndsTheListThere) {
  struct {
    const char* what;
    QByteArray content;  // null: no file
    std::size_t count;
  } cases[] = {
      {"missing", QByteArray(), 0},
      {"empty", "", 0},
      {"header only", "header", 0},
      {"no end tag, no last line end", kHeader + kSlot1 + "2,x,0,0,120,210,65280", 2},
      {"short line", kHeader + "1,only a name", 1},
  };
  for (const auto& k : cases) {
    Scratch s;
    // A null array writes no file, while "" is not null and writes an empty one.
    if (!k.content.isNull()) s.write("DATA\\COLOR.TXT", k.content);
    EXPECT_EQ(paletteSlots(*s.studio, kPaletteFile).size(), k.count) << k.what;
    s.studio->mode = Mode::Start;
    // The first press after Start only brings up the idle screen, whatever the point.
    s.studio->mode = palettePress(*s.studio, {0, 0});
    EXPECT_EQ(s.studio->mode, Mode::Idle) << k.what;
    // 110,205 lies in slot 1's swatch, so the chooser opens only when the file holds that slot.
    s.studio->mode = palettePress(*s.studio, {110, 205});
    EXPECT_EQ(s.studio->mode,
              k.count > 0 && k.content.contains("100,200") ? Mode::ColourChoice : Mode::Idle)
        << k.what;
    EXPECT_TRUE(s.dialogs.shown().empty()) << k.what;
  }
  // Without a palette file the idle screen says so where the palette stands.
  Scratch s;
  s.studio->mode = Mode::Start;
  s.studio->mode = palettePress(*s.studio, {0, 0});
  bool note = false;
  // Any pixel in row 718 from x 8 that differs from the window colour counts as the note.
  for (int x = 8; x < 300 && !note; ++x) note = s.studio->canvas.pixel(x, 718) != kWindowColour;
  EXPECT_TRUE(note);
}

TEST(Palette, DrawShowsEachNameAndARaisedSwatchOfItsColour) {
  Scratch s;
  s.write("DATA\\COLOR.TXT", kPalette);
  drawPaletteFrom(*s.studio, kPaletteFile);
  const Canvas& c = s.studio->canvas;
  // The swatch's corner is its outline.
  EXPECT_EQ(c.pixel(100, 200), 0) << "black outline";
  EXPECT_EQ(c.pixel(110, 201), colourOfNumber(15)) << "light upper edge";
  EXPECT_EQ(c.pixel(110, 215), colourOfNumber(8)) << "dark lower edge";
  EXPECT_EQ(c.pixel(110, 204), 255) << "inside slot 1";
  // Where slots 1 and 2 overlap, the later slot is painted last.
  EXPECT_EQ(c.pixel(140, 220), 16711680) << "slot 2 drawn over slot 1";
  // Slot 3's colour is 0 as written.
  EXPECT_EQ(c.pixel(310, 48), 0);
  EXPECT_EQ(c.pixel(510, 508), kWindowColour) << "nothing after the end tag";
  bool name = false;
  for (int x = 10; x < 40 && !name; ++x)
    for (int y = 20; y < 36 && !name; ++y) name = c.pixel(x, y) != kWindowColour;
  EXPECT_TRUE(name);
}

// A hand-edited colour at or past the ends of the 32-bit range is drawn as the value kept
// in range, its low three bytes the swatch's colour.
TEST(Palette, ColoursAtAndPastTheIntegerEndsAreDrawn) {
  Scratch s;
  s.write("DATA\\COLOR.TXT", kHeader + "1,a,10,20,100,200,-2147483648\r\n" +
                                 "2,b,10,40,200,200,99999999999\r\n" +
                                 "3,c,10,60,300,200,-99999999999\r\n");
  const auto found = paletteSlots(*s.studio, kPaletteFile);
  ASSERT_EQ(found.size(), 3u);
  // -2147483648 is exactly the lowest value and is kept.
  EXPECT_EQ(found[0].colour, std::numeric_limits<ColourValue>::min());
  // 99999999999 lies above the highest value and is held at it.
  EXPECT_EQ(found[1].colour, std::numeric_limits<ColourValue>::max());
  EXPECT_EQ(found[2].colour, std::numeric_limits<ColourValue>::min());
  drawPaletteFrom(*s.studio, kPaletteFile);
  // The lowest value has zero low bytes, so the swatch is 0; the highest has all three low bytes
  // set, so the next swatch is 0xFFFFFF.
  EXPECT_EQ(s.studio->canvas.pixel(110, 206), 0);
  EXPECT_EQ(s.studio->canvas.pixel(210, 206), 0xFFFFFF);
  // Out-of-range colours raise no dialog.
  EXPECT_TRUE(s.dialogs.shown().empty());
}

TEST(ColourChooser, DrawsMixedColoursNumbersAndCaption) {
  Scratch s;
  drawColourChooser(s.studio->canvas, 43, QStringLiteral("赤い色"));
  const Canvas& c = s.studio->canvas;
  for (int r = 1; r <= 4; ++r)
    for (int g = 1; g <= 4; ++g)
      for (int b = 1; b <= 4; ++b) {
        // Cells run 1..64 with r slowest and b fastest; r=2, g=3, b=4 gives 16 + 8 + 4 = 28.
        const int m = (r - 1) * 16 + (g - 1) * 4 + b;
        // Each cell is 16 pixels wide; the check reads its middle on row 43, whose rows span y
        // 672..687.
        EXPECT_EQ(c.pixel((m - 1) * 16 + 8, 680),
                  colourFromParts(chooserLevel(r), chooserLevel(g), chooserLevel(b)))
            << m;
      }
  // Row 44, y 688..703, holds the 16 numbered colours in its first 16 columns.
  for (int j = 0; j <= 15; ++j) EXPECT_EQ(c.pixel(j * 16 + 8, 696), colourOfNumber(j)) << j;
  // x 16 is the border between cells 1 and 2, drawn as a black outline.
  EXPECT_EQ(c.pixel(16, 680), 0) << "outline";
  // Row 44 past the caption is a black strip.
  EXPECT_EQ(c.pixel(1000, 700), 0) << "black strip";
  int white = 0;
  for (int x = 272; x < 320; ++x)
    for (int y = 688; y < 704; ++y) white += c.pixel(x, y) == colourOfNumber(15);
  EXPECT_GT(white, 10) << "white caption from x = 272";
  // Levels step by 64 from 63: 63, 127, 191, 255.
  EXPECT_EQ(chooserLevel(1), 63);
  EXPECT_EQ(chooserLevel(4), 255);
}

// A press picks only if its own cell is on row 43 or in columns 0..15 of row 44; the colour is
// then read one pixel up and left, with y held at 672 or below so the read never leaves the
// chooser.
TEST(ColourChooser, PicksThePixelOneUpLeftKeptInsideRowsFortyThreeAndFortyFour) {
  Scratch s;
  // Row 42 gets a colour of its own so that a read leaking above the chooser would show.
  s.studio->canvas.fillBox(0, 656, 1023, 671, 4210752);  // whatever lies above the chooser
  showColourChooser(*s.studio, QStringLiteral("x"));
  struct {
    float x, y;
    ColourValue colour;
  } cases[] = {
      {9, 681, colourFromParts(63, 63, 63)},
      {17, 673, 0},                               // one up-left of the press lies on the outline
      {100, 672, colourFromParts(63, 127, 191)},  // the top row: inside, never from above
      {0, 672, colourFromParts(63, 63, 63)},
      {250, 697, colourOfNumber(15)},  // row 44, column 15
      {256, 697, kNoColour},           // row 44, column 16: the caption area
      {600, 697, kNoColour},           //
      {100, 671, kNoColour},           // row 42
      {100, 704, kNoColour},           // row 45
      {1023, 687, colourFromParts(255, 255, 255)},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(pickChooserColour(*s.studio, {k.x, k.y}).value_or(kNoColour), k.colour)
        << k.x << "," << k.y;
  }
}

// A whole choice: press a slot (chooser opens), miss the chooser, pick a colour.
TEST(Palette, ChoosingAColourRewritesOnlyTheSlotLineAndSlotsOneAndTwoTheSettings) {
  struct {
    int slot;
    float x, y;  // a press on the slot's swatch
    QByteArray line, replaced;
  } cases[] = {
      {1, 110, 203, kSlot1, "1,赤い色,10,20,100,200,"},
      {2, 150, 225, kSlot2, "2,青い色,10,40,120,210,"},
      {3, 310, 50, kSlot3, " 3 , メモ ,10, 60,300,40 ,"},
  };
  // Cell 28 of row 43 holds levels (2, 3, 4).
  const float pickX = 27 * 16 + 8, pickY = 680;
  const ColourValue picked = colourFromParts(127, 191, 255);
  for (const auto& k : cases) {
    Scratch s;
    s.write("DATA\\COLOR.TXT", kPalette);
    CalendarSettings settings = readSettings(*s.studio);
    const QByteArray settingsBefore = s.read("TMP\\VALK10.TXT");

    s.studio->mode = Mode::Start;
    s.studio->mode = palettePress(*s.studio, {0, 0});
    // The press on the swatch opens the chooser and writes the slot record.
    s.studio->mode = palettePress(*s.studio, {k.x, k.y});
    ASSERT_EQ(s.studio->mode, Mode::ColourChoice) << k.slot;
    EXPECT_EQ(s.read("TMP\\COLORA_BAN.TXT"),
              QByteArray(" ") + QByteArray::number(k.slot) + " \r\n");
    EXPECT_EQ(s.studio->canvas.pixel(8, 680), colourFromParts(63, 63, 63)) << "chooser shown";

    // A press with no colour keeps the chooser open and leaves the palette alone.
    s.studio->mode = palettePress(*s.studio, {400, 697});  // the caption: no colour
    EXPECT_EQ(s.studio->mode, Mode::ColourChoice);
    EXPECT_EQ(s.read("DATA\\COLOR.TXT"), kPalette);

    s.studio->mode = palettePress(*s.studio, {pickX, pickY});
    EXPECT_EQ(s.studio->mode, Mode::Idle);
    QByteArray expected = kPalette;
    // Only the slot's line changes: its fields up to the swatch's top stay as read, blanks
    // included, the picked colour replaces the old one and slot 3's extra field goes; the header
    // and tail stay byte for byte.
    expected.replace(k.line, k.replaced + QByteArray::number(picked) + "\r\n");
    EXPECT_EQ(s.read("DATA\\COLOR.TXT"), expected) << k.slot;
    EXPECT_TRUE(QFile::exists(s.host("TMP\\COLORA_TRA.TXT")));
    EXPECT_TRUE(QFile::exists(s.host("TMP\\COLORA.BMP"))) << "snapshot taken again";
    EXPECT_EQ(s.studio->canvas.pixel(8, 680), kWindowColour) << "chooser gone";

    settings = readSettings(*s.studio);
    // Slot 1 feeds the start colour and slot 2 the end colour; the other keeps its default, 255 or
    // 8388608.
    EXPECT_EQ(settings.startColour, k.slot == 1 ? picked : 255);
    EXPECT_EQ(settings.endColour, k.slot == 2 ? picked : 8388608);
    // A slot beyond 2 leaves the settings file byte for byte.
    if (k.slot == 3) EXPECT_EQ(s.read("TMP\\VALK10.TXT"), settingsBefore);
    EXPECT_TRUE(s.dialogs.shown().empty());
  }
}

// The slot being chosen lives only in its record: when that is gone (or holds no slot) by
// the time a colour is picked, nothing is stored, the header line least of all, and the
// user is told why; the chooser closes as after any pick.
TEST(Palette, APickWithoutTheSlotRecordStoresNothing) {
  // No record, a record naming slot 0, and one that cannot be read as a number.
  for (const char* record : {static_cast<const char*>(nullptr), " 0 \r\n", "x\r\n"}) {
    Scratch s;
    s.write("DATA\\COLOR.TXT", kPalette);
    CalendarSettings settings = readSettings(*s.studio);
    const QByteArray settingsBefore = s.read("TMP\\VALK10.TXT");
    s.studio->mode = Mode::Start;
    s.studio->mode = palettePress(*s.studio, {0, 0});
    s.studio->mode = palettePress(*s.studio, {110, 203});  // slot 1
    ASSERT_EQ(s.studio->mode, Mode::ColourChoice);
    // The record is changed only after the chooser has opened, so only the pick sees it.
    if (record)
      s.write("TMP\\COLORA_BAN.TXT", record);
    else
      QFile::remove(s.host("TMP\\COLORA_BAN.TXT"));
    s.studio->mode = palettePress(*s.studio, {27 * 16 + 8, 680});
    EXPECT_EQ(s.studio->mode, Mode::Idle);
    EXPECT_EQ(s.read("DATA\\COLOR.TXT"), kPalette) << "header and slots untouched";
    EXPECT_EQ(s.read("TMP\\VALK10.TXT"), settingsBefore);
    // Exactly one prompt, and it names the record file.
    ASSERT_EQ(s.dialogs.prompts().size(), 1);
    EXPECT_TRUE(s.dialogs.prompts()[0].contains("TMP\\COLORA_BAN.TXT"));
    EXPECT_EQ(s.studio->canvas.pixel(8, 680), kWindowColour) << "chooser gone";
  }
}

TEST(Palette, APaletteIsNeverReplacedByAnIncompleteCopy) {
  // Without TMP the working copy cannot be written; a stale copy must not win.
  Scratch s({"DATA"});
  s.write("DATA\\COLOR.TXT", kPalette);
  // The store reports failure, and the palette keeps every byte.
  EXPECT_FALSE(storePaletteColour(*s.studio, kPaletteFile, 1, 65280));
  EXPECT_EQ(s.read("DATA\\COLOR.TXT"), kPalette);

  Scratch missing;
  // With no palette at all the store fails and creates none.
  EXPECT_FALSE(storePaletteColour(*missing.studio, kPaletteFile, 1, 65280));
  EXPECT_FALSE(QFile::exists(missing.host("DATA\\COLOR.TXT")));
}

TEST(Palette, SlotRecordRoundTrip) {
  Scratch s;
  writeChosenSlot(*s.studio, 7);
  // The slot is written as a number between blanks, followed by CR LF.
  EXPECT_EQ(s.read("TMP\\COLORA_BAN.TXT"), QByteArray(" 7 \r\n"));
  EXPECT_EQ(readChosenSlot(*s.studio), 7);
}

// A press shows its point and the colour there only in Mode::Idle, and not inside a rectangle
// whose right edge is x 683 and which includes y 349 at x 650 and 683.
TEST(ColourReadOut, ShowsPointAndColourOnlyInModeTenOutsideTheQuietRectangle) {
  struct {
    float x, y;
    Mode mode;
    const char* prompt;  // null: nothing shown
  } cases[] = {
      {100, 700, Mode::Idle, "X=100  ,  Y=700\n\n色値=16777215"},
      {100, 700, Mode::ColourChoice, nullptr},
      {650, 298, Mode::Idle, nullptr},
      {683, 349, Mode::Idle, nullptr},
      {684, 349, Mode::Idle, "X=684  ,  Y=349\n\n色値=12632319"},
  };
  for (const auto& k : cases) {
    Scratch s;
    // The white box gives 100,700 a known colour, 16777215 in the prompt.
    s.studio->canvas.fillBox(90, 690, 110, 710, colourOfNumber(15));
    showColourUnderPress(*s.studio, {k.x, k.y}, k.mode);
    if (!k.prompt) {
      EXPECT_TRUE(s.dialogs.shown().empty()) << k.x << "," << k.y;
      continue;
    }
    ASSERT_EQ(s.dialogs.shown().size(), 1u);
    EXPECT_EQ(s.dialogs.shown()[0].prompt, QString::fromUtf8(k.prompt));
    // The read-out has no icon and no title.
    EXPECT_EQ(s.dialogs.shown()[0].icon, Icon::None);
    EXPECT_FALSE(s.dialogs.shown()[0].title.has_value());
  }
}

}  // namespace
}  // namespace cc
