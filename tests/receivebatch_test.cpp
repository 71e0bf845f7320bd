// Start, the receive batch, the comm event, Stop and the clock on the main window, with a meter on
// a pseudo-terminal and a clock whose pauses cost no time.
#include "mainwindow/receivebatch.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalBlocker>
#include <cstdlib>

#include "link/datastruct.h"
#include "link/framescanner.h"
#include "link/settings.h"
#include "support/eventwait.h"
#include "support/framebuilder.h"
#include "support/permissionbits.h"
#include "support/receivebatchfixture.h"

namespace {

// Each test runs once per edition; the editions differ in their texts and, as the decoding-error
// tests check, in whether an error met while decoding freshly read bytes is reported.
INSTANTIATE_TEST_SUITE_P(Editions, ReceiveBatchTest, testing::Values(English, Chinese),
                         EditionName);

TEST_P(ReceiveBatchTest, StartWithAPortThatFailsShowsTheMessageAndRunsNoBatch) {
  window.MSComm2->SetCommPort(9);  // no device has this name
  // The batch status text is captured before Start so the test can show that a port that fails to
  // open leaves it as it was.
  const QString status = Label83->text();
  // A failed open shows one message, leaves monitoring stopped and Start enabled, and asks the
  // clock for no pause, so no batch end ran.
  w.Start();

  EXPECT_EQ(w.dialogs.messages, QStringList{Text(texts.startPortFailed)});
  EXPECT_EQ(Label75->text(), Text(texts.monitorStopped));
  EXPECT_FALSE(Led1->Active());
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(Label83->text(), status);
  EXPECT_TRUE(BitBtn5->isEnabled());
  EXPECT_EQ(MonitorRunning, 0);
  EXPECT_TRUE(w.clock.pauses.empty());
}

// With nothing waiting at the port, one Start runs a whole batch through its end steps: the
// staging folder is emptied and made again, Image12 ends with Tag 1 on OFF.bmp, and MonitorRunning
// and StagingFileNo return to 0.
TEST_P(ReceiveBatchTest, BatchWithoutBytesDecodesTheCarryAndRunsEveryEndStep) {
  w.Start();
  EXPECT_EQ(Label75->text(), Text(texts.monitoring));
  EXPECT_TRUE(Led1->Active());
  EXPECT_TRUE(window.MSComm2->PortOpen()) << "the port stays open across batches";
  EXPECT_EQ(Label83->text(), Text(texts.batchEnd));
  // The clock records each pause it is asked for instead of sleeping; two pauses of 500 ms are
  // what one batch end leaves, and the other tests in this file count batch ends this way.
  EXPECT_EQ(w.clock.pauses, (std::vector<int>{500, 500}));
  EXPECT_EQ(w.StagingFolder(), QStringList()) << "emptied and created again";
  EXPECT_EQ(ListBox1->count(), 0);
  EXPECT_EQ(ListBox2->count(), 0);
  EXPECT_EQ(Image12->property("Tag").toInt(), 1);
  EXPECT_TRUE(BatchWindow::Shows(Image12, "OFF.bmp"));
  EXPECT_FALSE(BitBtn2->icon().isNull());
  EXPECT_EQ(MonitorRunning, 0);
  EXPECT_EQ(StagingFileNo, 0);
  // Before any frame, the end of a batch enables Start alone.
  EXPECT_TRUE(BitBtn5->isEnabled());
  // The switched tools stay disabled until a frame has been stored, while the chart tools are not
  // touched by the batch end at all.
  for (QPushButton* tool : SwitchedTools())
    EXPECT_FALSE(tool->isEnabled()) << tool->objectName().toStdString();
  for (QPushButton* tool : ChartTools()) EXPECT_TRUE(tool->isEnabled()) << "left as they were";

  // A frame carried whole from an earlier batch is decoded from the empty staging file.
  const Bytes frame = BuildFrame(0x29, 0x55);
  FrameCarry.assign(frame.begin(), frame.end());
  // The count kept is one more than the carried bytes, as in the split-frame test below, where 40
  // carried bytes leave a count of 41.
  FrameCarryCount = static_cast<std::int32_t>(frame.size()) + 1;
  w.Start();
  // Mode byte 0x29 lands in ADOTable2; storing it sets DataReceived, and that is what lets this
  // batch end enable the switched tools.
  EXPECT_EQ(Rows(window.ADOTable2), 1);
  EXPECT_EQ(DataReceived, 1);
  EXPECT_EQ(Label83->text(), Text(texts.batchEnd)) << "replaces the mode name";
  for (QPushButton* tool : SwitchedTools())
    EXPECT_TRUE(tool->isEnabled()) << tool->objectName().toStdString();
}

TEST_P(ReceiveBatchTest, FramesFromTheMeterStartABatchThatStoresThem) {
  w.Start();
  w.clock.pauses.clear();
  const Bytes power = BuildFrame(0x28, 0x20);
  // The second frame arrives in two pieces; the part after the read waits for the next batch.
  const Bytes harmonic = BuildFrame(0x2B, 0x20);
  // SendInOneBatch delivers the bytes and runs a batch on them; the first 40 bytes of the harmonic
  // frame are incomplete, so only the power frame is stored and those 40 bytes stay in the carry.
  ASSERT_TRUE(w.SendInOneBatch(Concat({power, Bytes(harmonic.begin(), harmonic.begin() + 40)})));
  EXPECT_EQ(Rows(window.ADOTable1), 1);
  EXPECT_EQ(Rows(window.ADOTable4), 0);
  EXPECT_EQ(FrameCarryCount, 41);
  // The rest completes the carried frame, and ADOTable1 stays at one row, so the power frame
  // already stored is not decoded a second time.
  ASSERT_TRUE(w.SendInOneBatch(Bytes(harmonic.begin() + 40, harmonic.end())));
  EXPECT_EQ(Rows(window.ADOTable4), 1);
  EXPECT_EQ(Rows(window.ADOTable1), 1);
  EXPECT_EQ(BatchStarted, 0);
  EXPECT_EQ(Label83->text(), Text(texts.batchEnd));
  for (QPushButton* tool : SwitchedTools()) EXPECT_TRUE(tool->isEnabled());
}

TEST_P(ReceiveBatchTest, ABatchTakesEveryWaitingByteHoweverManyWait) {
  w.Start();
  w.clock.pauses.clear();
  std::vector<Bytes> frames(40, BuildFrame(0x28, 0x20));
  Bytes stream;
  for (const Bytes& frame : frames) stream.insert(stream.end(), frame.begin(), frame.end());
  // Forty copies of one frame give well over 2000 bytes; forty rows from a single batch show that
  // the batch drains everything waiting, not only a first read.
  ASSERT_GT(stream.size(), 2000u);
  ASSERT_TRUE(w.SendInOneBatch(stream));
  EXPECT_EQ(Rows(window.ADOTable1), 40) << "in one batch";
}

TEST_P(ReceiveBatchTest, CommEventsDuringACommStartedBatchOnlyBlink) {
  std::vector<int> states;
  int monitorDuring = -1;
  // The batch started below processes events while it waits, so this zero-delay timer fires inside
  // it; each nested comm event there only flips Image12 between Tag 1 on OFF.bmp and Tag 0 on
  // On.bmp.
  QTimer::singleShot(0, &window, [&] {
    states.push_back(Image12->property("Tag").toInt());
    window.MSComm2Comm();
    states.push_back(Image12->property("Tag").toInt());
    EXPECT_TRUE(BatchWindow::Shows(Image12, "OFF.bmp"));
    window.MSComm2Comm();
    states.push_back(Image12->property("Tag").toInt());
    EXPECT_TRUE(BatchWindow::Shows(Image12, "On.bmp"));
    monitorDuring = MonitorRunning;
  });
  // This outer comm event starts the batch, and the nested events see MonitorRunning still at 1.
  window.MSComm2Comm();

  EXPECT_EQ(states, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(monitorDuring, 1) << "no batch ran inside";
  EXPECT_EQ(w.clock.pauses, (std::vector<int>{500, 500})) << "one batch end";
  EXPECT_EQ(BatchStarted, 0);
  EXPECT_EQ(Image12->property("Tag").toInt(), 1);
  EXPECT_TRUE(Led1->Active()) << "the comm event's batch opened the port";
}

TEST_P(ReceiveBatchTest, CommEventDuringAStartedBatchRunsABatchWhoseEndEndsBoth) {
  std::size_t pausesAfterInner = 0;
  // StartRunning starts a batch and runs the lambda while that batch waits; a comm event there
  // runs a full inner batch whose end steps clear MonitorRunning and record the two pauses.
  StartRunning([&] {
    window.MSComm2Comm();
    pausesAfterInner = w.clock.pauses.size();
    EXPECT_EQ(MonitorRunning, 0);
  });
  EXPECT_EQ(pausesAfterInner, 2u);
  EXPECT_EQ(w.clock.pauses.size(), 2u) << "the outer batch runs no end steps of its own";
  EXPECT_EQ(BatchStarted, 0);
  EXPECT_EQ(Label83->text(), Text(texts.batchEnd));
}

TEST_P(ReceiveBatchTest, ACommEventDuringABatchEndStartsTheNextBatchAfterIt) {
  // The hook runs at each pause; at the first pause of the batch end it queues a comm event rather
  // than calling it directly.
  w.clock.onSleep = [&](int) {
    if (w.clock.pauses.size() == 1) {
      QMetaObject::invokeMethod(
          &window, [&] { window.MSComm2Comm(); }, Qt::QueuedConnection);
    }
  };
  // The queued event is not delivered during the end steps, so this batch records only its own two
  // pauses.
  window.MSComm2Comm();
  EXPECT_EQ(w.clock.pauses.size(), 2u) << "the next batch did not run inside this one";
  // Delivering the queued event now runs the second batch, which adds two more pauses for four in
  // all.
  QCoreApplication::processEvents();
  EXPECT_EQ(w.clock.pauses.size(), 4u);
}

TEST_P(ReceiveBatchTest, StopDuringTheWaitEndsTheBatchWithoutItsEndSteps) {
  // With DataReceived already set, Stop enables the switched tools as well as Start.
  DataReceived = 1;
  StartRunning([&] {
    ModeUnchanged = 1;
    WriteTextFile(w.folder.Path() + QStringLiteral("/system/left.txt"), {QStringLiteral("x")});
    // Clicking Stop (BitBtn2) while the batch waits makes the batch leave without its end steps,
    // so Stop's own work sets every state checked below.
    BitBtn2->click();
  });
  EXPECT_EQ(Label83->text(), Text(texts.stopped));
  EXPECT_EQ(Label75->text(), Text(texts.monitorStopped));
  EXPECT_FALSE(Led1->Active());
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(w.clock.pauses, (std::vector<int>{500, 500})) << "Stop's pauses alone";
  // Stop empties the staging folder, which removes the file written during the wait, and it resets
  // ModeUnchanged to 0.
  EXPECT_EQ(w.StagingFolder(), QStringList());
  EXPECT_EQ(ModeUnchanged, 0);
  EXPECT_EQ(MonitorRunning, 1) << "Stop leaves the flag to the batch";
  EXPECT_TRUE(BitBtn5->isEnabled());
  for (QPushButton* tool : SwitchedTools()) EXPECT_TRUE(tool->isEnabled());
  EXPECT_TRUE(BatchWindow::Shows(Image12, "Off.bmp"));

  // Start after Stop opens the port again and runs a whole batch.
  w.Start();
  EXPECT_TRUE(window.MSComm2->PortOpen());
  // The new batch's end clears the MonitorRunning that Stop left at 1.
  EXPECT_EQ(MonitorRunning, 0);
  EXPECT_EQ(Label83->text(), Text(texts.batchEnd));
}

TEST_P(ReceiveBatchTest, StagingFilesWaitingBeforeTheBatchAreDecodedInNumberOrder) {
  WriteStagingFile(StagingFile(0), BuildFrame(0x28, 0x20));
  WriteStagingFile(StagingFile(1), BuildFrame(0x29, 0x20));
  // Decoding follows file numbers from 0 and stops at the first missing number, so file 3 is never
  // decoded; the folder is still emptied, which leaves ADOTable4 with no row.
  WriteStagingFile(StagingFile(3), BuildFrame(0x2B, 0x20));  // not next after 1
  w.Start();
  EXPECT_EQ(Rows(window.ADOTable1), 1);
  EXPECT_EQ(Rows(window.ADOTable2), 1);
  // CurrentTableName holds the table of the last frame decoded, here the 0x29 frame of file 1.
  EXPECT_EQ(CurrentTableName, QStringLiteral("powerdatays")) << "file 1 decoded after file 0";
  EXPECT_EQ(Rows(window.ADOTable4), 0);
  EXPECT_EQ(w.StagingFolder(), QStringList());
  EXPECT_EQ(StagingFileNo, 0);
}

TEST_P(ReceiveBatchTest, AWaitingStagingFilesFramesAreStampedWithTheTimeItWasWritten) {
  WriteStagingFile(StagingFile(0), BuildFrame(0x28, 0x20));
  // The file's modification time is set an hour back, so a stamp taken when the batch runs would
  // miss the one-second window checked below.
  const QDateTime written = QDateTime::currentDateTime().addSecs(-3600);
  {
    QFile file(StagingFile(0));
    // setFileTime needs an open file, and the block closes it again before Start reads it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
  }
  w.Start();
  ASSERT_EQ(Rows(window.ADOTable1), 1);
  window.ADOTable1->First();
  const QDateTime stamp = window.ADOTable1->FieldByName(QStringLiteral("rq"))->AsDateTime();
  EXPECT_LE(std::abs(written.msecsTo(stamp)), 1000) << stamp.toString().toStdString();
}

// The bytes wait half a second at the port before a batch takes them: each row carries the moment
// its frame came, not the moment it was taken.
TEST_P(ReceiveBatchTest, FramesTakenLaterAreStampedWithTheMomentTheyCame) {
  w.Start();
  const qint64 beforeSent = w.clock.Now().toMSecsSinceEpoch();
  qint64 arrived = 0;
  {
    // With the port's signal blocked, the bytes wait in its input buffer and no comm event starts
    // a batch.
    const QSignalBlocker held(window.MSComm2);
    ASSERT_TRUE(w.SendToPort(NumberedFrames(ModeBytes::Power, 1, 4)));
    arrived = w.clock.Now().toMSecsSinceEpoch();
    QElapsedTimer waiting;
    waiting.start();
    // The test waits 500 ms of real time without processing events, so nothing can take the bytes
    // early.
    ASSERT_TRUE(WaitWithoutEvents([&] { return waiting.hasExpired(500); }));
  }
  // The comm event sent by hand takes the four frames; their stamps must lie between the send and
  // the arrival, not 500 ms later.
  window.MSComm2Comm();
  ASSERT_EQ(Rows(window.ADOTable1), 4);
  // Moments are counted in whole milliseconds on two clocks.
  constexpr qint64 Slack = 2;
  for (window.ADOTable1->First(); !window.ADOTable1->Eof(); window.ADOTable1->Next()) {
    const qint64 stamp =
        window.ADOTable1->FieldByName(QStringLiteral("rq"))->AsDateTime().toMSecsSinceEpoch();
    EXPECT_GE(stamp, beforeSent - Slack);
    EXPECT_LE(stamp, arrived + Slack) << "stamped " << stamp - arrived << " ms after it came";
  }
}

TEST_P(ReceiveBatchTest, ErrorWhileDecodingTheBytesJustReadEndsTheBatchAndMonitoringGoesOn) {
  window.ADOTable2->Close();          // the decoder cannot append its row
  window.MSComm2->SetPortOpen(true);  // the frame was carried within this opening of the port
  const Bytes frame = BuildFrame(0x29, 0x20);
  FrameCarry.assign(frame.begin(), frame.end());
  FrameCarryCount = static_cast<std::int32_t>(frame.size()) + 1;
  // Decoding the carried frame fails on the closed table; the batch still runs its end steps and
  // monitoring stays on.
  w.Start();
  // The English edition says why; the Chinese edition passes over it.
  EXPECT_EQ(w.dialogs.errors.size(), texts.edition == Edition::English ? 1 : 0);
  EXPECT_EQ(Label83->text(), Text(texts.batchEnd));
  EXPECT_EQ(Label75->text(), Text(texts.monitoring));
  EXPECT_TRUE(Led1->Active());
  EXPECT_TRUE(BitBtn5->isEnabled());
  EXPECT_EQ(MonitorRunning, 0);
  EXPECT_EQ(BatchStarted, 0);
  EXPECT_EQ(w.clock.pauses, (std::vector<int>{500, 500}));
  // The frame waits in the carry, not in a staging file or line that would bring it twice.
  EXPECT_EQ(FrameCarry, frame);
  EXPECT_EQ(w.StagingFolder(), QStringList());
  EXPECT_EQ(ListBox1->count(), 0);

  // After the table is reopened, Stop decodes the carry, stores the row and leaves the carry count
  // at 0.
  window.ADOTable2->Open();
  BitBtn2->click();
  EXPECT_EQ(Rows(window.ADOTable2), 1) << "Stop stores it";
  EXPECT_EQ(FrameCarryCount, 0);
}

TEST_P(ReceiveBatchTest, ErrorWhileReplayingAWaitingFileEndsTheBatchAndTheNextGoesOnBehindIt) {
  // A line that is not a frame is file 0, ahead of a good power frame in file 1.
  WriteTextFile(StagingFile(0), {QStringLiteral("16,,40,")});
  WriteStagingFile(StagingFile(1), BuildFrame(0x28, 0x20));
  // Replaying the bad file reports one error and ends the batch before its end steps, so Start
  // stays disabled and the status still shows batch start.
  w.Start();
  EXPECT_EQ(w.dialogs.errors.size(), 1) << "in both editions";
  EXPECT_FALSE(BitBtn5->isEnabled()) << "no end steps";
  EXPECT_EQ(Label83->text(), Text(texts.batchStart));
  EXPECT_EQ(MonitorRunning, 0);
  EXPECT_EQ(BatchStarted, 0);
  EXPECT_EQ(Rows(window.ADOTable1), 0);

  // The next batch replays file 1 and then decodes the new 0x2B frame, one row in each table, with
  // no second error, so the bad file is not read again.
  ASSERT_TRUE(w.SendInOneBatch(BuildFrame(0x2B, 0x20)));
  EXPECT_EQ(Rows(window.ADOTable1), 1) << "the file behind the bad one";
  EXPECT_EQ(Rows(window.ADOTable4), 1);
  EXPECT_EQ(w.dialogs.errors.size(), 1);
  EXPECT_TRUE(BitBtn5->isEnabled());
  EXPECT_EQ(w.StagingFolder(), QStringList());
}

TEST_P(ReceiveBatchTest, MissingPicturesStayEmptyAndTheLinkWorksOn) {
  // With the icon folder removed the pictures cannot be loaded; Image12 keeps an empty pixmap and
  // no dialog appears.
  ASSERT_TRUE(QDir(w.folder.Path() + QStringLiteral("/icon")).removeRecursively());
  w.Start();
  w.meter.Send(BuildFrame(0x28, 0x20));
  // WaitFor processes events until the row is stored and BatchStarted has returned to 0.
  ASSERT_TRUE(WaitFor([&] { return Rows(window.ADOTable1) == 1 && BatchStarted == 0; }));
  BitBtn2->click();
  EXPECT_EQ(w.dialogs.errors, QStringList());
  EXPECT_EQ(w.dialogs.messages, QStringList());
  EXPECT_TRUE(Image12->pixmap().isNull());
  EXPECT_TRUE(BitBtn5->isEnabled());
}

TEST_P(ReceiveBatchTest, AStagingFolderThatCannotBeUsedStopsTheLinkWithOneMessage) {
  const QString program = w.folder.Path();
  const QString system = QDir::toNativeSeparators(program + QStringLiteral("/system"));
  struct Case {
    const char* name;
    std::function<void()> spoil;
    QString named;  // what the message names
  };
  // One case takes write permission from the program folder and the other puts a plain file where
  // the staging folder belongs; either way the folder cannot be created.
  const Case cases[] = {
      {"program folder not writable",
       [&] {
         QDir(system).removeRecursively();
         QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
       },
       system},
      {"a file in the staging folder's place",
       [&] {
         QDir(system).removeRecursively();
         WriteTextFile(system, {});
       },
       system},
  };
  // Write permission is restored before each case and once more at the end.
  const auto writable = [&] {
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  };
  const PermissionBitsApply permissionBits;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writable();
    c.spoil();
    w.dialogs.errors.clear();
    // Waiting for a folder that will never come spins for ever; this ends the wait.
    bool spun = false;
    // After 3 s the guard sets StopRequested to break an endless wait; spun staying false shows
    // the link stopped by itself.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      spun = true;
      StopRequested = 1;
    });
    guard.start(3000);
    w.Start();
    EXPECT_FALSE(spun);
    ASSERT_EQ(w.dialogs.errors.size(), 1);
    // The message names the staging folder by its native path.
    EXPECT_TRUE(w.dialogs.errors[0].contains(c.named)) << w.dialogs.errors[0].toStdString();
    EXPECT_FALSE(window.MSComm2->PortOpen());
    EXPECT_EQ(Label75->text(), Text(texts.monitorStopped));
    EXPECT_FALSE(Led1->Active());
    EXPECT_EQ(Label83->text(), Text(texts.stopped));
    EXPECT_TRUE(BitBtn5->isEnabled());
    EXPECT_EQ(MonitorRunning, 0);
    EXPECT_EQ(BatchStarted, 0);
  }
  // The folder still cannot be made: Stop and the clock's first tick say so once each, and Stop
  // still leaves Start ready.
  QFile::remove(system);
  QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
  w.dialogs.errors.clear();
  // Start is disabled first so the test shows that Stop enables it again.
  BitBtn5->setEnabled(false);
  BitBtn2->click();
  EXPECT_TRUE(BitBtn5->isEnabled());
  window.Timer1Timer();
  // Stop and the first clock tick each report the folder once, two errors in all.
  EXPECT_EQ(w.dialogs.errors.size(), 2);
  writable();
}

