// The receive batch when storing fails, as on a disk that fills: whatever the user does next,
// every frame that arrived is stored exactly once, in order, and a failure is reported once.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "link/ajtfrm.h"
#include "link/datastruct.h"
#include "link/framescanner.h"
#include "link/settings.h"
#include "mainwindow/waitingframes.h"
#include "platform/daycount.h"
#include "platform/inifile.h"
#include "platform/stripchart.h"
#include "support/databasepeer.h"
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
  // The frames numbered first to last, stored in order, are stamped with times from the moment
  // given to 3 seconds after it.
  void ExpectStampedFrom(int first, int last, const QDateTime& moment) const {
    int number = 1;
    for (Table().First(); !Table().Eof(); Table().Next(), ++number) {
      if (number < first || number > last) continue;
      const qint64 after = moment.msecsTo(Table().FieldByName(QStringLiteral("rq"))->AsDateTime());
      EXPECT_TRUE(after >= -100 && after <= 3000) << "frame " << number << ": " << after << " ms";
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

  // The meter sends more frames than the serial control's input buffer holds, numbered from first
  // on; returns once the buffer is full and the rest waits in the port and the system, with the
  // number of frames sent, or 0 when they did not all go. The caller holds the port's comm events
  // back meanwhile.
  int SendBeyondTheBuffer(const MeterPort& meter, int first) const {
    const int frames = static_cast<int>(TMSComm::InBufferSize) / 95 + 12;
    const Bytes bytes = NumberedFrames(first, first + frames - 1);
    std::size_t written = 0;
    const bool sent = WaitFor([&] {
      while (written < bytes.size()) {
        const ssize_t n = meter.Write(reinterpret_cast<const char*>(bytes.data()) + written,
                                      bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
      }
      return written == bytes.size() && window.MSComm2->InBufferCount() == TMSComm::InBufferSize;
    });
    return sent ? frames : 0;
  }
  // Frames wait in the carry after Stop, and there is room again: 4 stored, 8 waiting. Each slice
  // of storing then ends after its first frame, and the clock's retry is due.
  void FramesWaitWhileStopped() {
    w.Start();
    FillDisk();
    ASSERT_TRUE(SendIntoAFailingBatch(1, 12));
    BitBtn2->click();
    MakeRoom();
    w.clock.tickStep = static_cast<qint64>(SliceMs);
    w.clock.Advance(static_cast<qint64>(StoreRetryMs));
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

TEST_P(FailedBatchTest, AStagingFileThatCannotBeDeletedIsReadOnceOrNotAtAll) {
  const QString system = ProgramPath(QStringLiteral("\\system"));
  struct Case {
    const char* name;
    QFile::Permissions file;
    int meterFrames;  // sent while the file stands
    std::vector<int> stored;
    int errors;
  };
  std::vector<int> emptiedAndTheMeters = Numbered(101, 104);
  for (const int n : Numbered(1, 8)) emptiedAndTheMeters.push_back(n);
  const Case cases[] = {
      // Emptied in its place, it is read once, and the batches write theirs into it again.
      {"a file that can be emptied", QFile::ReadOwner | QFile::WriteOwner, 8, emptiedAndTheMeters,
       0},
      // Its frames would come back at every batch: it is not read at all, in either edition.
      {"a file that can be neither deleted nor emptied", QFile::ReadOwner, 0, emptiedAndTheMeters,
       1},
  };
  int waiting = 101;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteStagingFile(StagingFile(0), NumberedFrames(waiting, waiting + 3));
    waiting += 4;
    QFile::setPermissions(StagingFile(0), c.file);
    QFile::setPermissions(system, QFile::ReadOwner | QFile::ExeOwner);
    {
      const PermissionBitsApply permissionBits;
      StagingFileNo = 0;
      w.Start();
      for (int n = 1; n <= c.meterFrames; n += 4) {
        ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(n, n + 3)));
      }
      EXPECT_EQ(w.StagingFolder(), QStringList{QStringLiteral("test0.xx")});
    }
    QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(NumbersIn(Table(), kind.column), c.stored);
    EXPECT_EQ(w.dialogs.errors.size(), c.errors);
    for (const QString& error : w.dialogs.errors) {
      EXPECT_TRUE(error.contains(QStringLiteral("test0.xx"))) << error.toStdString();
    }
    QFile::remove(StagingFile(0));
  }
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

TEST_P(FailedBatchTest, AFrameThatWaitedIsStampedWithTheTimeItCame) {
  w.Start();
  for (const NumberedKind& tried : {LivePower, StoredPower}) {
    SCOPED_TRACE(tried.table);
    kind = tried;
    w.dialogs.errors.clear();
    FillDisk();
    const QDateTime sent = w.clock.Now();
    ASSERT_TRUE(SendIntoAFailingBatch(1, 12));
    // A minute later there is room again.
    w.clock.Advance(60000);
    MakeRoom();
    const QDateTime later = w.clock.Now();
    ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(13, 16)));
    ExpectEveryFrameOnce(16, 1);
    ExpectStampedFrom(1, 12, sent);
    ExpectStampedFrom(13, 16, later);
  }
  // The strip charts take their samples' times from the rows.
  kind = LivePower;
  const auto* a1 = Control<TiStripChartX>(window, "a1");
  ASSERT_EQ(a1->DataPointCount(), 16);
  int sample = 1;
  for (Table().First(); !Table().Eof(); Table().Next(), ++sample) {
    EXPECT_DOUBLE_EQ(a1->GetDataX(sample),
                     ToDayCount(Table().FieldByName(QStringLiteral("rq"))->AsDateTime()));
  }
}

