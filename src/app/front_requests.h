// One window per working folder: the window that owns a folder listens on a local socket
// named after the folder, in the user's own runtime folder, and a second start on the folder
// asks it to come to the front instead of opening a window of its own.
#pragma once

#include <QLocalServer>
#include <QPointer>
#include <QString>
#include <functional>

class QLocalSocket;

namespace cc {

class FrontRequests : public QObject {
 public:
  // Listens for second starts on the working folder at workRoot (nothing when the user has
  // no private runtime folder). Requests that come before setRaise() wait for it.
  explicit FrontRequests(const QString& workRoot, QObject* parent = nullptr);

  // What a request does: brings the window to the front.
  void setRaise(std::function<void()> raise);
  bool listening() const { return server_.isListening(); }
  // The socket's path.
  QString socketName() const { return server_.fullServerName(); }

 private:
  void take(QLocalSocket* socket);
  void answer(QLocalSocket* socket);

  QLocalServer server_;
  std::function<void()> raise_;
  QList<QPointer<QLocalSocket>> waiting_;
};

// Asks the window that owns the working folder at workRoot to come to the front. True when it
// answered that it did; false when no window of this user listens for the folder or it did
// not answer in time (a window whose event loop is stuck).
bool askWindowToFront(const QString& workRoot);

}  // namespace cc
