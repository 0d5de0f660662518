// The window's way of running long work: on a worker thread, while the event loop goes on
// painting the window; presses and clicks that arrive meanwhile are dropped by the window
// (MainWindow::handle), so nothing else, a second save least of all, starts before it ends.
#pragma once

#include <functional>

#include "platform/background_work.h"

namespace cc {

class BackgroundThread : public BackgroundWork {
 public:
  // beforeStart: puts the canvas on screen as it stands, before the wait begins.
  explicit BackgroundThread(std::function<void()> beforeStart = {})
      : beforeStart_(std::move(beforeStart)) {}

  void run(const std::function<void()>& job) override;
  bool busy() const { return busy_; }

 private:
  std::function<void()> beforeStart_;
  bool busy_ = false;
};

}  // namespace cc
