#include "shell/gui/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

namespace {
QString LockFolder() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir;
}

// One connection of a later copy: it is read until the one word has come (never more), then
// closed; a peer that never finishes its word is dropped after a while.
class TRequestReader : public QObject {
 public:
  TRequestReader(txp::TFd connection, SingleInstance& owner)
      : QObject(&owner), connection_(std::move(connection)), owner_(owner) {
    notifier_ = new QSocketNotifier(connection_.Get(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TRequestReader::Read);
    QTimer::singleShot(2000, this, &QObject::deleteLater);
  }
  // The notifier goes before the connection closes its socket: it never watches a closed
  // (or reused) descriptor.
  ~TRequestReader() override { delete notifier_; }

 private:
  void Read() {
    const QByteArray want = SingleInstance::FrontRequest();
    for (;;) {
      char part[16];
      const std::size_t room = std::min<std::size_t>(sizeof part, static_cast<std::size_t>(want.size() - got_.size()));
      bool failed = false;
      const long n = txp::ReadLocal(connection_, part, room, failed);
      if (n < 0 && !failed) return;  // more may come
      if (n <= 0) break;             // the peer closed its end, or the connection failed
      got_.append(part, static_cast<qsizetype>(n));
      if (got_.size() < want.size()) continue;
      if (got_ == want) emit owner_.FrontRequested();
      break;
    }
    notifier_->setEnabled(false);
    deleteLater();
  }

  txp::TFd connection_;
  SingleInstance& owner_;
  QSocketNotifier* notifier_;
  QByteArray got_;
};
}  // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), key_(key) {}

SingleInstance::~SingleInstance() {
  StopListening();
  if (lock_) lock_->unlock();
}

QString SingleInstance::DefaultKey() {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = QDir::home().dirName();
  return QStringLiteral("torvex7-") + user;
}

QString SingleInstance::SocketPath() const { return LockFolder() + "/" + key_ + ".socket"; }

bool SingleInstance::Acquire() {
  if (primary_) return true;
  lock_ = std::make_unique<QLockFile>(LockFolder() + "/" + key_ + ".lock");
  lock_->setStaleLockTime(0);  // a lock is stale only when its process is gone
  if (!lock_->tryLock(100)) {
    // Only a lock held by another process means another copy runs. A lock that cannot be
    // made at all (the folder cannot be written) leaves this copy to run on its own.
    primary_ = lock_->error() != QLockFile::LockFailedError;
    return primary_;
  }
  primary_ = true;
  // The lock is ours, so a socket file left by a copy that crashed is stale: the new one
  // takes its place. When no socket can be made (its path too long, say), this copy still
  // runs: a later copy finds the lock held and ends, it only cannot bring this one forward.
  listener_ = txp::ListenLocal(QFile::encodeName(SocketPath()).toStdString());
  if (!listener_.Valid()) return true;
  listening_ = new QSocketNotifier(listener_.Get(), QSocketNotifier::Read, this);
  connect(listening_, &QSocketNotifier::activated, this, &SingleInstance::OnNewConnection);
  return true;
}

void SingleInstance::StopListening() {
  if (!listener_.Valid()) return;
  delete listening_;
  listening_ = nullptr;
  txp::RemoveLocalSocketFile(QFile::encodeName(SocketPath()).toStdString());
  listener_ = txp::TFd();
}

bool SingleInstance::AskRunningCopyToFront(int timeoutMs) const {
  const txp::TFd connection = txp::ConnectLocal(QFile::encodeName(SocketPath()).toStdString(), timeoutMs);
  if (!connection.Valid()) return false;
  const QByteArray request = FrontRequest();
  return txp::WriteLocal(connection, std::string_view(request.constData(), request.size()), timeoutMs);
}

void SingleInstance::OnNewConnection() {
  for (;;) {
    txp::TFd connection = txp::AcceptLocal(listener_);
    if (!connection.Valid()) return;
    new TRequestReader(std::move(connection), *this);
  }
}
