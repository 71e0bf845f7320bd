// Start, the receive batch, the comm event, Stop and the clock on the main window, with a meter on
// a pseudo-terminal and a clock whose pauses cost no time.
#include "mainwindow/receivebatch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <map>

#include "link/datastruct.h"
#include "link/framescanner.h"
#include "link/settings.h"
#include "platform/lamp.h"
#include "support/batchwindow.h"
#include "support/control.h"
#include "support/eventwait.h"
#include "support/framebuilder.h"
#include "support/permissionbits.h"
#include "support/plainsqlite.h"

namespace {

struct EditionTexts {
  Edition edition;
  const char* monitoring;
  const char* monitorStopped;
  const char* startPortFailed;
  const char* batchStart;
  const char* batchEnd;
  const char* stopped;
};

const EditionTexts English{
    Edition::English,
    "Monitoring...",
    "Monitor stoped",
    "Serial initialization has not yet been completed or serial port settings are not "
    "correct，please check!",
    "Accept data",
    "No data, please check!",
    "Stoped"};
const EditionTexts Chinese{
    Edition::Chinese,        "接收中...", "接收已停止", "串口设置不正确!", "接到数据",
    "没有接到数据，请检查!", "停止"};

QString Text(const char* text) { return QString::fromUtf8(text); }

void PrintTo(const EditionTexts& texts, std::ostream* out) {
  *out << (texts.edition == Edition::English ? "English" : "Chinese");
}

class ReceiveBatchTest : public testing::TestWithParam<EditionTexts> {
 protected:
  const EditionTexts& texts = GetParam();
  BatchWindow w{GetParam().edition};
  Tfrmmain& window = *w.window;
  // The controls the tests look at.
  QLabel* Image12 = Control<QLabel>(window, "Image12");
  QLabel* Label75 = Control<QLabel>(window, "Label75");
  QLabel* Label83 = Control<QLabel>(window, "Label83");
  QLabel* Label84 = Control<QLabel>(window, "Label84");
  QListWidget* ListBox1 = Control<QListWidget>(window, "ListBox1");
  QListWidget* ListBox2 = Control<QListWidget>(window, "ListBox2");
  QPushButton* BitBtn10 = Control<QPushButton>(window, "BitBtn10");
  QPushButton* BitBtn11 = Control<QPushButton>(window, "BitBtn11");
  QPushButton* BitBtn12 = Control<QPushButton>(window, "BitBtn12");
  QPushButton* BitBtn13 = Control<QPushButton>(window, "BitBtn13");
  QPushButton* BitBtn14 = Control<QPushButton>(window, "BitBtn14");
  QPushButton* BitBtn2 = Control<QPushButton>(window, "BitBtn2");
  QPushButton* BitBtn27 = Control<QPushButton>(window, "BitBtn27");
  QPushButton* BitBtn32 = Control<QPushButton>(window, "BitBtn32");
  QPushButton* BitBtn5 = Control<QPushButton>(window, "BitBtn5");
  QPushButton* BitBtn6 = Control<QPushButton>(window, "BitBtn6");
  QPushButton* BitBtn7 = Control<QPushButton>(window, "BitBtn7");
  QPushButton* BitBtn9 = Control<QPushButton>(window, "BitBtn9");
  TiLedRoundX* Led1 = Control<TiLedRoundX>(window, "Led1");

