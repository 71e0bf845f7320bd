/*
 * Checks the single-instance guard. StoredTitle gives each edition's default title. A title
 * written to sysoption.ini under the edition's key becomes the application's title. A second
 * registration under that title is refused, with one message in the edition's language.
 */
#include "app/program.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "link/settings.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "platform/programfolder.h"
#include "platform/windowsearch.h"
#include "support/programfolderfixture.h"
#include "support/recordingdialogs.h"

namespace {

TEST(Program, ASecondInstanceUnderTheStoredTitleIsRefused) {
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    SetEdition(edition);
    ProgramFolderFixture folder;
    RecordingDialogs dialogs;
    const bool chinese = edition == Edition::Chinese;
    EXPECT_EQ(StoredTitle(), chinese ? QStringLiteral("谐波功率表")
                                     : QStringLiteral("Harmonic Power Clamp Meter"));
    // The process id in the title keeps it unique to this run of the tests.
    const QString title = QStringLiteral("功率表 %1").arg(QCoreApplication::applicationPid());
    TIniFile(ProgramPath(QStringLiteral("\\sysoption.ini")))
        .WriteString(QStringLiteral("data"),
                     chinese ? QStringLiteral("title") : QStringLiteral("titleE"), title);
    {
      WindowTitleRegistration first;
      EXPECT_FALSE(RefuseSecondInstance(first));
      EXPECT_EQ(ApplicationTitle(), title) << "the boxes' caption";
      WindowTitleRegistration second;
      // The second registration is refused because the first is still alive in this scope.
      EXPECT_TRUE(RefuseSecondInstance(second));
    }
    EXPECT_EQ(dialogs.messages, QStringList{chinese ? QStringLiteral("该程序已经运行!")
                                                    : QStringLiteral("Program is running!")});
  }
  // Leaves the English edition set for the tests that follow.
  SetEdition(Edition::English);
}

}  // namespace
