// The receive batch when storing fails, as on a disk that fills: whatever the user does next,
// every frame that arrived is stored exactly once, in order, and a failure is reported once.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalBlocker>
#include <functional>
#include <utility>
#include <vector>

#include "link/ajtfrm.h"
#include "link/datastruct.h"
#include "link/framescanner.h"
#include "link/settings.h"
#include "platform/inifile.h"
#include "support/eventwait.h"
#include "support/framebuilder.h"
#include "support/permissionbits.h"
#include "support/plainsqlite.h"
#include "support/receivebatchfixture.h"

namespace {

// Each frame carries its number in a column of its table. The table fails from its limit on with
// the engine's full-disk message until room is made again.
class FailedBatchTest : public ReceiveBatchTest {
 protected:
  struct NumberedKind {
    std::uint8_t mode;
    const char* table;
    const char* column;
  };
  static constexpr NumberedKind LivePower{0x28, "power", "true_power"};
  static constexpr NumberedKind StoredPower{0x23, "memos", "bh"};

  Bytes NumberedFrames(int first, int last) const {
    return ::NumberedFrames(kind.mode, first, last);
  }
  TADOTable& Table() const {
    return kind.mode == LivePower.mode ? *window.ADOTable1 : *window.ADOTable11;
  }
  void FillDisk(int rowsThatFit = 4) {
    disk.Exec(QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON %1 "
                             "WHEN (SELECT count(*) FROM %1) >= %2 "
                             "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                  .arg(QLatin1String(kind.table))
                  .arg(rowsThatFit));
  }
  void MakeRoom() { disk.Exec(QStringLiteral("DROP TRIGGER full")); }
  // The meter sends the frames and one batch that a comm event starts takes them all; returns once
  // that batch has ended, and whatever ran while its message was open with it.
  bool SendIntoAFailingBatch(int first = 1, int last = 12) {
    const std::size_t pauses = w.clock.pauses.size();
    {
      const QSignalBlocker held(window.MSComm2);
      if (!w.SendToPort(NumberedFrames(first, last))) return false;
    }
    return WaitFor([&] {
      return w.clock.pauses.size() >= pauses + 2 && BatchStarted == 0 && MonitorRunning == 0;
    });
  }
  // Runs what the user does while the failure's message is open; the Chinese edition, which shows
  // none, does it right after the failure.
  void WhileTheMessageIsOpen(const std::function<void()>& meanwhile) {
    duringMessage = meanwhile;
    if (texts.edition == Edition::English) {
      w.dialogs.whileOpen = [this] {
        if (duringMessage) std::exchange(duringMessage, nullptr)();
      };
    }
  }
  bool SendIntoAFailingBatchWithItsMessage(int first, int last) {
    const bool ended = SendIntoAFailingBatch(first, last);
    if (texts.edition == Edition::Chinese && duringMessage) std::exchange(duringMessage, nullptr)();
    return ended;
  }
  // Every frame from 1 on is stored once, in the order it came, and the English edition reported
  // as many failures, each the engine's own message.
  void ExpectEveryFrameOnce(int frames, int englishErrors, int chineseErrors = 0,
                            const char* message = "database or disk is full") const {
    EXPECT_EQ(NumbersIn(Table(), kind.column), Numbered(1, frames));
    EXPECT_EQ(w.dialogs.errors.size(),
              texts.edition == Edition::English ? englishErrors : chineseErrors);
    for (const QString& error : w.dialogs.errors) {
      EXPECT_TRUE(error.contains(QString::fromUtf8(message))) << error.toStdString();
    }
  }
  // Monitoring goes on: the port open, the link shown monitoring, comm events free to start
  // batches.
  void ExpectMonitoring() const {
    EXPECT_TRUE(window.MSComm2->PortOpen());
    EXPECT_TRUE(Led1->Active());
    EXPECT_EQ(Label75->text(), Text(texts.monitoring));
    EXPECT_EQ(BatchStarted, 0);
  }