  // Runs the action from inside the next pass of the batch that Start runs.
  void StartRunning(const std::function<void()>& duringBatch) {
    QTimer::singleShot(0, &window, duringBatch);
    w.Start();
  }
  std::vector<QPushButton*> SwitchedTools() const {
    return {BitBtn6, BitBtn32, BitBtn7, BitBtn10, BitBtn9};
  }
  std::vector<QPushButton*> ChartTools() const {
    return {BitBtn11, BitBtn13, BitBtn12, BitBtn14, BitBtn27};
  }
  static int Rows(const std::unique_ptr<TADOTable>& table) { return table->RecordCount(); }
};

INSTANTIATE_TEST_SUITE_P(Editions, ReceiveBatchTest, testing::Values(English, Chinese),
                         [](const testing::TestParamInfo<EditionTexts>& info) {
                           return info.param.edition == Edition::English ? "English" : "Chinese";
                         });

TEST_P(ReceiveBatchTest, StartWithAPortThatFailsShowsTheMessageAndRunsNoBatch) {
  window.MSComm2->SetCommPort(9);  // no device has this name
  const QString status = Label83->text();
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

TEST_P(ReceiveBatchTest, BatchWithoutBytesDecodesTheCarryAndRunsEveryEndStep) {
  w.Start();
  EXPECT_EQ(Label75->text(), Text(texts.monitoring));
  EXPECT_TRUE(Led1->Active());
  EXPECT_TRUE(window.MSComm2->PortOpen()) << "the port stays open across batches";
  EXPECT_EQ(Label83->text(), Text(texts.batchEnd));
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
  for (QPushButton* tool : SwitchedTools())
    EXPECT_FALSE(tool->isEnabled()) << tool->objectName().toStdString();
  for (QPushButton* tool : ChartTools()) EXPECT_TRUE(tool->isEnabled()) << "left as they were";

  // A frame carried whole from an earlier batch is decoded from the empty staging file.
  const Bytes frame = BuildFrame(0x29, 0x55);
  FrameCarry.assign(frame.begin(), frame.end());
  FrameCarryCount = static_cast<std::int32_t>(frame.size()) + 1;
  w.Start();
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
  ASSERT_TRUE(w.SendInOneBatch(Concat({power, Bytes(harmonic.begin(), harmonic.begin() + 40)})));
  EXPECT_EQ(Rows(window.ADOTable1), 1);
  EXPECT_EQ(Rows(window.ADOTable4), 0);
  EXPECT_EQ(FrameCarryCount, 41);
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
  ASSERT_GT(stream.size(), 2000u);
  ASSERT_TRUE(w.SendInOneBatch(stream));
  EXPECT_EQ(Rows(window.ADOTable1), 40) << "in one batch";
}

TEST_P(ReceiveBatchTest, CommEventsDuringACommStartedBatchOnlyBlink) {
  std::vector<int> states;
  int monitorDuring = -1;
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
  w.clock.onSleep = [&](int) {
    if (w.clock.pauses.size() == 1) {
      QMetaObject::invokeMethod(
          &window, [&] { window.MSComm2Comm(); }, Qt::QueuedConnection);
    }
  };
  window.MSComm2Comm();
  EXPECT_EQ(w.clock.pauses.size(), 2u) << "the next batch did not run inside this one";
  QCoreApplication::processEvents();
  EXPECT_EQ(w.clock.pauses.size(), 4u);
}

TEST_P(ReceiveBatchTest, StopDuringTheWaitEndsTheBatchWithoutItsEndSteps) {
  DataReceived = 1;
  StartRunning([&] {
    ModeUnchanged = 1;
    WriteTextFile(w.folder.Path() + QStringLiteral("/system/left.txt"), {QStringLiteral("x")});
    BitBtn2->click();
  });
  EXPECT_EQ(Label83->text(), Text(texts.stopped));
  EXPECT_EQ(Label75->text(), Text(texts.monitorStopped));
  EXPECT_FALSE(Led1->Active());
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(w.clock.pauses, (std::vector<int>{500, 500})) << "Stop's pauses alone";
  EXPECT_EQ(w.StagingFolder(), QStringList());
  EXPECT_EQ(ModeUnchanged, 0);
  EXPECT_EQ(MonitorRunning, 1) << "Stop leaves the flag to the batch";
  EXPECT_TRUE(BitBtn5->isEnabled());
  for (QPushButton* tool : SwitchedTools()) EXPECT_TRUE(tool->isEnabled());
  EXPECT_TRUE(BatchWindow::Shows(Image12, "Off.bmp"));

  // Start after Stop opens the port again and runs a whole batch.
  w.Start();
  EXPECT_TRUE(window.MSComm2->PortOpen());
  EXPECT_EQ(MonitorRunning, 0);
  EXPECT_EQ(Label83->text(), Text(texts.batchEnd));
}

TEST_P(ReceiveBatchTest, StagingFilesWaitingBeforeTheBatchAreDecodedInNumberOrder) {
  WriteStagingFile(StagingFile(0), BuildFrame(0x28, 0x20));
  WriteStagingFile(StagingFile(1), BuildFrame(0x29, 0x20));
  WriteStagingFile(StagingFile(3), BuildFrame(0x2B, 0x20));  // not next after 1
  w.Start();
  EXPECT_EQ(Rows(window.ADOTable1), 1);
  EXPECT_EQ(Rows(window.ADOTable2), 1);
  EXPECT_EQ(CurrentTableName, QStringLiteral("powerdatays")) << "file 1 decoded after file 0";
  EXPECT_EQ(Rows(window.ADOTable4), 0);
  EXPECT_EQ(w.StagingFolder(), QStringList());
  EXPECT_EQ(StagingFileNo, 0);
}

TEST_P(ReceiveBatchTest, ErrorWhileDecodingTheBytesJustRead) {
  window.ADOTable2->Close();          // the decoder cannot append its row
  window.MSComm2->SetPortOpen(true);  // the frame was carried within this opening of the port
  const Bytes frame = BuildFrame(0x29, 0x20);
  FrameCarry.assign(frame.begin(), frame.end());
  FrameCarryCount = static_cast<std::int32_t>(frame.size()) + 1;
  w.Start();
  if (texts.edition == Edition::English) {
    EXPECT_EQ(w.dialogs.errors.size(), 1);
    EXPECT_EQ(Label83->text(), Text(texts.batchStart)) << "no end steps";
    EXPECT_FALSE(BitBtn5->isEnabled());
    EXPECT_EQ(MonitorRunning, 1);
    EXPECT_TRUE(w.clock.pauses.empty());
  } else {
    EXPECT_TRUE(w.dialogs.errors.isEmpty());
    EXPECT_EQ(Label83->text(), Text(texts.batchEnd));
    EXPECT_TRUE(BitBtn5->isEnabled());
    EXPECT_EQ(MonitorRunning, 0);
    EXPECT_EQ(w.clock.pauses, (std::vector<int>{500, 500}));
  }
  // The frame waits in the carry, not in a staging file or line that would bring it twice.
  EXPECT_EQ(FrameCarry, frame);
  EXPECT_EQ(w.StagingFolder(), QStringList());
  EXPECT_EQ(ListBox1->count(), 0);

  window.ADOTable2->Open();
  BitBtn2->click();
  EXPECT_EQ(Rows(window.ADOTable2), 1) << "Stop stores it";
  EXPECT_EQ(FrameCarryCount, 0);
}

// A batch whose table fails from its fifth row on, as on a full disk, and the disk gets room
// again: whatever the user does next, every frame that arrived is stored exactly once.
class FailedBatchTest : public ReceiveBatchTest {
 protected:
  // Frames of a kind that carry their number in a column of their table.
  struct NumberedKind {
    std::uint8_t mode;
    const char* table;
    const char* column;
  };
  static constexpr NumberedKind LivePower{0x28, "power", "true_power"};
  static constexpr NumberedKind StoredPower{0x23, "memos", "bh"};

  Bytes NumberedFrames(int first, int last) const {
    Bytes frames;
    for (int n = first; n <= last; ++n) {
      const Bytes frame = kind.mode == LivePower.mode
                              ? RangedFrame(kind.mode, 2, 2, {{0, static_cast<float>(n)}})
                              : RangedFrame(kind.mode, 2, 2, {}, static_cast<std::uint8_t>(n));
      frames.insert(frames.end(), frame.begin(), frame.end());
    }
    return frames;
  }
  TADOTable& Table() const {
    return kind.mode == LivePower.mode ? *window.ADOTable1 : *window.ADOTable11;
  }
  void FillDisk() {
    disk.Exec(QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON %1 "
                             "WHEN (SELECT count(*) FROM %1) >= 4 "
                             "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                  .arg(QLatin1String(kind.table)));
  }
  void MakeRoom() { disk.Exec(QStringLiteral("DROP TRIGGER full")); }
  // The meter sends frames 1 to 12 and one batch that a comm event starts takes them all; returns
  // once that batch has failed (English) or ended (Chinese).
  bool SendIntoAFailingBatch() {
    const qsizetype errors = w.dialogs.errors.size();
    const std::size_t pauses = w.clock.pauses.size();
    {
      const QSignalBlocker held(window.MSComm2);
      if (!w.SendToPort(NumberedFrames(1, 12))) return false;
    }
    return WaitFor([&] {
      return texts.edition == Edition::English
                 ? w.dialogs.errors.size() == errors + 1
                 : w.clock.pauses.size() == pauses + 2 && BatchStarted == 0;
    });
  }
  void ExpectEveryFrameOnce(int frames, int errors) const {
    std::map<QString, int> rows;
    for (Table().First(); !Table().Eof(); Table().Next()) {
      ++rows[Table().FieldByName(QLatin1String(kind.column))->AsString()];
    }
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(frames));
    for (const auto& [number, count] : rows) EXPECT_EQ(count, 1) << number.toStdString();
    EXPECT_EQ(w.dialogs.errors.size(), texts.edition == Edition::English ? errors : 0);
    for (const QString& error : w.dialogs.errors) {
      EXPECT_TRUE(error.contains(QStringLiteral("database or disk is full")))
          << error.toStdString();
    }
  }

  NumberedKind kind = LivePower;
  PlainSqlite disk{ProgramPath(QStringLiteral("\\data\\K441data.mdb"))};
};

INSTANTIATE_TEST_SUITE_P(Editions, FailedBatchTest, testing::Values(English, Chinese),
                         [](const testing::TestParamInfo<EditionTexts>& info) {
                           return info.param.edition == Edition::English ? "English" : "Chinese";
                         });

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

TEST_P(ReceiveBatchTest, ErrorWhileReplayingAWaitingFileEndsTheBatchInBothEditions) {
  WriteTextFile(StagingFile(0), {QStringLiteral("16,,40,")});
  w.Start();
  EXPECT_EQ(w.dialogs.errors.size(), 1);
  EXPECT_EQ(MonitorRunning, 1);
  EXPECT_FALSE(BitBtn5->isEnabled());
  BitBtn2->click();
  EXPECT_TRUE(BitBtn5->isEnabled()) << "Stop enables Start again";
  EXPECT_EQ(w.StagingFolder(), QStringList());
}

TEST_P(ReceiveBatchTest, MissingPicturesStayEmptyAndTheLinkWorksOn) {
  ASSERT_TRUE(QDir(w.folder.Path() + QStringLiteral("/icon")).removeRecursively());
  w.Start();
  w.meter.Send(BuildFrame(0x28, 0x20));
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
  const Case cases[] = {
      {"program folder not writable",
       [&] {
         QDir(system).removeRecursively();
         QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
       },
       system},
      {"staging file not writable", [&] { QDir(system).mkpath(QStringLiteral("test0.xx")); },
       QDir::toNativeSeparators(StagingFile(0))},
  };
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
  QDir(system).removeRecursively();
  QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
  w.dialogs.errors.clear();
  BitBtn5->setEnabled(false);
  BitBtn2->click();
  EXPECT_TRUE(BitBtn5->isEnabled());
  window.Timer1Timer();
  EXPECT_EQ(w.dialogs.errors.size(), 2);
  writable();
}

TEST_P(ReceiveBatchTest, ClosingTheWindowEndsAWaitingBatch) {
  StartRunning([&] { window.close(); });
  EXPECT_TRUE(w.clock.pauses.empty()) << "the batch left without its end steps";
  EXPECT_FALSE(window.MSComm2->PortOpen());
}

TEST_P(ReceiveBatchTest, ClosingTheWindowStoresWhatWaitsAtThePortForTablesKeptAfterIt) {
  SysOptionFile().WriteInteger(QStringLiteral("data"), QStringLiteral("saveday"), 1);
  w.Start();
  const QSignalBlocker held(window.MSComm2);
  ASSERT_TRUE(w.SendToPort(BuildFrame(0x2B, 0x20)));
  window.close();
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(Rows(window.ADOTable4), 1);
  EXPECT_EQ(w.dialogs.errors, QStringList());
}

TEST_P(ReceiveBatchTest, TheDeviceGoingAwayShowsTheLinkStoppedAndStartWorksOnceItIsBack) {
  w.Start();
  w.meter.Send(BuildFrame(0x28, 0x20));
  ASSERT_TRUE(WaitFor([&] { return Rows(window.ADOTable1) == 1 && BatchStarted == 0; }));
  w.meter.Close();
  ASSERT_TRUE(WaitFor([&] { return !Led1->Active(); }));
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(Label75->text(), Text(texts.monitorStopped));
  EXPECT_TRUE(BitBtn5->isEnabled());
  EXPECT_EQ(Rows(window.ADOTable1), 1) << "rows kept";
  EXPECT_EQ(w.dialogs.errors, QStringList());

  const MeterPort back;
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
  EXPECT_EQ(Rows(window.ADOTable1), 11);
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(w.dialogs.errors, QStringList());
}

TEST_P(ReceiveBatchTest, StopRightAfterTheLastByteDecodesWhatWaitsAtThePort) {
  w.Start();
  const Bytes frame = BuildFrame(0x2C, 0x20);
  ASSERT_TRUE(w.SendInOneBatch(Bytes(frame.begin(), frame.end() - 3)));
  {
    const QSignalBlocker noEvent(window.MSComm2);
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
  window.Timer1Timer();
  EXPECT_EQ(w.StagingFolder(), QStringList());
  EXPECT_EQ(w.clock.pauses, (std::vector<int>{100, 100}));
  EXPECT_EQ(TimerFirstTick, 1);
  EXPECT_TRUE(QTime::fromString(Label84->text(), QStringLiteral("hh:mm:ss")).isValid())
      << Label84->text().toStdString();
  WriteTextFile(StagingFile(0), {QStringLiteral("1,")});
  window.Timer1Timer();
  EXPECT_EQ(w.StagingFolder(), QStringList{QStringLiteral("test0.xx")});
  EXPECT_EQ(w.clock.pauses.size(), 2u);
}

}  // namespace
