// The panel's controls as rows of a table: what each control is, its caption, size,
// colours and font, and where it stands at start; the option buttons of the groups; the
// rows of the three lists.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "platform/colour.h"
#include "platform/panel.h"

namespace cc {

// A font of the panel: the standard face at a size in points; 0 keeps the parent's font.
struct PanelFace {
  double points = 9;
  bool bold = false;
  bool italic = false;
};

enum class ControlKind { Button, Group, Check, List, Chooser, BrowserPart, Label };

struct ControlRow {
  Control control;
  ControlKind kind;
  QString caption;
  QSize size;
  ColourValue back = kNoColour;  // kNoColour: the style's own colours
  ColourValue text = 0;
  PanelFace face = {};
  QString tip = {};
  QPoint at = {kOffCanvas, 0};  // off the canvas unless the control is always seen
};

// An option button: its group, its index in the group, caption and place in the group.
struct OptionRow {
  Control group;
  int index;
  const char* caption;
  QRect place;
};

// Every control in the order it is made, which is the keyboard's tab order and the order
// the controls lie over one another.
std::vector<ControlRow> panelControlRows();

std::span<const OptionRow> panelOptionRows();

// The rows of the year, month or frame-width list.
QStringList listEntries(Control list);

}  // namespace cc
