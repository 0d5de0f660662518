/*
 * Tests the menu-grid drawing routines by comparing painted pixels with expected rectangles on a
 * 1024x768 canvas. inkOutside finds the bounding box of pixels that differ from a colour, and
 * allOf builds on it to prove an area is uniform. Each case draws on a fresh Scratch canvas, so
 * nothing drawn earlier leaks into the next check. The tests cover cells and strips placed by grid
 * row and column, -1 colours that leave a layer out, the status line, text placement and font
 * sizes, and captions split on percent signs.
 */
#include "draw/menu_grid.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/scratch_dir.h"

namespace cc {
namespace {

// Names for the packed colour values the canvas reports, each compared as a whole against pixels.
constexpr ColourValue kRed = 128, kDarkBlue = 8388608, kWhite = 16777215, kLightRed = 255;

// Smallest rectangle holding every pixel that differs from the colour.
QRect inkOutside(const Canvas& c, ColourValue background,
                 const QRect& area = QRect(0, 0, 1024, 768)) {
  // With no differing pixel the box stays a null QRect. Uniting a null rect with a 1x1 rect gives
  // that rect, so the box grows from the first hit.
  QRect ink;
  // The loops run from top to bottom inclusive, because QRect's bottom() and right() are the last
  // row and column inside it.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (c.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
  return ink;
}

// True when every pixel of the area has the colour.
bool allOf(const Canvas& c, const QRect& area, ColourValue colour) {
  // Finding no pixel that differs from colour proves the whole area has it.
  return inkOutside(c, colour, area).isNull();
}

TEST(MenuGrid, CellsAndStripsCoverTheirGridPlacesBothCornersIncluded) {
  // Cells are 16-pixel squares drawn with both corners, 17 pixels a side: row 43 starts at (43 −
  // 1) × 16 = 672 and column 5 at (5 − 1) × 16 = 64. Column 64 starts at 1008, and its right edge
  // stops at the canvas edge, 1023. The box case gives its x corners in reverse order and as
  // fractions, 30.5 becoming 31 and 12.4 becoming 12.
  struct Case {
    const char* what;
    std::function<void(Canvas&)> draw;
    QRect area;  // the pixels painted, as (x1, y1)-(x2, y2) inclusive
  } cases[] = {
      {"cell 43/5", [](Canvas& s) { drawMenuCell(s, "", 43, 5, 15, 4); },
       QRect(QPoint(64, 672), QPoint(80, 688))},
      {"cell 1/64", [](Canvas& s) { drawMenuCell(s, "", 1, 64, 15, 4); },
       QRect(QPoint(1008, 0), QPoint(1023, 16))},
      {"corner", [](Canvas& s) { drawCornerCell(s, " ", 15, 4); },
       QRect(QPoint(0, 0), QPoint(16, 16))},
      {"strip 43", [](Canvas& s) { drawMenuStrip(s, " ", 43, 15, 4); },
       QRect(QPoint(0, 672), QPoint(1023, 688))},
      {"box", [](Canvas& s) { fillBoxByNumber(s, 30.5, 10, 20, 12.4, 4); },
       QRect(QPoint(20, 10), QPoint(31, 12))},
      {"rgb box", [](Canvas& s) { fillBoxInColour(s, 5, 5, 6, 7, kRed); },
       QRect(QPoint(5, 5), QPoint(6, 7))},
  };
  for (const Case& k : cases) {
    test::Scratch s;
    k.draw(s.studio->canvas);
    EXPECT_EQ(inkOutside(s.studio->canvas, kWindowColour), k.area) << k.what;
    // Colour number 4 must paint exactly kRed over the whole rect, not just somewhere within it.
    EXPECT_TRUE(allOf(s.studio->canvas, k.area, kRed)) << k.what;
  }
}

TEST(MenuGrid, MinusOneLeavesALayerOutAndEmptyTextsFollowTheirOwnRules) {
  // The cases show that an empty text still fills a menu cell but leaves a corner cell and the
  // text helpers blank. They also show that -1 as the fill or text colour drops only that layer.
  struct Case {
    const char* what;
    std::function<void(Canvas&)> draw;
    bool filled;  // the corner cell filled red
    bool text;    // something besides the fill was painted
  } cases[] = {
      {"menu cell, empty text", [](Canvas& s) { drawMenuCell(s, "", 1, 1, 0, 4); }, true, false},
      {"menu cell, no fill", [](Canvas& s) { drawMenuCell(s, "X", 1, 1, 0, -1); }, false, true},
      {"menu cell, no text", [](Canvas& s) { drawMenuCell(s, "X", 1, 1, -1, 4); }, true, false},
      {"corner, empty text", [](Canvas& s) { drawCornerCell(s, "", 0, 4); }, false, false},
      {"corner, no fill", [](Canvas& s) { drawCornerCell(s, "X", 0, -1); }, false, true},
      {"corner, both", [](Canvas& s) { drawCornerCell(s, "X", 0, 4); }, true, true},
      {"box, no colour", [](Canvas& s) { fillBoxByNumber(s, 0, 0, 16, 16, -1); }, false, false},
      {"cell text, empty", [](Canvas& s) { cellText(s, "", 0, 0, 0); }, false, false},
      {"strip text, empty", [](Canvas& s) { stripText(s, "", 0, 0, 0); }, false, false},
  };
  // cell is the corner cell, 17 pixels a side. Everything from (17, 17) outward must stay
  // untouched in every case.
  const QRect cell(0, 0, 17, 17);
  for (const Case& k : cases) {
    test::Scratch s;
    k.draw(s.studio->canvas);
    const Canvas& c = s.studio->canvas;
    EXPECT_TRUE(inkOutside(c, kWindowColour, QRect(17, 17, 100, 100)).isNull()) << k.what;
    // Pixel (16, 16), the cell's last one, tells whether the fill was drawn.
    EXPECT_EQ(c.pixel(16, 16) == kRed, k.filled) << k.what;
    const ColourValue under = k.filled ? kRed : kWindowColour;
    // Ink against the fill colour, or the window colour when there is no fill, means text was
    // painted inside the cell.
    EXPECT_EQ(!inkOutside(c, under, cell).isNull(), k.text) << k.what;
  }

  test::Scratch s;
  drawMenuStrip(s.studio->canvas, "", 43, 15, 4);
  EXPECT_TRUE(inkOutside(s.studio->canvas, kWindowColour).isNull()) << "empty strip: nothing";
  drawMenuStrip(s.studio->canvas, "Menu", 43, 0, -1);
  const QRect ink = inkOutside(s.studio->canvas, kWindowColour);
  EXPECT_FALSE(ink.isNull());
  // With fill -1 only the text is drawn, so the ink ends well before the strip's right edge at
  // 1023.
  EXPECT_LT(ink.right(), 100) << "text only, no background";
}

TEST(MenuGrid, StatusLineFillsRow44InDarkBlueWithWhiteTextFromTheLeft) {
  test::Scratch s;
  drawStatusLine(s.studio->canvas, QStringLiteral("表示位置の指定（左上：保存）"));
  const Canvas& c = s.studio->canvas;
  // Row 44 spans (44 − 1) × 16 = 688 to 704 inclusive, across the full width.
  EXPECT_EQ(inkOutside(c, kWindowColour), QRect(QPoint(0, 688), QPoint(1023, 704)));
  // Searching against dark blue within the line isolates the text's pixels.
  const QRect text = inkOutside(c, kDarkBlue, QRect(0, 688, 1024, 17));
  ASSERT_FALSE(text.isNull());
  EXPECT_LE(text.left(), 3);
  EXPECT_GE(text.top(), 688);
  EXPECT_LE(text.bottom(), 704);
  EXPECT_GT(text.width(), 100);
  int white = 0;
  for (int y = 688; y <= 704; ++y)
    for (int x = 0; x < text.right(); ++x) white += c.pixel(x, y) == kWhite;
  EXPECT_GT(white, 20) << "the prompt is white";
}

TEST(MenuGrid, TextsSitInsideTheirCellsAndOnTheEightPixelColumns) {
  test::Scratch s;
  Canvas& c = s.studio->canvas;
  drawCornerCell(s.studio->canvas, QStringLiteral("保"), 15, 12);
  EXPECT_EQ(inkOutside(c, kWindowColour), QRect(0, 0, 17, 17)) << "the glyph stays in the cell";
  // Colour number 12 paints as kLightRed, so ink that differs from it inside the cell is the
  // glyph.
  const QRect glyph = inkOutside(c, kLightRed, QRect(0, 0, 17, 17));
  ASSERT_FALSE(glyph.isNull());
  EXPECT_GE(glyph.height(), 10) << "a 12-point glyph";
  EXPECT_EQ(c.font().size, 12);

  // On the eight-pixel columns, column 10 starts at (10 − 1) × 8 = 72, and row 45 starts at (45 −
  // 1) × 16 = 704. The ink may begin up to 3 pixels later.
  stripTextAt(s.studio->canvas, QStringLiteral("選択"), 45, 10, 0);
  const QRect strip = inkOutside(c, kWindowColour, QRect(0, 704, 1024, 64));
  ASSERT_FALSE(strip.isNull());
  EXPECT_GE(strip.left(), 72);
  EXPECT_LE(strip.left(), 75);
  EXPECT_GE(strip.top(), 704);
  EXPECT_LE(strip.bottom(), 704 + 18);
  EXPECT_EQ(c.font().size, 13);
}

// What printSizedText of each line at its place gives, for comparing whole images.
QImage linesByHand(const QStringList& lines, float x, float y) {
  test::Scratch s;
  for (const QString& line : lines) {
    // Each line is drawn at size 10 in dark blue, then the next goes 15 pixels lower.
    printSizedText(s.studio->canvas, line, x, y, 10, kDarkBlue);
    y += 15;
  }
  return s.studio->canvas.image();
}

TEST(MenuGrid, PrintLinesSplitsOnPercentAndStopsAtAnEmptyPiece) {
  struct Case {
    const char* text;
    QStringList lines;
  } cases[] = {
      {"A%B%C", {"A", "B", "C"}},      {"A%%C", {"A"}}, {"A%", {"A"}}, {"%A", {}},
      {"背景%画像", {"背景", "画像"}},
  };
  // In the cases, "A%%C" stops at the empty piece between the signs and gives only "A", while "%A"
  // starts with an empty piece and draws nothing.
  for (const Case& k : cases) {
    test::Scratch s;
    s.studio->canvas.font().name = QStringLiteral("ＭＳ 明朝");  // printSizedText sets its own face
    printCaptionLines(s.studio->canvas, QString::fromUtf8(k.text), 700, 320);
    EXPECT_EQ(s.studio->canvas.image(), linesByHand(k.lines, 700, 320)) << k.text;
  }
  // The three lines of 'A%B%C' really are 15 pixels apart.
  test::Scratch s;
  printCaptionLines(s.studio->canvas, "A%B%C", 700, 320);
  const Canvas& c = s.studio->canvas;
  for (int top : {320, 335, 350})
    EXPECT_FALSE(inkOutside(c, kWindowColour, QRect(700, top, 20, 15)).isNull()) << top;
  // From 366 down nothing is drawn, so there is no fourth line after the one at 350.
  EXPECT_TRUE(inkOutside(c, kWindowColour, QRect(700, 366, 20, 40)).isNull());
}

}  // namespace
}  // namespace cc
