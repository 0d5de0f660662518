#include "app/front_requests.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace cc {
namespace {

const QByteArray kRequest = QByteArrayLiteral("raise\n");
const QByteArray kAnswer = QByteArrayLiteral("raised\n");
constexpr qint64 kLineBytes = 64;

// The socket of a working folder: in the user's runtime folder (XDG_RUNTIME_DIR, which only
// the user can enter), named after the folder's canonical path, so each folder has its own
// and no other user reaches it. Empty where there is no such private folder.
QString socketPath(const QString& workRoot) {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  struct stat st {};
  if (runtime.isEmpty() || ::lstat(QFile::encodeName(runtime).constData(), &st) != 0 ||
      !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
    return {};
  const QString canonical = QFileInfo(workRoot).canonicalFilePath();
  const QByteArray name =
      QCryptographicHash::hash((canonical.isEmpty() ? workRoot : canonical).toUtf8(),
                               QCryptographicHash::Sha256)
          .toHex()
          .left(24);
  return runtime + QStringLiteral("/calcanvas-") + QString::fromLatin1(name) +
         QStringLiteral(".socket");
}

// Whether the process at the other end runs as this user: only the user's own starts may
// raise the window.
bool fromThisUser(const QLocalSocket* socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                      &size) == 0 &&
         peer.uid == ::getuid();
}

}  // namespace

FrontRequests::FrontRequests(const QString& workRoot, QObject* parent) : QObject(parent) {
  const QString path = socketPath(workRoot);
  if (path.isEmpty()) return;
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  // The folder's lock is this program's: a socket still at the name was left by a window
  // that has ended.
  QLocalServer::removeServer(path);
  if (!server_.listen(path)) return;
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) take(socket);
  });
}

void FrontRequests::setRaise(std::function<void()> raise) {
  raise_ = std::move(raise);
  const QList<QPointer<QLocalSocket>> waiting = std::exchange(waiting_, {});
  for (const QPointer<QLocalSocket>& socket : waiting)
    if (socket) answer(socket);
}

void FrontRequests::take(QLocalSocket* socket) {
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  if (!fromThisUser(socket)) {
    socket->abort();
    return;
  }
  connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
    if (!socket->canReadLine()) {
      if (socket->bytesAvailable() > kLineBytes) socket->abort();
      return;
    }
    if (socket->readLine(kLineBytes) != kRequest) {
      socket->abort();
      return;
    }
    if (raise_)
      answer(socket);
    else
      waiting_ << socket;
  });
}

void FrontRequests::answer(QLocalSocket* socket) {
  raise_();
  socket->write(kAnswer);
  socket->flush();
  socket->disconnectFromServer();
}

bool askWindowToFront(const QString& workRoot) {
  const QString path = socketPath(workRoot);
  if (path.isEmpty()) return false;
  QLocalSocket socket;
  // The window listens right after it has taken the folder's lock: a start that finds the
  // lock taken may come a moment before.
  const QDeadlineTimer connecting(1500);
  for (;;) {
    socket.connectToServer(path);
    if (socket.waitForConnected(500)) break;
    if (connecting.hasExpired()) return false;
    QThread::msleep(100);
  }
  socket.write(kRequest);
  if (!socket.waitForBytesWritten(1000)) return false;
  // The window answers from its event loop, which may be busy a moment (a box opening).
  const QDeadlineTimer answering(5000);
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(static_cast<int>(answering.remainingTime()))) return false;
  return socket.readLine(kLineBytes) == kAnswer;
}

}  // namespace cc