TEST_P(ReceiveBatchTest, ClosingTheWindowEndsAWaitingBatch) {
  // Closing the window while a batch waits makes the batch leave with no end pauses and closes the
  // port.
  StartRunning([&] { window.close(); });
  EXPECT_TRUE(w.clock.pauses.empty()) << "the batch left without its end steps";
  EXPECT_FALSE(window.MSComm2->PortOpen());
}

TEST_P(ReceiveBatchTest, ClosingTheWindowStoresWhatWaitsAtThePortForTablesKeptAfterIt) {
  // The saveday option is set to 1 in the system option file before the link starts.
  SysOptionFile().WriteInteger(QStringLiteral("data"), QStringLiteral("saveday"), 1);
  w.Start();
  const QSignalBlocker held(window.MSComm2);
  ASSERT_TRUE(w.SendToPort(BuildFrame(0x2B, 0x20)));
  // The frame held at the port by the blocked signal is decoded while the window closes and stored
  // in ADOTable4, with no error.
  window.close();
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(Rows(window.ADOTable4), 1);
  EXPECT_EQ(w.dialogs.errors, QStringList());
}

TEST_P(ReceiveBatchTest, TheDeviceGoingAwayShowsTheLinkStoppedAndStartWorksOnceItIsBack) {
  w.Start();
  w.meter.Send(BuildFrame(0x28, 0x20));
  ASSERT_TRUE(WaitFor([&] { return Rows(window.ADOTable1) == 1 && BatchStarted == 0; }));
  // Closing the meter removes the pseudo-terminal; the link notices, turns Led1 off and closes the
  // port, and the stored rows and Start stay available.
  w.meter.Close();
  ASSERT_TRUE(WaitFor([&] { return !Led1->Active(); }));
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(Label75->text(), Text(texts.monitorStopped));
  EXPECT_TRUE(BitBtn5->isEnabled());
  EXPECT_EQ(Rows(window.ADOTable1), 1) << "rows kept";
  EXPECT_EQ(w.dialogs.errors, QStringList());

  const MeterPort back;
  // COM7 is mapped to the new pseudo-terminal's path, so the next Start finds a device again.
  w.names.Map(QStringLiteral("COM7"), back.Path());
  w.Start();
  EXPECT_TRUE(window.MSComm2->PortOpen());
  EXPECT_EQ(Label75->text(), Text(texts.monitoring));
  EXPECT_TRUE(Led1->Active());
}

