#include "app/widget_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScreen>
#include <QSignalBlocker>

#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/fonts.h"

namespace cc {
namespace {

// At 96 dpi: pixel size = round(points * 4 / 3).
QFont panelFont(PanelFace face) {
  QFont f(kStandardFace);
  f.setPixelSize(static_cast<int>(face.points * 4.0 / 3.0 + 0.5));
  f.setBold(face.bold);
  f.setItalic(face.italic);
  return f;
}

void paint(QWidget* w, ColourValue background, ColourValue text = 0) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, toQColor(background));
  p.setColor(QPalette::Button, toQColor(background));
  p.setColor(QPalette::Base, toQColor(background));
  p.setColor(QPalette::WindowText, toQColor(text));
  p.setColor(QPalette::ButtonText, toQColor(text));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// The font, colours and hint of a control's row.
void dress(QWidget* w, const ControlRow& row) {
  if (row.face.points > 0) w->setFont(panelFont(row.face));
  if (!row.tip.isEmpty()) w->setToolTip(row.tip);
  if (row.back != kNoColour) paint(w, row.back, row.text);
}

// The number of a control among those of its kind, counted from 1 (SundayCheck is check 1).
int numberFrom(Control first, Control control) {
  return static_cast<int>(control) - static_cast<int>(first) + 1;
}

}  // namespace

void WidgetPanel::add(QWidget* w, const ControlRow& row) {
  w->setGeometry(QRect(row.at, row.size));
  // A press on a control belongs to the control; it never falls through to the canvas.
  w->setAttribute(Qt::WA_NoMousePropagation);
  widgets_[static_cast<int>(row.control)] = w;
  enableWhereSeen(w);
}

void WidgetPanel::enableWhereSeen(QWidget* w) {
  // A control moved off the canvas is out of sight, not out of reach: the keyboard could
  // still focus and press it (Tab, space) while a tool works. Disabled, it takes no focus
  // and no key until it is placed on the canvas again.
  const bool seen = w->geometry().intersects(QRect(0, 0, Canvas::kWidth, Canvas::kHeight));
  if (w->isEnabled() != seen) w->setEnabled(seen);
}

WidgetPanel::WidgetPanel(QWidget* canvas) {
  // The controls keep their small fixed sizes: tighten the gap between a radio or check
  // indicator and its caption, and keep list scroll bars narrow.
  canvas->setStyleSheet(
      QStringLiteral("QRadioButton, QCheckBox { spacing: 1px; }"
                     "QListWidget#short::item { height: 12px; padding: 0px; }"));
  for (const ControlRow& row : panelControlRows()) add(makeControl(canvas, row), row);
}

QWidget* WidgetPanel::makeControl(QWidget* canvas, const ControlRow& row) {
  switch (row.kind) {
    case ControlKind::Button: {
      auto* b = new QPushButton(row.caption, canvas);
      dress(b, row);
      return b;
    }
    case ControlKind::Group:
      return makeGroup(canvas, row);
    case ControlKind::Check:
      return makeCheck(canvas, row);
    case ControlKind::List:
      return makeList(canvas, row);
    case ControlKind::Chooser:
      return makeChooser(canvas, row);
    case ControlKind::BrowserPart:
      return makeBrowserPart(canvas, row);
    case ControlKind::Label: {
      auto* l = new QLabel(row.caption, canvas);
      dress(l, row);
      return l;
    }
  }
  return nullptr;
}

QWidget* WidgetPanel::makeGroup(QWidget* canvas, const ControlRow& row) {
  auto* f = new QGroupBox(row.caption, canvas);
  dress(f, row);
  f->setFlat(true);
  const int group = numberFrom(Control::FillDirectionGroup, row.control);
  for (const OptionRow& o : panelOptionRows()) {
    if (o.group != row.control) continue;
    auto* r = new QRadioButton(QString::fromUtf8(o.caption), f);
    r->setFont(panelFont({}));
    paint(r, row.back);
    r->setGeometry(o.place);
    options_[{group, o.index}] = r;
    QObject::connect(r, &QRadioButton::clicked, [this, group] {
      if (optionClicked) optionClicked(group);
    });
  }
  return f;
}

QWidget* WidgetPanel::makeCheck(QWidget* canvas, const ControlRow& row) {
  const int n = numberFrom(Control::SundayCheck, row.control);
  auto* c = new QCheckBox(row.caption, canvas);
  dress(c, row);
  checks_[n - 1] = c;
  QObject::connect(c, &QCheckBox::clicked, [this, n] {
    if (checkClicked) checkClicked(n);
  });
  return c;
}