TEST_P(FailedBatchTest, WhatWaitedIsStoredInSlicesAndThePortIsReadBetweenThem) {
  w.Start();
  FillDisk();
  ASSERT_TRUE(SendIntoAFailingBatch(1, 12));
  MakeRoom();
  // Each slice ends after its first frame, as if every frame took a slice's time.
  w.clock.tickStep = static_cast<qint64>(SliceMs);
  // The window's events run between slices; in the first gap the meter sends four frames more.
  int storedWhenTheyCame = -1;
  QTimer between;
  QObject::connect(&between, &QTimer::timeout, [&] {
    if (storedWhenTheyCame >= 0 || Table().RecordCount() == 4) return;
    storedWhenTheyCame = Table().RecordCount();
    const QSignalBlocker held(window.MSComm2);
    w.SendToPort(NumberedFrames(13, 16));
  });
  between.start(0);
  const std::size_t pauses = w.clock.pauses.size();
  window.MSComm2Comm();  // the next comm event, say of a byte that came once there was room
  between.stop();
  EXPECT_EQ(storedWhenTheyCame, 5);
  EXPECT_EQ(w.clock.pauses.size(), pauses + 2) << "one batch stored them all";
  EXPECT_EQ(window.MSComm2->InBufferCount(), 0);
  ExpectEveryFrameOnce(16, 1);
  ExpectMonitoring();
}

TEST_P(FailedBatchTest, RoomMadeWhileTheMeterIsSilentIsUsedWithinSecondsAlsoAfterStop) {
  w.Start();
  FillDisk();
  ASSERT_TRUE(SendIntoAFailingBatch(1, 12));
  MakeRoom();
  // The clock ticks; while storing failed only just now, nothing is tried yet.
  window.Timer1Timer();
  EXPECT_EQ(Table().RecordCount(), 4);
  w.clock.Advance(static_cast<qint64>(StoreRetryMs));
  window.Timer1Timer();
  ExpectEveryFrameOnce(12, 1);
  ExpectMonitoring();

  // Stop finds the disk full again and says so anew; the port is closed, and the clock stores
  // what waits once there is room.
  FillDisk(14);
  ASSERT_TRUE(SendIntoAFailingBatch(13, 20));
  BitBtn2->click();
  MakeRoom();
  w.clock.Advance(static_cast<qint64>(StoreRetryMs));
  window.Timer1Timer();
  ExpectEveryFrameOnce(20, 3);
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(Label83->text(), Text(texts.stopped));
}