TEST_P(ReceiveBatchTest, TheDeviceGoingAwayKeepsEveryFrameThatArrivedBeforeIt) {
  w.Start();
  const Bytes frame = BuildFrame(0x28, 0x20);
  Bytes lastSecond;
  for (int n = 0; n < 10; ++n) lastSecond.insert(lastSecond.end(), frame.begin(), frame.end());
  // While the window is blocked in the pauses at a batch's end, the meter sends ten frames more
  // and the device goes away.
  bool received = false;
  // At the first pause of the batch end, the meter sends ten more frames, the hook waits without
  // events until all of them are in the port's input buffer, and then the device goes away.
  w.clock.onSleep = [&](int) {
    if (w.clock.pauses.size() != 1) return;
    w.meter.Send(lastSecond);
    received = WaitWithoutEvents(
        [&] { return window.MSComm2->InBufferCount() == static_cast<int>(lastSecond.size()); });
    w.meter.Close();
  };
  w.clock.pauses.clear();
  w.meter.Send(frame);
  ASSERT_TRUE(WaitFor([&] { return !Led1->Active(); }));
  EXPECT_TRUE(received) << "the port reads while the window is blocked";
  // Eleven rows: the frame that started the batch plus the ten that reached the buffer before the
  // device was closed.
  EXPECT_EQ(Rows(window.ADOTable1), 11);
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(w.dialogs.errors, QStringList());
}

