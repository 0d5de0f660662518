// Work that may take longer than a frame, run away from the event thread: drawing and
// encoding a large picture, which the flow waits for (run), and decoding the idle screen's
// thumbnails, which it does not (start). The window runs both on worker threads and keeps
// painting meanwhile; during run() it takes no press or click. Tests and the command lines
// run both in place, so a flow goes on step by step as before.
#pragma once

#include <functional>

namespace cc {

class BackgroundWork {
 public:
  virtual ~BackgroundWork() = default;
  // Runs the job and returns once it has finished. The job must not touch the studio (its
  // canvas, dialogs, panel, picture cache or records): it gets what it needs by value.
  virtual void run(const std::function<void()>& job) = 0;
  // Starts the job and returns at once; `done` runs on the event thread once the job has
  // finished, between events (never inside a handler, nor during run()). The job, which must
  // not throw, gets what it needs by value as run()'s does; `done` may use the studio.
  virtual void start(std::function<void()> job, std::function<void()> done) = 0;
};

// Runs every job at once on the calling thread.
class InPlaceWork : public BackgroundWork {
 public:
  void run(const std::function<void()>& job) override { job(); }
  void start(std::function<void()> job, std::function<void()> done) override {
    job();
    done();
  }
};

}  // namespace cc
