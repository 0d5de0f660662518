#include "app/widget_panel.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QSignalBlocker>

#include "files/program_texts.h"
#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/fonts.h"

namespace cc {
namespace {

constexpr ColourValue kFrameColour = 13158655;
constexpr ColourValue kBrowserColour = 12648384;
constexpr ColourValue kToolGreen = 65280;
constexpr ColourValue kCalendarOlive = 49344;
constexpr ColourValue kHolidayPink = 16761087;

const QString kGothic = kStandardFace;

// A font at 96 dpi: pixel size = round(points * 4 / 3).
QFont panelFont(double points, bool bold = false, bool italic = false) {
  QFont f(kGothic);
  f.setPixelSize(static_cast<int>(points * 4.0 / 3.0 + 0.5));
  f.setBold(bold);
  f.setItalic(italic);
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

QLabel* label(QWidget* parent, const QString& text, ColourValue back, ColourValue fore,
              const QFont& font) {
  auto* l = new QLabel(text, parent);
  paint(l, back, fore);
  l->setFont(font);
  return l;
}

}  // namespace

void WidgetPanel::add(Control control, QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(left, top, width, height);
  // A press on a control belongs to the control; it never falls through to the canvas.
  w->setAttribute(Qt::WA_NoMousePropagation);
  widgets_[static_cast<int>(control)] = w;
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
  const QFont normal = panelFont(9);
  const QFont bold9 = panelFont(9, true);
  const int off = kOffCanvas;

  auto command = [&](Control c, const QString& text, int w, int h, ColourValue colour,
                     bool coloured) {
    auto* b = new QPushButton(text, canvas);
    b->setFont(normal);
    if (coloured) paint(b, colour);
    add(c, b, off, 0, w, h);
    return b;
  };
  command(Control::NoticeButton, QStringLiteral("Copyright"), 81, 33, 0, false);
  place(Control::NoticeButton, 24, 576);
  command(Control::PlaceButton, QStringLiteral("カレンダ貼り付け"), 113, 25, kCalendarOlive, true);
  command(Control::TextButton, QStringLiteral("文字書き込み"), 89, 25, kToolGreen, true);
  command(Control::ButtonTextButton, QStringLiteral("ボタン文字書き込み"), 121, 25, kToolGreen,
          true);
  command(Control::SelectorButton, QString(), 185, 33, 0, false);
  command(Control::PasteButton, QStringLiteral("画像貼付け"), 73, 25, 0, false);
  command(Control::FileNameCheckButton, QStringLiteral("ファイル名チェック"), 113, 33, 0, false);

  struct OptionSpec {
    int index;
    const char* text;
    int x, y, w, h;
  };
  auto frame = [&](Control c, int group, const QString& title, int w, int h, ColourValue caption,
                   const QFont& captionFont, std::initializer_list<OptionSpec> buttons) {
    auto* f = new QGroupBox(title, canvas);
    paint(f, kFrameColour, caption);
    f->setFont(captionFont);
    f->setFlat(true);
    add(c, f, off, 0, w, h);
    for (const OptionSpec& s : buttons) {
      auto* r = new QRadioButton(QString::fromUtf8(s.text), f);
      r->setFont(normal);
      paint(r, kFrameColour);
      r->setGeometry(s.x, s.y, s.w, s.h);
      options_[{group, s.index}] = r;
      QObject::connect(r, &QRadioButton::clicked, [this, group] {
        if (optionClicked) optionClicked(group);
      });
    }
  };
  frame(Control::FillDirectionGroup, 1, QStringLiteral("背景塗り方向"), 105, 49, 0, normal,
        {{0, "→", 8, 16, 33, 25}, {1, "↓", 56, 16, 41, 25}});
  frame(Control::SizeGroup, 2, QStringLiteral("大きさ"), 153, 57, 0, normal,
        {{1, "小", 8, 16, 33, 33},
         {2, "中", 40, 16, 41, 33},
         {3, "大", 72, 16, 33, 33},
         {4, "特", 104, 16, 33, 33}});
  frame(Control::MonthStyleGroup, 3, QStringLiteral("月"), 97, 161, colourOfNumber(9), bold9,
        {{1, "日本(数字)", 8, 16, 81, 33},
         {2, "英語", 8, 48, 49, 33},
         {3, "日本（仮名）", 8, 80, 81, 33},
         {4, "日本（漢字）", 8, 120, 81, 33}});
  frame(Control::WeekdayStyleGroup, 4, QStringLiteral("曜日"), 89, 49, 0, normal,
        {{1, "日", 8, 16, 33, 25}, {2, "英", 48, 16, 33, 25}});
  frame(Control::HolidaySetGroup, 5, QStringLiteral("追加休日"), 209, 57, colourOfNumber(12), bold9,
        {{0, "無し", 8, 24, 41, 25},
         {1, "1", 56, 24, 25, 25},
         {2, "2", 96, 24, 33, 25},
         {3, "3", 136, 24, 25, 25},
         {4, "4", 168, 24, 33, 25}});

  const char* weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
  for (int n = 1; n <= 7; ++n) {
    auto* c = new QCheckBox(QString::fromUtf8(weekdays[n - 1]), canvas);
    c->setFont(normal);
    paint(c, kWindowColour);
    add(checkControl(n), c, off, 0, 33, 33);
    checks_[n - 1] = c;
    QObject::connect(c, &QCheckBox::clicked, [this, n] {
      if (checkClicked) checkClicked(n);
    });
  }
  // The calendar conventions: Monday first, Saturdays in blue, the Japanese era.
  const struct {
    const char* text;
    int width;
    const char* tip;
  } conventions[] = {
      {"月曜始まり", 92, "週を月曜から日曜の順に並べます"},
      {"土曜を青", 80, "休日でない土曜の数字と曜日を青で書きます"},
      {"和暦", 52, "年を和暦（令和9年など）で書きます"},
  };
  for (int i = 0; i < 3; ++i) {
    const int n = kHolidayChecks + 1 + i;
    auto* c = new QCheckBox(QString::fromUtf8(conventions[i].text), canvas);
    c->setFont(normal);
    c->setToolTip(QString::fromUtf8(conventions[i].tip));
    paint(c, kWindowColour);
    add(checkControl(n), c, off, 0, conventions[i].width, 25);
    checks_[n - 1] = c;
    QObject::connect(c, &QCheckBox::clicked, [this, n] {
      if (checkClicked) checkClicked(n);
    });
  }

  auto listBox = [&](int n, const QStringList& rows, int w, int h) {
    auto* l = new QListWidget(canvas);
    l->setFont(normal);
    l->addItems(rows);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The month and frame-width lists are too narrow for a scroll bar; all their rows fit.
    const bool allRowsFit = rows.size() * 12 <= h;
    if (allRowsFit) l->setObjectName(QStringLiteral("short"));
    l->setVerticalScrollBarPolicy(allRowsFit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    add(listControl(n), l, off, 0, w, h);
    lists_[n - 1] = l;
    QObject::connect(l, &QListWidget::currentRowChanged, [this, n](int) {
      if (listClicked) listClicked(n);
    });
  };
  QStringList years, months;
  for (int y = 1800; y <= 2200; ++y) years << QString::number(y);
  for (int m = 1; m <= 12; ++m) months << QString::number(m);
  listBox(1, years, 57, 148);
  listBox(2, months, 25, 148);
  listBox(3, {"4", "8", "16", "24", "32", "40", "48", "56", "64", "72", "80", "88", "96"}, 25, 160);

  // The output size of the saves: its caption and the entries the core gives it.
  auto* sizes = new QWidget(canvas);
  paint(sizes, kWindowColour);
  auto* sizeRow = new QHBoxLayout(sizes);
  sizeRow->setContentsMargins(0, 0, 0, 0);
  sizeRow->setSpacing(4);
  auto* sizeCaption = new QLabel(QStringLiteral("出力サイズ"), sizes);
  sizeCaption->setFont(bold9);
  sizeBox_ = new QComboBox(sizes);
  sizeBox_->setFont(normal);
  sizeBox_->setToolTip(
      QStringLiteral("保存のたびに BMP と同じ番号で、この大きさの PNG も書きます"
                     "（1024×768 は BMP だけ）"));
  sizeRow->addWidget(sizeCaption);
  sizeRow->addWidget(sizeBox_, 1);
  add(Control::OutputSizeChooser, sizes, off, 0, 236, 24);
  QObject::connect(sizeBox_, &QComboBox::activated, [this](int) {
    if (sizeChosen) sizeChosen();
  });

  browser_ = new PictureBrowser(canvas);
  auto browserPart = [&](Control c, QWidget* w, int width, int height) {
    w->setFont(normal);
    paint(w, kBrowserColour);
    add(c, w, off, 0, width, height);
  };
  browserPart(Control::DriveList, browser_->drives(), 57, 20);
  browserPart(Control::FolderList, browser_->folders(), 225, 352);
  browserPart(Control::FileList, browser_->files(), 177, 352);

  const QFont label5Font = panelFont(9, true, true);
  add(Control::HolidayLabel,
      label(canvas, QStringLiteral("休日"), kHolidayPink, colourOfNumber(12),
            panelFont(9.75, true)),
      off, 0, 33, 17);
  add(Control::YearLabel, label(canvas, QStringLiteral("年"), kWindowColour, 0, bold9), off, 0, 17,
      17);
  add(Control::MonthLabel,
      label(canvas, QStringLiteral("月"), kWindowColour, colourOfNumber(9), bold9), off, 0, 17, 17);
  add(Control::FrameWidthLabel, label(canvas, QStringLiteral("枠幅"), kWindowColour, 0, normal),
      off, 0, 25, 17);
  add(Control::DriveLabel,
      label(canvas, QStringLiteral("ドライブ"), kWindowColour, 128, label5Font), off, 0, 49, 17);
  add(Control::PathLabel, label(canvas, QStringLiteral("パス"), kWindowColour, 128, label5Font),
      off, 0, 33, 17);
  add(Control::FileLabel, label(canvas, QStringLiteral("ファイル"), kWindowColour, 128, label5Font),
      off, 0, 49, 17);
  add(Control::TitleLabel,
      label(canvas, kProgramTitle, kWindowColour, 8421376, panelFont(21.75, true)), 760, 16, 193,
      33);
  add(Control::CopyrightLabel, label(canvas, kCopyrightLine, kWindowColour, 0, panelFont(12)), 8,
      616, 361, 25);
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

void WidgetPanel::setOptionTip(int group, int index, const QString& tip) {
  if (QRadioButton* r = optionButton(group, index)) r->setToolTip(tip);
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
  const QSignalBlocker block(sizeBox_);
  sizeBox_->clear();
  sizeBox_->addItems(entries);
  sizeBox_->setCurrentIndex(shown);
}

int WidgetPanel::shownSize() const {
  return sizeBox_->currentIndex();
}

QSize WidgetPanel::screenSize() const {
  const QScreen* screen = sizeBox_->screen();
  if (!screen) return {};
  return (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
}

}  // namespace cc