TEST_P(FailedBatchTest, AStagingFolderThatCannotBeMadeAgainLosesNoByteOfThePort) {
  const QString system = ProgramPath(QStringLiteral("\\system"));
  const auto putAFileInItsPlace = [&] {
    QDir(system).removeRecursively();
    WriteTextFile(system, {});
  };
  w.Start();
  // Stop, with frames at the port: they are stored without the folder, and Stop says it is gone.
  {
    const QSignalBlocker held(window.MSComm2);
    ASSERT_TRUE(w.SendToPort(NumberedFrames(1, 12)));
  }
  putAFileInItsPlace();
  BitBtn2->click();
  EXPECT_EQ(Table().RecordCount(), 12);
  QFile::remove(system);

  // While monitoring: the folder is gone at a batch's end, and the meter sends meanwhile.
  w.Start();
  w.clock.onSleep = [&](int) {
    w.clock.onSleep = nullptr;
    putAFileInItsPlace();
    const Bytes frames = NumberedFrames(17, 28);
    w.meter.Send(frames);
    WaitWithoutEvents(
        [&] { return window.MSComm2->InBufferCount() == static_cast<int>(frames.size()); });
  };
  ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(13, 16)));
  // The next batch takes those frames and keeps them, the folder still not made.
  ASSERT_TRUE(WaitFor([&] {
    return window.MSComm2->InBufferCount() == 0 && BatchStarted == 0 && MonitorRunning == 0;
  }));
  EXPECT_EQ(Table().RecordCount(), 16);
  ExpectMonitoring();
  QFile::remove(system);
  ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(29, 32)));
  // Stop's message in both editions; the batch's only in English.
  ExpectEveryFrameOnce(32, 2, 1, "system");
}

TEST_P(FailedBatchTest, StopAndAChangeOfPortTakeEveryByteThePortReceived) {
  MeterPort other;
  w.names.Map(QStringLiteral("COM8"), other.Path());
  QAction* item = Control<QAction>(window, "COM81");
  item->setVisible(true);
  struct Case {
    const char* name;
    MeterPort* meter;
    std::function<void()> close;
  };
  const Case cases[] = {{"a change of port", &w.meter, [&] { item->trigger(); }},
                        {"Stop", &other, [&] { BitBtn2->click(); }}};
  w.Start();
  int sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      const QSignalBlocker held(window.MSComm2);
      const int frames = SendBeyondTheBuffer(*c.meter, sent + 1);
      ASSERT_GT(frames, 0);
      sent += frames;
      c.close();
    }
    ExpectEveryFrameOnce(sent, 0);
  }
}

TEST_P(FailedBatchTest, ClosingWhileFramesCannotBeStoredAsksAndGoingBackKeepsMonitoring) {
  w.Start();
  int sent = 0;
  for (const int saveday : {1, 0}) {
    SCOPED_TRACE(saveday);
    SysOptionFile().WriteInteger(QStringLiteral("data"), QStringLiteral("saveday"), saveday);
    w.dialogs.errors.clear();
    w.dialogs.questions.clear();
    FillDisk(sent + 4);
    ASSERT_TRUE(SendIntoAFailingBatch(sent + 1, sent + 12));
    const bool startEnabled = BitBtn5->isEnabled();
    w.dialogs.confirmAnswer = false;
    EXPECT_FALSE(window.close());
    ASSERT_EQ(w.dialogs.questions.size(), 1);
    const QString& question = w.dialogs.questions[0];
    EXPECT_TRUE(question.contains(QLatin1Char('8')) &&
                question.endsWith(Text(texts.closingQuestionEnd)))
        << question.toStdString();
    ExpectMonitoring();
    EXPECT_EQ(BitBtn5->isEnabled(), startEnabled);
    EXPECT_EQ(StopRequested, 0);
    MakeRoom();
    ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(sent + 13, sent + 16)));
    sent += 16;
    ExpectEveryFrameOnce(sent, 1);
  }
  // Asked again, the user closes and loses them; the question stays the one message.
  w.dialogs.errors.clear();
  FillDisk(sent + 4);
  ASSERT_TRUE(SendIntoAFailingBatch(sent + 1, sent + 12));
  w.dialogs.confirmAnswer = true;
  EXPECT_TRUE(window.close());
  EXPECT_EQ(w.dialogs.questions.size(), 2);
  EXPECT_EQ(w.dialogs.errors.size(), texts.edition == Edition::English ? 1 : 0);
  EXPECT_FALSE(window.MSComm2->PortOpen());
}

