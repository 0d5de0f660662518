// Real message and input boxes.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "platform/dialogs.h"

namespace cc {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent) : parent_(parent) {}
  void message(const QString& prompt, Icon icon, const std::optional<QString>& title) override;
  QString input(const QString& prompt, const QString& title) override;
  void messageWithFolder(const QString& prompt, const QString& folder) override;

  // Run before a box opens: the window puts on screen what the press has drawn so far, so
  // what stands behind the box is what the flow has made of the canvas.
  void setBeforeShow(std::function<void()> beforeShow) { beforeShow_ = std::move(beforeShow); }

 private:
  void showWhatChanged() {
    if (beforeShow_) beforeShow_();
  }
  // The folder in the desktop's file manager; a failure is told when it comes.
  void openFolder(const QString& folder);
  // Tells that the folder could not be opened (why: what the opener said) and shows its path
  // to copy.
  void folderNotOpened(const QString& folder, const QString& why);

  QWidget* parent_;
  std::function<void()> beforeShow_;
  // Gone with this object: an opener that fails later tells nobody.
  std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace cc
