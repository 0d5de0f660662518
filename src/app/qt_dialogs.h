// Real message and input boxes.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/dialogs.h"

namespace cc {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent) : parent_(parent) {}
  void message(const QString& prompt, Icon icon, const std::optional<QString>& title) override;
  QString input(const QString& prompt, const QString& title) override;

  // Run before a box opens: the window puts on screen what the press has drawn so far, so
  // what stands behind the box is what the flow has made of the canvas.
  void setBeforeShow(std::function<void()> beforeShow) { beforeShow_ = std::move(beforeShow); }

 private:
  void showWhatChanged() {
    if (beforeShow_) beforeShow_();
  }

  QWidget* parent_;
  std::function<void()> beforeShow_;
};

}  // namespace cc
