#include "app/front_requests.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <future>

namespace cc {
namespace {

// Runs the ask on a thread of its own while this thread's event loop lets the window answer.
bool ask(const QString& folder) {
  std::future<bool> asked =
      std::async(std::launch::async, [folder] { return askWindowToFront(folder); });
  while (asked.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
    QApplication::processEvents();
  return asked.get();
}

// A second start reaches the window of its own folder only (also by another path to it), and
// only with the request itself; a request before the window is ready waits for it.
TEST(FrontRequests, ASecondStartRaisesTheWindowOfItsFolderOnly) {
  QTemporaryDir folder, other;
  const QString link = other.filePath("link");
  ASSERT_TRUE(QFile::link(folder.path(), link));
  FrontRequests requests(folder.path());
  ASSERT_TRUE(requests.listening());
  int raised = 0;
  std::future<bool> early =
      std::async(std::launch::async, [&] { return askWindowToFront(folder.path()); });
  for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
  requests.setRaise([&] { ++raised; });
  while (early.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
    QApplication::processEvents();
  EXPECT_TRUE(early.get()) << "answered once the window is ready";
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(ask(link)) << "the same folder by a link";
  EXPECT_EQ(raised, 2);
  EXPECT_FALSE(ask(other.path())) << "no window listens for another folder";

  // Anything but the request is dropped unanswered.
  QLocalSocket junk;
  junk.connectToServer(requests.socketName());
  ASSERT_TRUE(junk.waitForConnected(1000));
  junk.write("rm -rf ~\nraise\n");
  junk.flush();
  for (int i = 0; i < 50 && junk.state() == QLocalSocket::ConnectedState; ++i)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_NE(junk.state(), QLocalSocket::ConnectedState);
  EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace cc
