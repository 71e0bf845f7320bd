/*
 * Checks three things. ProgramPath turns backslash names into native paths below the set folder.
 * StagingFile names a file in its system folder. The folder falls back to the executable's folder
 * once it is cleared.
 */
#include "platform/programfolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "link/framescanner.h"

TEST(ProgramFolder, BackslashNamesBecomeNativePathsBelowTheFolder) {
  SetProgramFolder(QStringLiteral("/opt/K4410"));
  EXPECT_EQ(ProgramPath(QStringLiteral("\\icon\\11-12.jpg")),
            QStringLiteral("/opt/K4410/icon/11-12.jpg"));
  EXPECT_EQ(ProgramPath(QStringLiteral("\\data\\K441data.mdb")),
            QStringLiteral("/opt/K4410/data/K441data.mdb"));
  EXPECT_EQ(StagingFile(0), QStringLiteral("/opt/K4410/system/test0.xx"));
  SetProgramFolder(QString());
  EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
}
