// Work that may take longer than a frame (drawing and encoding a large picture), run away
// from the event thread. The window runs it on a worker thread and keeps painting
// meanwhile, taking no press or click until it is done; tests and the command lines run it
// in place. Either way run() returns when the work has finished, so the flows that use it
// go on step by step as before.
#pragma once

#include <functional>

namespace cc {

class BackgroundWork {
 public:
  virtual ~BackgroundWork() = default;
  // Runs the job and returns once it has finished. The job must not touch the studio (its
  // canvas, dialogs, panel, picture cache or records): it gets what it needs by value.
  virtual void run(const std::function<void()>& job) = 0;
};

// Runs every job at once on the calling thread.
class InPlaceWork : public BackgroundWork {
 public:
  void run(const std::function<void()>& job) override { job(); }
};

}  // namespace cc
