#include "platform/windowsearch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

TEST(WindowSearch, FindsRegisteredTitlesOnly) {
  const QString title =
      QStringLiteral("谐波功率表 test %1").arg(QCoreApplication::applicationPid());
  const QString renamed = title + QStringLiteral(" renamed");
  EXPECT_FALSE(FindWindowTitle(title));
  {
    WindowTitleRegistration registration;
    ASSERT_TRUE(registration.Register(title));
    EXPECT_TRUE(FindWindowTitle(title));
    EXPECT_FALSE(FindWindowTitle(renamed));

    WindowTitleRegistration second;
    EXPECT_FALSE(second.Register(title));  // a second instance under the same title

    ASSERT_TRUE(registration.Register(renamed));  // the title moves with the window's caption
    EXPECT_FALSE(FindWindowTitle(title));
    EXPECT_TRUE(FindWindowTitle(renamed));
  }
  EXPECT_FALSE(FindWindowTitle(renamed));
}
