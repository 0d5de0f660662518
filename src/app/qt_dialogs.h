// Real message and input boxes.
#pragma once

#include <QWidget>

#include "platform/dialogs.h"

namespace cc {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent) : parent_(parent) {}
  void message(const QString& prompt, Icon icon, const std::optional<QString>& title) override;
  QString input(const QString& prompt, const QString& title) override;

 private:
  QWidget* parent_;
};

}  // namespace cc
