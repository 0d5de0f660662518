#include "tools/palette_tool.h"

#include "draw/palette.h"
#include "draw/snapshots.h"
#include "files/messages.h"
#include "files/record_io.h"
#include "files/settings_record.h"
#include "tools/preview.h"

namespace cc {
namespace {

// A press on the idle screen: a palette slot opens its chooser.
Mode pickSlot(Studio& studio, QPointF press) {
  std::int16_t slot = -1;
  QString name;
  paletteSlotAt(studio, kPaletteFile, static_cast<float>(press.x()), static_cast<float>(press.y()),
                slot, name);
  if (slot == -1) return Mode::Idle;
  writeChosenSlot(studio, slot);
  showColourChooser(studio, name);
  return Mode::ColourChoice;
}

// A press on the chooser: its colour goes to the chosen slot (and the settings for slots 1
// and 2), then the palette is drawn again over the preview.
Mode pickColour(Studio& studio, QPointF press) {
  CalendarSettings settings = readSettings(studio);
  const std::optional<ColourValue> colour = pickChooserColour(studio, press);
  if (!colour) return Mode::ColourChoice;
  const std::int16_t slot = readChosenSlot(studio);
  if (slot < 1) {
    // Without the slot record the pick has no slot to go to; line 0 is the header.
    studio.dialogs.message(QStringLiteral("どの色を変えるのか分からないため、色を保存しません"
                                          "でした（%1 が読めません）。")
                               .arg(kChosenSlotRecord));
  } else if (storePaletteColour(studio, kPaletteFile, slot, *colour)) {
    if (slot == 1 || slot == 2) {
      (slot == 1 ? settings.startColour : settings.endColour) = *colour;
      writeSettings(studio, settings);
    }
  } else {
    studio.dialogs.message(kPaletteFile + QStringLiteral(" に色を保存できませんでした。"));
  }
  showNotice(studio.dialogs, restoreAndDeleteSnapshot(studio, kPaletteSnapshot));
  showPreview(studio);
  saveSnapshot(studio, kPaletteSnapshot);
  drawPaletteFrom(studio, kPaletteFile);
  return Mode::Idle;
}

}  // namespace

void showPalette(Studio& studio) {
  saveSnapshot(studio, kPaletteSnapshot);
  drawPalette(studio);
}

Mode palettePress(Studio& studio, QPointF press) {
  switch (studio.mode) {
    case Mode::Start:
      showPalette(studio);
      return Mode::Idle;
    case Mode::Idle:
      return pickSlot(studio, press);
    case Mode::ColourChoice:
      return pickColour(studio, press);
    default:
      return studio.mode;
  }
}

void showColourUnderPress(Studio& studio, QPointF press, Mode mode) {
  if (mode != Mode::Idle) return;
  const auto x = static_cast<float>(press.x()), y = static_cast<float>(press.y());
  if (650 <= x && x <= 683 && 298 <= y && y <= 349) return;
  const ColourValue colour = studio.canvas.pixel(x, y);
  studio.dialogs.message(QStringLiteral("X=") + singleDigits(x) + QStringLiteral("  ,  Y=") +
                         singleDigits(y) + QStringLiteral("\n\n色値=") + QString::number(colour));
}

}  // namespace cc
