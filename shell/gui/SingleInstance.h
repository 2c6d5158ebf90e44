#pragma once
// One running copy per user. The first copy holds a lock file and listens on a local socket
// that only the same user may open; a later copy finds the lock held, asks the running copy
// to come to the front and ends. The request is one fixed word: the running copy takes
// nothing else from it (no file name, no command), and never closes itself because
// another copy exists.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

#include "platform/ipc/LocalSocket.h"

class QSocketNotifier;

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // key names the instance (one per user by default: DefaultKey()).
  explicit SingleInstance(const QString& key = DefaultKey(), QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the lock and starts listening: true when this is the only copy.
  bool Acquire();
  bool IsPrimary() const { return primary_; }
  // From a later copy: asks the running copy to come to the front; true when the request
  // was delivered within timeoutMs.
  bool AskRunningCopyToFront(int timeoutMs = 2000) const;

  static QString DefaultKey();
  // The socket file a running copy listens on, beside its lock file.
  QString SocketPath() const;
  // The one request a running copy accepts.
  static QByteArray FrontRequest() { return QByteArrayLiteral("front\n"); }

 signals:
  // A later copy asked this one to come to the front.
  void FrontRequested();

 private:
  void OnNewConnection();
  void StopListening();

  QString key_;
  std::unique_ptr<QLockFile> lock_;
  txp::TFd listener_;
  QSocketNotifier* listening_ = nullptr;  // a child: watches listener_
  bool primary_ = false;
};