TEST_P(FailedBatchTest, AClosingThatCannotEmptyTheTablesLeavesMonitoringAsItWas) {
  SysOptionFile().WriteInteger(QStringLiteral("data"), QStringLiteral("saveday"), 0);
  w.Start();
  ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(1, 4)));
  disk.Exec(
      QStringLiteral("CREATE TRIGGER kept BEFORE DELETE ON power "
                     "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
  const QString status = Label83->text();
  // The fifth frame comes in two parts, one before the closing and one after it.
  const Bytes frames = NumberedFrames(5, 8);
  const auto half = frames.begin() + 40;
  {
    const QSignalBlocker held(window.MSComm2);
    ASSERT_TRUE(w.SendToPort(Bytes(frames.begin(), half)));
  }
  EXPECT_FALSE(window.close());
  EXPECT_EQ(w.dialogs.errors.size(), 1) << "in both editions";
  EXPECT_TRUE(w.dialogs.questions.isEmpty());
  ExpectMonitoring();
  EXPECT_EQ(Label83->text(), status);
  EXPECT_TRUE(BitBtn5->isEnabled());
  EXPECT_EQ(StopRequested, 0);
  disk.Exec(QStringLiteral("DROP TRIGGER kept"));
  ASSERT_TRUE(w.SendInOneBatch(Bytes(half, frames.end())));
  ExpectEveryFrameOnce(8, 1, 1);
}

TEST_P(FailedBatchTest, TheRestartAsksFirstWhenFramesCannotBeStored) {
  w.Start();
  FillDisk();
  ASSERT_TRUE(SendIntoAFailingBatch(1, 12));
  w.dialogs.errors.clear();
  // The screen's size changed since the window was laid out; the user goes back.
  FormsScaled = 1;
  LastScreenWidth = 1;
  w.dialogs.confirmAnswer = false;
  AdjustForm(&window);
  EXPECT_EQ(w.dialogs.questions.size(), 1);
  ExpectMonitoring();
  EXPECT_FALSE(QFile::exists(ScreenIniPath()));
  EXPECT_EQ(StopRequested, 0);
  // At the next change the user lets it restart: the question is the one message.
  LastScreenWidth = 1;
  w.dialogs.confirmAnswer = true;
  AdjustForm(&window);
  EXPECT_EQ(w.dialogs.questions.size(), 2);
  EXPECT_TRUE(w.dialogs.errors.isEmpty());
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_TRUE(QFile::exists(ScreenIniPath()));
}

// The question counts every frame the port received: those that wait to be stored, and those that
// the control's buffer could not hold and the port and the system kept. What comes while it is
// open is kept aside: going back, it is stored with the moments it came, and closing loses just
// what the question said.
TEST_P(FailedBatchTest, TheQuestionBeforeClosingCountsWhatClosingLoses) {
  SysOptionFile().WriteInteger(QStringLiteral("data"), QStringLiteral("saveday"), 1);
  const auto count = [](const QString& question) {
    return QRegularExpression(QStringLiteral("\\d+")).match(question).captured().toInt();
  };
  w.Start();
  int sent = 0;
  for (const bool close : {false, true}) {
    SCOPED_TRACE(close ? "closing" : "going back");
    FillDisk(sent + 4);
    ASSERT_TRUE(SendIntoAFailingBatch(sent + 1, sent + 12));
    const int stored = sent + 4;
    sent += 12;
    int beyond = 0;
    {
      const QSignalBlocker held(window.MSComm2);
      beyond = SendBeyondTheBuffer(w.meter, sent + 1);
      ASSERT_GT(beyond, 0);
      sent += beyond;
    }
    w.dialogs.confirmAnswer = close;
    // The meter sends four frames more; the user answers half a second later.
    qint64 answered = 0;
    w.dialogs.whileOpen = [&] {
      w.meter.Send(NumberedFrames(sent + 1, sent + 4));
      QElapsedTimer asking;
      asking.start();
      WaitWithoutEvents([&] { return asking.hasExpired(500); });
      answered = w.clock.Now().toMSecsSinceEpoch();
    };
    EXPECT_EQ(window.close(), close);
    w.dialogs.whileOpen = nullptr;
    ASSERT_FALSE(w.dialogs.questions.isEmpty());
    EXPECT_EQ(count(w.dialogs.questions.last()), 8 + beyond);
    if (close) {
      EXPECT_EQ(NumbersIn(Table(), kind.column), Numbered(1, stored));
      EXPECT_FALSE(window.MSComm2->PortOpen());
      break;
    }
    // Back to monitoring, with room again: what waited and what came meanwhile is stored.
    ExpectMonitoring();
    MakeRoom();
    sent += 4;
    ASSERT_TRUE(WaitFor([&] { return Table().RecordCount() == sent; }));
    ExpectEveryFrameOnce(sent, 1);
    int number = 1;
    for (Table().First(); !Table().Eof(); Table().Next(), ++number) {
      if (number <= sent - 4) continue;
      const qint64 stamp =
          Table().FieldByName(QStringLiteral("rq"))->AsDateTime().toMSecsSinceEpoch();
      EXPECT_LT(stamp, answered - 250) << "stamped " << answered - stamp << " ms before the answer";
    }
  }
}

// The clock's retry while the link is stopped stores a slice at a time; Start between two slices
// runs a batch that stores the rest, and the status line says what the link does.
TEST_P(FailedBatchTest, StartDuringTheRetryOfAStoppedLink) {
  FramesWaitWhileStopped();
  QTimer::singleShot(0, &window, [this] { w.Start(); });
  window.Timer1Timer();
  EXPECT_EQ(Table().RecordCount(), 5) << "the retry's first slice";
  ASSERT_TRUE(WaitFor([&] {
    return !FramesWaitInCarry() && MonitorRunning == 0 && !window.StoringSlices->isActive();
  }));
  ExpectEveryFrameOnce(12, 2);
  ExpectMonitoring();
  EXPECT_EQ(Label83->text(), Text(texts.batchEnd));
  ASSERT_TRUE(w.SendInOneBatch(NumberedFrames(13, 16)));
  ExpectEveryFrameOnce(16, 2);
}

// Closing between two slices of the retry, the tables emptied: the frames that could not be
// stored go with the program, and no row comes after the emptying.
TEST_P(FailedBatchTest, ClosingDuringTheRetryOfAStoppedLinkEmptiesTheTablesForGood) {
  SysOptionFile().WriteInteger(QStringLiteral("data"), QStringLiteral("saveday"), 0);
  FramesWaitWhileStopped();
  // Room for two more, then full again.
  FillDisk(6);
  bool closed = false;
  QTimer::singleShot(0, &window, [&] { closed = window.close(); });
  window.Timer1Timer();
  ASSERT_TRUE(WaitFor([&] { return closed && !window.StoringSlices->isActive(); }));
  ASSERT_EQ(w.dialogs.questions.size(), 1);
  EXPECT_TRUE(w.dialogs.questions[0].contains(QLatin1Char('6')));
  // The clock goes on until the program ends.
  w.clock.Advance(static_cast<qint64>(StoreRetryMs));
  window.Timer1Timer();
  QCoreApplication::processEvents();
  EXPECT_EQ(DatabasePeer::Count(ProgramPath(QStringLiteral("\\data\\K441data.mdb")),
                                QLatin1String(kind.table)),
            0);
  EXPECT_FALSE(FramesWaitInCarry());
}

}  // namespace