  NumberedKind kind = LivePower;
  PlainSqlite disk{ProgramPath(QStringLiteral("\\data\\K441data.mdb"))};
  std::function<void()> duringMessage;
};

INSTANTIATE_TEST_SUITE_P(Editions, FailedBatchTest, testing::Values(English, Chinese), EditionName);

TEST_P(FailedBatchTest, WhileTheMessageIsOpenMonitoringGoesOnAndStoresOnceThereIsRoom) {
  w.Start();
  // Live frames, and a download of stored ones, which stays one read-out however long it waits.
  for (const NumberedKind& tried : {LivePower, StoredPower}) {
    SCOPED_TRACE(tried.table);
    kind = tried;
    w.dialogs.errors.clear();
    FillDisk();
    bool takenWhileFull = false;
    WhileTheMessageIsOpen([&] {
      ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(13, 16)));
      takenWhileFull = window.MSComm2->InBufferCount() == 0 && Table().RecordCount() == 4;
      MakeRoom();
      ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(17, 20)));
    });
    ASSERT_TRUE(SendIntoAFailingBatchWithItsMessage(1, 12));
    EXPECT_TRUE(takenWhileFull) << "a batch took the bytes while the disk was full";
    ExpectEveryFrameOnce(20, 1);
    ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(21, 24)));
    ExpectEveryFrameOnce(24, 1);
    ExpectMonitoring();
  }
}

TEST_P(FailedBatchTest, AfterTheMessageFailuresPassSilentlyUntilABatchStoresAgain) {
  w.Start();
  FillDisk();
  ASSERT_TRUE(SendIntoAFailingBatch(1, 12));
  // The user answers; the disk stays full a while, and the batches go on without a word.
  ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(13, 16)));
  ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(17, 20)));
  EXPECT_EQ(Table().RecordCount(), 4);
  MakeRoom();
  ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(21, 24)));
  ExpectEveryFrameOnce(24, 1);
  ExpectMonitoring();

  // A batch stored again: a new failure is reported anew.
  FillDisk(26);
  ASSERT_TRUE(SendIntoAFailingBatch(25, 30));
  MakeRoom();
  ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(31, 32)));
  ExpectEveryFrameOnce(32, 2);
}

TEST_P(FailedBatchTest, StopThenStartAndStop) {
  w.Start();
  FillDisk();
  ASSERT_TRUE(SendIntoAFailingBatch());
  EXPECT_EQ(Table().RecordCount(), 4);
  MakeRoom();
  BitBtn2->click();
  EXPECT_EQ(Table().RecordCount(), 12) << "Stop stores what the failed batch left";
  w.Start();
  ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(13, 16)));
  BitBtn2->click();
  ExpectEveryFrameOnce(16, 1);
}

TEST_P(FailedBatchTest, StopWhileTheDiskIsStillFullThenStart) {
  for (const NumberedKind& tried : {LivePower, StoredPower}) {
    SCOPED_TRACE(tried.table);
    kind = tried;
    w.Start();
    FillDisk();
    ASSERT_TRUE(SendIntoAFailingBatch());
    // Stop reports what it meets, though the batch's failure was reported.
    BitBtn2->click();
    EXPECT_EQ(Table().RecordCount(), 4);
    MakeRoom();
    // Opening the port keeps the frames in the carry; stored ones go on with their read-out.
    w.Start();
    BitBtn2->click();
    ExpectEveryFrameOnce(12, 2);
    w.dialogs.errors.clear();
  }
}

TEST_P(FailedBatchTest, TheNextCommEvent) {
  w.Start();
  FillDisk();
  {
    // A batch that Start runs fails; comm events still start batches after it.
    const QSignalBlocker held(window.MSComm2);
    ASSERT_TRUE(w.SendToPort(NumberedFrames(1, 12)));
    w.Start();
  }
  EXPECT_EQ(Table().RecordCount(), 4);
  MakeRoom();
  ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(13, 16)));
  ExpectEveryFrameOnce(16, 1);
}

