#include "shell/gui/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace {
QString LockFolder() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir;
}
}  // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), key_(key) {
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
}

SingleInstance::~SingleInstance() {
  server_.close();
  if (lock_) lock_->unlock();
}

QString SingleInstance::DefaultKey() {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = QDir::home().dirName();
  return QStringLiteral("torvex7-") + user;
}

bool SingleInstance::Acquire() {
  if (primary_) return true;
  lock_ = std::make_unique<QLockFile>(LockFolder() + "/" + key_ + ".lock");
  lock_->setStaleLockTime(0);  // a lock is stale only when its process is gone
  if (!lock_->tryLock(100)) return false;
  // The lock is ours, so a socket left by a copy that crashed is stale.
  QLocalServer::removeServer(key_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  primary_ = server_.listen(key_);
  if (!primary_) lock_->unlock();
  return primary_;
}

bool SingleInstance::AskRunningCopyToFront(int timeoutMs) const {
  QLocalSocket socket;
  socket.connectToServer(key_);
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(FrontRequest());
  const bool sent = socket.waitForBytesWritten(timeoutMs);
  socket.disconnectFromServer();
  return sent;
}

void SingleInstance::OnNewConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    QPointer<QLocalSocket> guard(socket);
    auto buffer = std::make_shared<QByteArray>();
    const QByteArray want = FrontRequest();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer, want] {
      // Never more than the one word is read.
      *buffer += socket->read(want.size() - buffer->size());
      if (buffer->size() < want.size()) return;
      if (*buffer == want) emit FrontRequested();
      socket->disconnectFromServer();
    });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A peer that never finishes its word is dropped.
    QTimer::singleShot(2000, socket, [guard] {
      if (guard) guard->abort();
    });
  }
}
