// The drawing surface and its pixel-exact primitives: the window's persistent 1024x768
// canvas, or an output of another size that a composition is drawn on.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QString>
#include <vector>

#include "platform/colour.h"
#include "platform/fonts.h"

namespace cc {

// Drawing state for text that stays in force until changed.
struct FontState {
  // Everything but the colour, which does not change the font.
  bool sameFont(const FontState& o) const {
    return name == o.name && size == o.size && bold == o.bold && italic == o.italic &&
           underline == o.underline && strikeout == o.strikeout;
  }

  QString name = kStandardFace;
  double size = 9;  // points, drawn at 96 dpi
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  ColourValue colour = 0;
};

// Maps a fractional canvas coordinate to its pixel: floor(v + 0.5).
int pixelOf(double v);

// Puts the corners in order: x1 <= x2, then y1 <= y2.
void orderCorners(float& x1, float& y1, float& x2, float& y2);

class Canvas {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;

  // The window's canvas, 1024x768.
  Canvas();
  // A canvas of another size (an output picture); filled with the window colour.
  explicit Canvas(QSize size);

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  QSize size() const { return image_.size(); }

  const QImage& image() const { return image_; }

  // 1-pixel line from (x1, y1); the end point itself is not painted.
  void line(double x1, double y1, double x2, double y2, ColourValue colour);
  // Outline through both corners.
  void box(double x1, double y1, double x2, double y2, ColourValue colour);
  // Solid rectangle, both corners included.
  void fillBox(double x1, double y1, double x2, double y2, ColourValue colour);
  // Solid rectangle from a corner and a size: the far corner is (x + w, y + h), included.
  void fillBoxSize(double x, double y, double w, double h, ColourValue colour);

  FontState& font() { return font_; }
  const FontState& font() const { return font_; }
  // Paints only the glyphs of the text; (x, y) is the top-left of the text line.
  void printText(const QString& text, double x, double y);
  // Paints a text in the given font and colour, anti-aliased, its baseline starting at
  // (x, baseline); the font state is left as it is.
  void printTextAt(const QFont& font, const QString& text, double x, double baseline,
                   ColourValue colour);
  // Width and height in pixels of a text in the current font state.
  QSize textSize(const QString& text) const;

  // The colour value of a pixel, -1 outside the canvas.
  ColourValue pixel(double x, double y) const;

  // The picture scaled into the rectangle; a negative width (height) runs leftwards
  // (upwards) from x (y), x (y) being its last column (row), and mirrors the picture.
  void paintPicture(const QImage& picture, double x, double y, double w, double h);
  // The canvas shows the picture from its top-left; everything drawn before is gone.
  void setPicture(const QImage& picture);

  // The region changed since the last call, then forgets it.
  QRegion takeDirty();
  // Ends the current part of the changed region and returns it: what is drawn next starts a
  // part of its own, so two drawings far apart are repainted without everything between.
  QRect closeDirtyPart();
  // Counts every drawing: the same count twice means nothing was drawn in between.
  quint64 changeCount() const { return changes_; }
  // The picture's pixels back in the region; the picture has the canvas's size and format.
  void restoreFrom(const QImage& picture, const QRegion& region);

  // Direct scanline access for fast fills (the caller marks what it touched).
  QRgb* scanLine(int y) { return reinterpret_cast<QRgb*>(image_.scanLine(y)); }
  void markDirty(const QRect& r) { touch(r); }

 private:
  void touch(const QRect& r);
  void plot(int x, int y, QRgb c);
  void hspan(int x1, int x2, int y, QRgb c);
  void vspan(int x, int y1, int y2, QRgb c);

  // A font made for a font state, with the shaped glyphs of the texts printed in it.
  struct PreparedFont {
    FontState state;
    QFont font;
    int ascent = 0;
    int height = 0;
    QHash<QString, QList<QGlyphRun>> shaped;
  };
  PreparedFont& prepared();

  QImage image_;
  FontState font_;
  QRect dirty_;          // the open part of the changed region
  QRegion closedParts_;  // its parts closed before
  quint64 changes_ = 0;
  std::vector<PreparedFont> prepared_;  // the last few font states, newest last
};

// The QFont for a font state at 96 dpi (pixel size = round(points * 4 / 3)).
QFont fontFor(const FontState& state);

}  // namespace cc
