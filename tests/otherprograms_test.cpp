// Other programs open the program's database while it runs, as a database browser or a script
// would, each in a process of its own: they read it while the program stores, and the program
// goes on storing every frame once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "platform/programfolder.h"
#include "support/databasepeer.h"
#include "support/framebuilder.h"
#include "support/receivebatchfixture.h"

namespace {

using OtherProgramTest = ReceiveBatchTest;

INSTANTIATE_TEST_SUITE_P(Editions, OtherProgramTest, testing::Values(English, Chinese),
                         EditionName);

TEST_P(OtherProgramTest, ReadsTheDatabaseWhileTheProgramStores) {
  const QString database = ProgramPath(QStringLiteral("\\data\\K441data.mdb"));
  EXPECT_EQ(DatabasePeer::IndexHolder(database), getpid()) << "the program uses the log's index";
  w.Start();
  // The other program opens the database, counts the rows and closes it, again and again, while
  // batch after batch stores.
  DatabasePeer reader(database, QStringLiteral("power"), 5);
  int sent = 0;
  while (reader.Running() && (sent < 40 || reader.Counts().size() < 20)) {
    ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(ModeBytes::Power, sent + 1, sent + 4)));
    sent += 4;
  }
  ASSERT_TRUE(reader.Finish()) << reader.Errors().toStdString();
  const std::vector<qint64>& counts = reader.Counts();
  EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
  EXPECT_LE(counts.back(), sent);
  EXPECT_EQ(NumbersIn(*window.ADOTable1, "true_power"), Numbered(1, sent));
  EXPECT_TRUE(w.dialogs.errors.isEmpty()) << w.dialogs.errors.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(DatabasePeer::IndexHolder(database), getpid());
  EXPECT_EQ(DatabasePeer::Count(database, QStringLiteral("power")), sent);
}

}  // namespace
