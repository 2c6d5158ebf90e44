// One running copy: a later copy finds the lock held, asks the running copy to come to the
// front and ends; the running copy takes nothing else from the request.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QUuid>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "EventLoopWait.h"
#include "platform/ipc/LocalSocket.h"
#include "shell/gui/SingleInstance.h"

using txtest::Spin;

namespace {
QString UniqueKey() { return QStringLiteral("tx7-test-") + QUuid::createUuid().toString(QUuid::Id128); }

TEST(SingleInstance, ALaterCopyHandsOverToTheRunningOne) {
  const QString key = UniqueKey();
  SingleInstance first(key);
  ASSERT_TRUE(first.Acquire());
  int fronted = 0;
  QObject::connect(&first, &SingleInstance::FrontRequested, [&] { ++fronted; });

  SingleInstance second(key);
  EXPECT_FALSE(second.Acquire()) << "the lock is held by the running copy";
  EXPECT_FALSE(second.IsPrimary());
  EXPECT_TRUE(second.AskRunningCopyToFront(1000));
  EXPECT_TRUE(txtest::SpinUntil([&] { return fronted != 0; }));
  EXPECT_EQ(fronted, 1);
  EXPECT_TRUE(first.IsPrimary()) << "the running copy never gives up because another started";
}

TEST(SingleInstance, AnyOtherRequestIsIgnored) {
  const QString key = UniqueKey();
  SingleInstance first(key);
  ASSERT_TRUE(first.Acquire());
  int fronted = 0;
  QObject::connect(&first, &SingleInstance::FrontRequested, [&] { ++fronted; });
  const std::string socket = QFile::encodeName(first.SocketPath()).toStdString();
  struct stat st{};
  ASSERT_EQ(::stat(socket.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "only the same user may open the socket";
  // Another request, or the word cut short or without its end of line from a peer that stays
  // connected: none brings the running copy to the front.
  for (const char* request : {"open /etc/passwd\n", "fron", "front"}) {
    const txp::TFd peer = txp::ConnectLocal(socket, 20000);
    ASSERT_TRUE(peer.Valid());
    ASSERT_TRUE(txp::WriteLocal(peer, request, 20000));
    Spin(100);
    EXPECT_EQ(fronted, 0) << request;
  }
}

TEST(SingleInstance, TheLockIsFreeAgainWhenTheRunningCopyEnds) {
  const QString key = UniqueKey();
  {
    SingleInstance first(key);
    ASSERT_TRUE(first.Acquire());
  }
  SingleInstance next(key);
  EXPECT_TRUE(next.Acquire());

  SingleInstance nobody(UniqueKey());
  EXPECT_FALSE(nobody.AskRunningCopyToFront(200)) << "no running copy: nothing answers";
}

TEST(SingleInstance, TheSocketFileACrashedCopyLeftIsTakenOver) {
  const QString key = UniqueKey();
  SingleInstance next(key);
  const std::string socket = QFile::encodeName(next.SocketPath()).toStdString();
  txp::TFd crashed = txp::ListenLocal(socket);  // its file stays when it ends
  ASSERT_TRUE(crashed.Valid());
  crashed = txp::TFd();
  ASSERT_TRUE(QFile::exists(next.SocketPath()));
  ASSERT_TRUE(next.Acquire());
  int fronted = 0;
  QObject::connect(&next, &SingleInstance::FrontRequested, [&] { ++fronted; });
  SingleInstance later(key);
  EXPECT_TRUE(later.AskRunningCopyToFront(1000));
  EXPECT_TRUE(txtest::SpinUntil([&] { return fronted != 0; }));
}

// A copy that holds the lock runs even when it cannot listen: a socket path longer than a
// local address may hold (the runtime folder's path is the user's) is no second copy
// running. A later copy still finds the lock held.
TEST(SingleInstance, ACopyThatCannotListenStillRunsAlone) {
  const QString key = UniqueKey() + QString(120, QLatin1Char('k'));
  SingleInstance first(key);
  ASSERT_GT(QFile::encodeName(first.SocketPath()).size(), 108) << "the path must be too long for a local address";
  EXPECT_TRUE(first.Acquire());
  EXPECT_TRUE(first.IsPrimary());
  SingleInstance later(key);
  EXPECT_FALSE(later.Acquire()) << "the lock is held by the running copy";
  EXPECT_FALSE(later.AskRunningCopyToFront(200)) << "nothing listens";
}
}  // namespace
