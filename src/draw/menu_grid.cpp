#include "draw/menu_grid.h"

#include "files/text_split.h"

namespace cc {
namespace {

constexpr int kCell = 16;
constexpr std::int16_t kNone = -1;
void printSized(Canvas& canvas, const QString& text, float x, float y, double size,
                ColourValue colour) {
  FontState& font = canvas.font();
  font.colour = colour;
  font.size = size;
  canvas.printText(text, x, y);
}

}  // namespace

void BOX_FILL_RGB(Canvas& canvas, float x1, float y1, float x2, float y2, ColourValue lc) {
  canvas.fillBox(x1, y1, x2, y2, lc);
}

void BOX_FILL(Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t colour) {
  if (colour == kNone) return;
  BOX_FILL_RGB(canvas, x1, y1, x2, y2, QB_COLOR(colour));
}

void CELL_TEXT(Canvas& canvas, const QString& text, float x, float y, std::int16_t colour) {
  if (text.isEmpty() || colour == kNone) return;
  printSized(canvas, text, x, y, 12, QB_COLOR(colour));
}

void CORNER_CELL(Canvas& canvas, const QString& text, std::int16_t textColour,
                 std::int16_t fillColour) {
  if (text.isEmpty()) return;
  MENU_CELL(canvas, text, 1, 1, textColour, fillColour);
}

void MENU_CELL(Canvas& canvas, const QString& text, std::int16_t row, std::int16_t column,
               std::int16_t textColour, std::int16_t fillColour) {
  const float x = static_cast<float>((column - 1) * kCell);
  const float y = static_cast<float>((row - 1) * kCell);
  BOX_FILL(canvas, x, y, x + kCell, y + kCell, fillColour);
  CELL_TEXT(canvas, text, x, y, textColour);
}

void STRIP_TEXT(Canvas& canvas, const QString& text, float x, float y, std::int16_t colour) {
  if (text.isEmpty() || colour == kNone) return;
  printSized(canvas, text, x, y, 13, QB_COLOR(colour));
}

void STRIP_TEXT_AT(Canvas& canvas, const QString& text, std::int16_t row, std::int16_t k,
                   std::int16_t colour) {
  STRIP_TEXT(canvas, text, static_cast<float>((k - 1) * 8), static_cast<float>((row - 1) * kCell),
             colour);
}

void MENU_STRIP(Canvas& canvas, const QString& text, std::int16_t row, std::int16_t textColour,
                std::int16_t backColour) {
  if (text.isEmpty()) return;
  const float top = static_cast<float>((row - 1) * kCell);
  BOX_FILL(canvas, 0, top, Canvas::kWidth, top + kCell, backColour);
  STRIP_TEXT(canvas, text, 0, top, textColour);
}

void STATUS_LINE(Canvas& canvas, const QString& text) {
  MENU_STRIP(canvas, text, 44, 15, 1);
}

void PRINT_TEXT(Canvas& canvas, const QString& text, float x, float y, std::int16_t size,
                ColourValue lc) {
  canvas.font().name = kStandardFace;
  printSized(canvas, text, x, y, size, lc);
}

void PRINT_LINES(Canvas& canvas, const QString& text, float x, float y) {
  QString rest = text;
  float lineY = y;
  for (int i = 0; i < 30000; ++i) {
    QString piece;
    SPLIT_FIELD(QStringLiteral("%"), rest, piece);
    if (piece.isEmpty()) break;
    PRINT_TEXT(canvas, piece, x, lineY, 10, QB_COLOR(1));
    lineY += 15;
  }
}

}  // namespace cc
