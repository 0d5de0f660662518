/*
 * Paints the 16-pixel menu grid by turning row and column numbers into pixel corners and colour
 * numbers into colours, then filling boxes and printing text through the shared canvas font.
 * printSized changes only colour and size, so texts use whatever face is current, except
 * printSizedText, which first sets the standard face.
 */
#include "draw/menu_grid.h"

#include "files/text_split.h"

namespace cc {
namespace {

constexpr int kCell = 16;
// A colour number of -1 means that layer is skipped; fillBoxByNumber, cellText and stripText each
// check for it.
constexpr std::int16_t kNone = -1;
void printSized(Canvas& canvas, const QString& text, float x, float y, double size,
                ColourValue colour) {
  FontState& font = canvas.font();
  font.colour = colour;
  font.size = size;
  canvas.printText(text, x, y);
}

}  // namespace

void fillBoxInColour(Canvas& canvas, float x1, float y1, float x2, float y2, ColourValue colour) {
  canvas.fillBox(x1, y1, x2, y2, colour);
}

void fillBoxByNumber(Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t colour) {
  if (colour == kNone) return;
  fillBoxInColour(canvas, x1, y1, x2, y2, colourOfNumber(colour));
}

void cellText(Canvas& canvas, const QString& text, float x, float y, std::int16_t colour) {
  if (text.isEmpty() || colour == kNone) return;
  printSized(canvas, text, x, y, 12, colourOfNumber(colour));
}

void drawCornerCell(Canvas& canvas, const QString& text, std::int16_t textColour,
                    std::int16_t fillColour) {
  // Unlike drawMenuCell, an empty text here skips the fill as well.
  if (text.isEmpty()) return;
  drawMenuCell(canvas, text, 1, 1, textColour, fillColour);
}

void drawMenuCell(Canvas& canvas, const QString& text, std::int16_t row, std::int16_t column,
                  std::int16_t textColour, std::int16_t fillColour) {
  // Row 3, column 2 gives the box from (16, 32) to (32, 48).
  const float x = static_cast<float>((column - 1) * kCell);
  const float y = static_cast<float>((row - 1) * kCell);
  fillBoxByNumber(canvas, x, y, x + kCell, y + kCell, fillColour);
  cellText(canvas, text, x, y, textColour);
}

void stripText(Canvas& canvas, const QString& text, float x, float y, std::int16_t colour) {
  if (text.isEmpty() || colour == kNone) return;
  printSized(canvas, text, x, y, 13, colourOfNumber(colour));
}

void stripTextAt(Canvas& canvas, const QString& text, std::int16_t row, std::int16_t k,
                 std::int16_t colour) {
  // Columns are 8 pixels wide here, half a cell: k = 35 puts the text at x = 272.
  stripText(canvas, text, static_cast<float>((k - 1) * 8), static_cast<float>((row - 1) * kCell),
            colour);
}

void drawMenuStrip(Canvas& canvas, const QString& text, std::int16_t row, std::int16_t textColour,
                   std::int16_t backColour) {
  if (text.isEmpty()) return;
  const float top = static_cast<float>((row - 1) * kCell);
  fillBoxByNumber(canvas, 0, top, Canvas::kWidth, top + kCell, backColour);
  stripText(canvas, text, 0, top, textColour);
}

void drawStatusLine(Canvas& canvas, const QString& text) {
  // Row 44 starts at y = 688.
  drawMenuStrip(canvas, text, 44, 15, 1);
}

void printSizedText(Canvas& canvas, const QString& text, float x, float y, std::int16_t size,
                    ColourValue colour) {
  canvas.font().name = kStandardFace;
  printSized(canvas, text, x, y, size, colour);
}

void printCaptionLines(Canvas& canvas, const QString& text, float x, float y) {
  QString rest = text;
  float lineY = y;
  // Each piece is printed 15 pixels below the one before, so y = 100 gives lines at 100, 115 and
  // 130; the loop ends at the first empty piece or after 30000 pieces.
  for (int i = 0; i < 30000; ++i) {
    QString piece;
    splitField(QStringLiteral("%"), rest, piece);
    if (piece.isEmpty()) break;
    printSizedText(canvas, piece, x, lineY, 10, colourOfNumber(1));
    lineY += 15;
  }
}

}  // namespace cc
