// One running copy: a later copy finds the lock held, asks the running copy to come to the
// front and ends; the running copy takes nothing else from the request.
#include <QCoreApplication>
#include <QEventLoop>
#include <QLocalSocket>
#include <QTimer>
#include <QUuid>
#include <gtest/gtest.h>

#include "EventLoopWait.h"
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
  QLocalSocket peer;
  peer.connectToServer(key);
  ASSERT_TRUE(peer.waitForConnected(20000));  // returns once connected
  peer.write("open /etc/passwd\n");
  peer.waitForBytesWritten(20000);
  Spin(100);
  EXPECT_EQ(fronted, 0);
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
}  // namespace
