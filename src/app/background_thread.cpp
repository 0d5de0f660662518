#include "app/background_thread.h"

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <exception>
#include <thread>

namespace cc {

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