TEST_P(FailedBatchTest, AStagingFileThatCannotBeWrittenWholeKeepsItsFrames) {
  const QString stagingFile = StagingFile(0);
  struct Case {
    const char* name;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      // The device takes nothing, as a full disk: buffered, the bytes fail only at the flush.
      {"a file that writes to a full device",
       [&] { QFile::link(QStringLiteral("/dev/full"), stagingFile); }},
      {"a file that keeps none of what it takes",
       [&] { QFile::link(QStringLiteral("/dev/null"), stagingFile); }},
      {"a folder in the file's place", [&] { QDir().mkpath(stagingFile); }},
  };
  w.Start();
  int sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.dialogs.errors.clear();
    c.spoil();
    // The batch ends by making the staging folder anew; the spoilt file comes back with it.
    w.clock.onSleep = [&](int) {
      if (w.clock.pauses.size() % 2 == 0) c.spoil();
    };
    ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(sent + 1, sent + 6)));
    ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(sent + 7, sent + 12)));
    EXPECT_EQ(Table().RecordCount(), sent);
    ASSERT_EQ(w.dialogs.errors.size(), texts.edition == Edition::English ? 1 : 0);
    for (const QString& error : w.dialogs.errors) {
      EXPECT_TRUE(error.contains(QDir::toNativeSeparators(stagingFile))) << error.toStdString();
    }
    ExpectMonitoring();

    // The folder takes files again.
    w.clock.onSleep = nullptr;
    QDir(ProgramPath(QStringLiteral("\\system"))).removeRecursively();
    ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(sent + 13, sent + 16)));
    sent += 16;
    ExpectEveryFrameOnce(sent, 1, 0, "test0.xx");
  }
}

TEST_P(FailedBatchTest, ClosingAfterAStopThatCouldNotStoreStoresTheCarriedFrames) {
  SysOptionFile().WriteInteger(QStringLiteral("data"), QStringLiteral("saveday"), 1);
  w.Start();
  FillDisk();
  ASSERT_TRUE(SendIntoAFailingBatch());
  BitBtn2->click();
  MakeRoom();
  window.close();
  ExpectEveryFrameOnce(12, 2);
}

TEST_P(FailedBatchTest, AFailureWhileReplayingAWaitingFileLeavesTheFilesBehindItToTheNextBatch) {
  WriteStagingFile(StagingFile(0), NumberedFrames(1, 6));
  WriteStagingFile(StagingFile(1), NumberedFrames(7, 12));
  FillDisk();
  w.Start();
  EXPECT_EQ(Table().RecordCount(), 4);
  MakeRoom();
  ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(13, 16)));
  // Neither edition passes over a failure while replaying a waiting file.
  ExpectEveryFrameOnce(16, 1, 1);
}

TEST_P(FailedBatchTest, AStagingFileThatCannotBeDeletedIsEmptiedAndReadOnce) {
  const QString system = ProgramPath(QStringLiteral("\\system"));
  WriteStagingFile(StagingFile(0), {});
  QFile::setPermissions(system, QFile::ReadOwner | QFile::ExeOwner);
  {
    const PermissionBitsApply permissionBits;
    w.Start();
    ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(1, 4)));
    ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(5, 8)));
    EXPECT_EQ(w.StagingFolder(), QStringList{QStringLiteral("test0.xx")});
  }
  QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ExpectEveryFrameOnce(8, 0);
}

TEST_P(FailedBatchTest, AChangeOfPortReportsAFailureToStoreOnceThePortIsChanged) {
  MeterPort other;
  w.names.Map(QStringLiteral("COM8"), other.Path());
  w.Start();
  FillDisk();
  {
    const QSignalBlocker held(window.MSComm2);
    ASSERT_TRUE(w.SendToPort(NumberedFrames(1, 12)));
  }
  bool portChanged = false;
  w.dialogs.whileOpen = [&] {
    portChanged = window.MSComm2->CommPort() == 8 && window.MSComm2->PortOpen() &&
                  TIniFile(ProgramPath(QStringLiteral("\\port.ini")))
                          .ReadString(QStringLiteral("data"), QStringLiteral("port"), QString()) ==
                      QStringLiteral("COM8");
  };
  QAction* item = Control<QAction>(window, "COM81");
  item->setVisible(true);
  item->trigger();
  EXPECT_EQ(portChanged, texts.edition == Edition::English);
  MakeRoom();
  BitBtn2->click();
  ExpectEveryFrameOnce(12, 1);
}

TEST_P(FailedBatchTest, TheScreenSizeRestartStoresWhatWaitsAtThePortFirst) {
  w.Start();
  {
    const QSignalBlocker held(window.MSComm2);
    ASSERT_TRUE(w.SendToPort(NumberedFrames(1, 3)));
  }
  // The screen's size changed since the window was laid out.
  FormsScaled = 1;
  LastScreenWidth = 1;
  LastScreenHeight = 1;
  AdjustForm(&window);
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(StopRequested, 1);
  ExpectEveryFrameOnce(3, 0);
}

}  // namespace