QWidget* WidgetPanel::makeList(QWidget* canvas, const ControlRow& row) {
  const int n = numberFrom(Control::YearList, row.control);
  const QStringList rows = listEntries(row.control);
  auto* l = new QListWidget(canvas);
  dress(l, row);
  l->addItems(rows);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The month and frame-width lists are too narrow for a scroll bar; all their rows fit.
  const bool allRowsFit = rows.size() * 12 <= row.size.height();
  if (allRowsFit) l->setObjectName(QStringLiteral("short"));
  l->setVerticalScrollBarPolicy(allRowsFit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
  lists_[n - 1] = l;
  QObject::connect(l, &QListWidget::currentRowChanged, [this, n](int) {
    if (listClicked) listClicked(n);
  });
  return l;
}

// A chooser of the saves (the output size, the photo's fit): its caption and the entries
// the core gives it.
QWidget* WidgetPanel::makeChooser(QWidget* canvas, const ControlRow& row) {
  auto* chooserRow = new QWidget(canvas);
  paint(chooserRow, row.back);
  auto* layout = new QHBoxLayout(chooserRow);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  auto* caption = new QLabel(row.caption, chooserRow);
  caption->setFont(panelFont({9, true}));
  auto* box = new QComboBox(chooserRow);
  box->setFont(panelFont({}));
  box->setToolTip(row.tip);
  layout->addWidget(caption);
  layout->addWidget(box, 1);
  choosers_[row.control] = box;
  const bool size = row.control == Control::OutputSizeChooser;
  QObject::connect(box, &QComboBox::activated, [this, size](int) {
    const std::function<void()>& chosen = size ? sizeChosen : fitChosen;
    if (chosen) chosen();
  });
  return chooserRow;
}

QComboBox* WidgetPanel::chooser(Control control) const {
  const auto it = choosers_.find(control);
  return it == choosers_.end() ? nullptr : it->second;
}

void WidgetPanel::setChooserEntries(Control control, const QStringList& entries, int shown) {
  QComboBox* box = chooser(control);
  const QSignalBlocker block(box);
  box->clear();
  box->addItems(entries);
  box->setCurrentIndex(shown);
}

QWidget* WidgetPanel::makeBrowserPart(QWidget* canvas, const ControlRow& row) {
  // The browser makes its three lists at once, at its first part's place in the order.
  if (!browser_) browser_ = new PictureBrowser(canvas);
  QWidget* w = browser_->files();
  if (row.control == Control::DriveList) w = browser_->drives();
  if (row.control == Control::FolderList) w = browser_->folders();
  dress(w, row);
  return w;
}

QPushButton* WidgetPanel::button(Control control) const {
  return qobject_cast<QPushButton*>(widget(control));
}

QRadioButton* WidgetPanel::optionButton(int group, int index) const {
  const auto it = options_.find({group, index});
  return it == options_.end() ? nullptr : it->second;
}

void WidgetPanel::place(Control control, int left, int top) {
  QWidget* w = widget(control);
  w->move(left, top);
  enableWhereSeen(w);
}
int WidgetPanel::left(Control control) const {
  return widget(control)->x();
}
int WidgetPanel::top(Control control) const {
  return widget(control)->y();
}

void WidgetPanel::setCaption(Control control, const QString& caption) {
  QWidget* w = widget(control);
  if (auto* b = qobject_cast<QPushButton*>(w))
    b->setText(caption);
  else if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(caption);
  else if (auto* g = qobject_cast<QGroupBox*>(w))
    g->setTitle(caption);
}

void WidgetPanel::setCheck(int n, int value) {
  QCheckBox* c = checkBox(n);
  if (c->isChecked() == (value != 0)) return;  // unchanged: no click
  {
    const QSignalBlocker block(c);
    c->setChecked(value != 0);
  }
  if (checkClicked) checkClicked(n);
}

int WidgetPanel::check(int n) const {
  return checkBox(n)->isChecked() ? 1 : 0;
}

void WidgetPanel::setOption(int group, int index, bool on) {
  QRadioButton* r = optionButton(group, index);
  if (!r) return;
  if (!on) {
    // Radio buttons refuse to be switched off one by one while they are exclusive.
    r->setAutoExclusive(false);
    r->setChecked(false);
    r->setAutoExclusive(true);
    return;
  }
  r->setChecked(true);
  if (optionClicked) optionClicked(group);
}

bool WidgetPanel::option(int group, int index) const {
  const QRadioButton* r = optionButton(group, index);
  return r && r->isChecked();
}

namespace {

// Before an option button shows its hint, the hint is asked again.
class TipWatch : public QObject {
 public:
  TipWatch(QObject* parent, std::function<void(QRadioButton*)> refresh)
      : QObject(parent), refresh_(std::move(refresh)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ToolTip)
      if (auto* r = qobject_cast<QRadioButton*>(watched)) refresh_(r);
    return false;  // the button shows the hint as it stands now
  }

 private:
  std::function<void(QRadioButton*)> refresh_;
};

}  // namespace

void WidgetPanel::setOptionTips(int group, std::function<QString(int)> tip) {
  if (!tipWatch_)
    tipWatch_ = new TipWatch(widget(Control::HolidaySetGroup), [this](QRadioButton* r) {
      for (const auto& [at, button] : options_)
        if (button == r && tips_.count(at.first)) r->setToolTip(tips_[at.first](at.second));
    });
  tips_[group] = std::move(tip);
  for (const auto& [at, r] : options_) {
    if (at.first != group) continue;
    r->setToolTip(tips_[group](at.second));
    r->removeEventFilter(tipWatch_);
    r->installEventFilter(tipWatch_);
  }
}

void WidgetPanel::selectRow(int n, int row) {
  QListWidget* l = list(n);
  {
    const QSignalBlocker block(l);
    l->setCurrentRow(row);
  }
  if (listClicked) listClicked(n);
}

int WidgetPanel::selectedRow(int n) const {
  return list(n)->currentRow();
}
int WidgetPanel::rowCount(int n) const {
  return list(n)->count();
}
QString WidgetPanel::rowText(int n, int row) const {
  const QListWidgetItem* item = list(n)->item(row);
  return item ? item->text() : QString();
}

void WidgetPanel::setSizeEntries(const QStringList& entries, int shown) {
  setChooserEntries(Control::OutputSizeChooser, entries, shown);
}

int WidgetPanel::shownSize() const {
  return sizeBox()->currentIndex();
}

void WidgetPanel::setFitEntries(const QStringList& entries, int shown) {
  setChooserEntries(Control::FitChooser, entries, shown);
}

int WidgetPanel::shownFit() const {
  return fitBox()->currentIndex();
}

QSize WidgetPanel::screenSize() const {
  const QScreen* screen = sizeBox()->screen();
  if (!screen) return {};
  return (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
}

}  // namespace cc
