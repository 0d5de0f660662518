#include "app/background_thread.h"

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <exception>
#include <thread>

namespace cc {

BackgroundThread::BackgroundThread(std::function<void()> beforeStart,
                                   std::function<void(std::function<void()>)> finish)
    : beforeStart_(std::move(beforeStart)),
      finish_(std::move(finish)),
      receiver_(std::make_unique<QObject>()),
      started_(std::make_shared<Started>()) {
  started_->receiver = receiver_.get();
}

BackgroundThread::~BackgroundThread() {
  // Taken under the lock, so no thread posts to the receiver while it goes; what was posted
  // already goes with it.
  std::lock_guard<std::mutex> lock(started_->mutex);
  started_->receiver = nullptr;
}

void BackgroundThread::start(std::function<void()> job, std::function<void()> done) {
  std::lock_guard<std::mutex> lock(started_->mutex);
  started_->queue.push_back({std::move(job), std::move(done)});
  if (started_->working) return;
  started_->working = true;
  // One thread takes the started jobs in turn, so pictures chosen one after the other are not
  // decoded all at once; it is not waited for: a picture that takes minutes to decode holds up
  // nothing, not even the program's end (see main).
  std::thread([started = started_, finish = finish_] {
    for (;;) {
      Started::Job next;
      {
        std::lock_guard<std::mutex> lock(started->mutex);
        if (started->queue.empty()) {
          started->working = false;
          return;
        }
        next = std::move(started->queue.front());
        started->queue.pop_front();
      }
      next.job();
      std::lock_guard<std::mutex> lock(started->mutex);
      if (!started->receiver) continue;
      QMetaObject::invokeMethod(
          started->receiver,
          [finish, done = std::move(next.done)] {
            if (finish)
              finish(done);
            else
              done();
          },
          Qt::QueuedConnection);
    }
  }).detach();
}

bool BackgroundThread::startedRunning() const {
  std::lock_guard<std::mutex> lock(started_->mutex);
  return started_->working;
}

void BackgroundThread::run(const std::function<void()>& job) {
  if (beforeStart_) beforeStart_();
  busy_ = true;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  QEventLoop loop;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      job();
    } catch (...) {
      // Whatever the job throws (a fatal stop, or no memory from Qt or the standard library)
      // may not leave its thread: it is thrown again on the event thread.
      failure = std::current_exception();
    }
    // Queued: the loop may not have started yet, and it ends only in its own thread.
    QMetaObject::invokeMethod(
        &loop, [&loop] { loop.exit(0); }, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  QApplication::restoreOverrideCursor();
  busy_ = false;
  if (failure) std::rethrow_exception(failure);
}

}  // namespace cc
