// The window's way of running long work off the event thread. run(): on a worker thread
// while the event loop goes on painting the window; presses and clicks that arrive meanwhile
// are dropped by the window (MainWindow::handle), so nothing else, a second save least of
// all, starts before it ends. start(): on a thread of its own, its end handed back to the
// event thread through the window.
#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/background_work.h"

namespace cc {

class BackgroundThread : public BackgroundWork {
 public:
  // beforeStart: puts the canvas on screen as it stands, before run()'s wait begins.
  // finish: runs a started job's end on the event thread, as the window runs an event.
  explicit BackgroundThread(std::function<void()> beforeStart = {},
                            std::function<void(std::function<void()>)> finish = {});
  // Started jobs still running end later with nobody to hand their end to.
  ~BackgroundThread() override;

  void run(const std::function<void()>& job) override;
  void start(std::function<void()> job, std::function<void()> done) override;
  bool busy() const { return busy_; }
  // Whether a started job is still waiting or running.
  bool startedRunning() const;

 private:
  // What the started jobs' threads share with the window: they may outlive it.
  struct Started {
    struct Job {
      std::function<void()> job, done;
    };
    std::mutex mutex;
    QObject* receiver = nullptr;  // null once the window is gone
    std::deque<Job> queue;        // started, not yet taken up
    bool working = false;         // a thread takes them up
  };

  std::function<void()> beforeStart_;
  std::function<void(std::function<void()>)> finish_;
  std::unique_ptr<QObject> receiver_;
  std::shared_ptr<Started> started_;
  bool busy_ = false;
};

}  // namespace cc