TEST_P(ReceiveBatchTest, StopRightAfterTheLastByteDecodesWhatWaitsAtThePort) {
  w.Start();
  const Bytes frame = BuildFrame(0x2C, 0x20);
  // All but the last three bytes of a 0x2C frame go through one batch and wait as an incomplete
  // frame.
  ASSERT_TRUE(w.SendInOneBatch(Bytes(frame.begin(), frame.end() - 3)));
  {
    const QSignalBlocker noEvent(window.MSComm2);
    // The last three bytes reach the port with no comm event, so only Stop can join them to the
    // waiting bytes and store the frame in ADOTable5.
    ASSERT_TRUE(w.SendToPort(Bytes(frame.end() - 3, frame.end())));
    BitBtn2->click();
  }
  EXPECT_EQ(Rows(window.ADOTable5), 1);
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(Label83->text(), Text(texts.stopped));
  EXPECT_TRUE(BitBtn5->isEnabled());
  EXPECT_EQ(w.dialogs.errors, QStringList());
}

TEST_P(ReceiveBatchTest, StopWithBytesThatCannotBeStoredStillStopsAndSaysSoOnce) {
  w.Start();
  // With ADOTable5 closed, Stop meets a decoding failure, yet it still closes the port, stops
  // monitoring and empties the staging folder.
  window.ADOTable5->Close();  // the decoder cannot append its row
  {
    const QSignalBlocker noEvent(window.MSComm2);
    ASSERT_TRUE(w.SendToPort(BuildFrame(0x2C, 0x20)));
    BitBtn2->click();
  }
  // The Chinese edition passes over a failure while decoding what was read, as its batch does.
  EXPECT_EQ(w.dialogs.errors.size(), texts.edition == Edition::English ? 1 : 0);
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(Label83->text(), Text(texts.stopped));
  EXPECT_FALSE(Led1->Active());
  EXPECT_TRUE(BitBtn5->isEnabled());
  EXPECT_EQ(w.StagingFolder(), QStringList());
}

TEST_P(ReceiveBatchTest, ClockShowsTheTimeAndEmptiesTheStagingFolderOnItsFirstTick) {
  WriteTextFile(StagingFile(0), {QStringLiteral("1,")});
  // The first tick shows the time as hh:mm:ss, empties the staging folder, pauses twice for 100 ms
  // and sets TimerFirstTick to 1.
  window.Timer1Timer();
  EXPECT_EQ(w.StagingFolder(), QStringList());
  EXPECT_EQ(w.clock.pauses, (std::vector<int>{100, 100}));
  EXPECT_EQ(TimerFirstTick, 1);
  EXPECT_TRUE(QTime::fromString(Label84->text(), QStringLiteral("hh:mm:ss")).isValid())
      << Label84->text().toStdString();
  WriteTextFile(StagingFile(0), {QStringLiteral("1,")});
  // A later tick leaves the staging file (test0.xx) in place and asks for no pause.
  window.Timer1Timer();
  EXPECT_EQ(w.StagingFolder(), QStringList{QStringLiteral("test0.xx")});
  EXPECT_EQ(w.clock.pauses.size(), 2u);
}

}  // namespace
