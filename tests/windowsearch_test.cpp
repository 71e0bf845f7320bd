/*
 * Checks WindowTitleRegistration, which claims a window title for one instance through a file
 * named K4410-* in the user's runtime folder. Register can be called again on the same object to
 * keep its claim or move it to a new title. A claim ends with its object, and a claim left by an
 * instance whose process is gone can be taken over.
 */
#include "platform/windowsearch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QStringList Claims(const QDir& folder) {
  return folder.entryList({QStringLiteral("K4410-*")}, QDir::Files);
}

TEST(WindowSearch, OneRegistrationHoldsATitleAndFollowsTheCaption) {
  // The process id keeps the title apart from other runs on the same machine.
  const QString title =
      QStringLiteral("谐波功率表 test %1").arg(QCoreApplication::applicationPid());
  const QString renamed = title + QStringLiteral(" renamed");
  const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
  // The claims of other instances are counted first, so that only this test's file is checked.
  const qsizetype others = Claims(runtime).size();
  {
    WindowTitleRegistration registration;
    ASSERT_TRUE(registration.Register(title));
    EXPECT_TRUE(registration.Register(title)) << "held already";
    WindowTitleRegistration second;
    EXPECT_FALSE(second.Register(title)) << "a second instance under the same title";
    // The claim belongs to the user's session, not to the shared temporary folder.
    EXPECT_EQ(Claims(runtime).size(), others + 1);
    EXPECT_TRUE(Claims(QDir::temp()).isEmpty());

    ASSERT_TRUE(registration.Register(renamed));  // the title moves with the window's caption
    EXPECT_FALSE(WindowTitleRegistration().Register(renamed));
    // Moving the claim to the renamed title freed the old one.
    EXPECT_TRUE(second.Register(title)) << "the old title is free";
  }
  EXPECT_TRUE(WindowTitleRegistration().Register(renamed)) << "free once its instance ends";
  EXPECT_EQ(Claims(runtime).size(), others);
}

TEST(WindowSearch, AClaimLeftByAnInstanceThatCrashedIsTakenOver) {
  const QString title = QStringLiteral("crashed %1").arg(QCoreApplication::applicationPid());
  const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
  const QStringList others = Claims(runtime);
  QString claim;
  {
    WindowTitleRegistration registration;
    ASSERT_TRUE(registration.Register(title));
    for (const QString& name : Claims(runtime)) {
      // The claim is the one file that was not there before. It is removed when the registration
      // ends and recreated below.
      if (!others.contains(name)) claim = runtime.filePath(name);
    }
  }
  // What an instance whose process is gone left behind.
  QFile left(claim);
  ASSERT_TRUE(left.open(QIODevice::WriteOnly));
  left.write("2147483646\nK4410.exe\n\n");
  left.close();

  WindowTitleRegistration next;
  EXPECT_TRUE(next.Register(title));
}

}  // namespace
