// The port menu, the list of serial ports and the deletion of the staging folder.
#include "mainwindow/portcontrol.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>

#include "link/directorytree.h"
#include "link/serialports.h"
#include "platform/comnames.h"
#include "platform/inifile.h"
#include "platform/lamp.h"
#include "support/batchwindow.h"
#include "support/control.h"
#include "support/eventwait.h"
#include "support/framebuilder.h"

namespace {

// One edition's texts for the parameterised tests: the status label while monitoring, the label
// once stopped, and the message shown when a chosen port cannot be opened.
struct PortMenuTexts {
  Edition edition;
  const char* monitoring;
  const char* stopped;
  const char* failed;
};

// Names a parameter by its edition alone, so a failing case prints "English" or "Chinese" instead
// of the struct's raw bytes.
void PrintTo(const PortMenuTexts& texts, std::ostream* out) {
  *out << (texts.edition == Edition::English ? "English" : "Chinese");
}

// Each test gets a fresh BatchWindow in its parameter's edition. window must stay declared after
// w, since it is bound to w.window when members are initialised in declaration order.
class PortMenuTest : public testing::TestWithParam<PortMenuTexts> {
 protected:
  BatchWindow w{GetParam().edition};
  Tfrmmain& window = *w.window;

  // Clicks the port menu item of a port number, shown as start-up shows the machine's ports.
  void ClickPort(const char* item) const {
    QAction* action = window.findChild<QAction*>(QString::fromLatin1(item));
    // An ASSERT in a void helper only leaves the helper, so the calling test goes on after a
    // missing item is reported.
    ASSERT_NE(action, nullptr) << item;
    action->setVisible(true);
    action->trigger();
  }
  QStringList Checked() const {
    QStringList checked;
    // Collects the names of the checked items of the menu N15; the tests expect exactly one after
    // a click.
    for (QAction* item : Control<QMenu>(window, "N15")->actions()) {
      if (item->isChecked()) checked << item->objectName();
    }
    return checked;
  }
  QString PortSetting() const {
    // Reads the port stored under data/port in port.ini of the test's folder, or an empty text
    // when none is stored.
    return TIniFile(w.folder.Path() + QStringLiteral("/port.ini"))
        .ReadString(QStringLiteral("data"), QStringLiteral("port"), QString());
  }
};

INSTANTIATE_TEST_SUITE_P(
    Editions, PortMenuTest,
    testing::Values(
        PortMenuTexts{Edition::English, "Monitoring...", "Monitor Stoped",
                      "Serial initialization has not yet been completed or serial port settings "
                      "are not correct，please check!"},
        PortMenuTexts{Edition::Chinese, "接收中...", "接收已停止",
                      "串口初始化还没有完成或串口设置不正确，请检查"}),
    [](const testing::TestParamInfo<PortMenuTexts>& info) {
      // The suffix of each test's name, which gtest requires to be made of letters, digits or
      // underscores.
      return info.param.edition == Edition::English ? "English" : "Chinese";
    });

// In these tests an item's name is the port's name with a 1 appended. Clicking "COM121" sets port
// number 12, stores "COM12" and unchecks the COM1 that was checked beforehand.
TEST_P(PortMenuTest, WhileStoppedOnlyTheNumberChanges) {
  Control<QAction>(window, "COM1")->setChecked(true);
  ClickPort("COM121");
  EXPECT_EQ(window.MSComm2->CommPort(), 12);
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(Checked(), QStringList{QStringLiteral("COM121")});
  EXPECT_EQ(PortSetting(), QStringLiteral("COM12"));
  EXPECT_TRUE(w.dialogs.messages.isEmpty()) << "no port is opened, so none fails";
}

TEST_P(PortMenuTest, WhileMonitoringTheNewPortIsOpened) {
  MeterPort other;
  // Maps the name COM8 to a second device, so the item "COM81" has something to open.
  w.names.Map(QStringLiteral("COM8"), other.Path());
  w.Start();
  ASSERT_TRUE(window.MSComm2->PortOpen());

  ClickPort("COM81");
  EXPECT_EQ(window.MSComm2->CommPort(), 8);
  ASSERT_TRUE(window.MSComm2->PortOpen());
  EXPECT_TRUE(Control<TiLedRoundX>(window, "Led1")->Active());
  EXPECT_EQ(Control<QLabel>(window, "Label75")->text(), QString::fromUtf8(GetParam().monitoring));
  EXPECT_EQ(PortSetting(), QStringLiteral("COM8"));
  other.Send({1, 2, 3});
  // Polls until the three bytes sent by the new device reach the reopened port's buffer.
  EXPECT_TRUE(WaitFor([&] { return window.MSComm2->InBufferCount() == 3; }))
      << "the port reads the newly chosen device";
}

TEST_P(PortMenuTest, WhileMonitoringWhatTheOldPortReceivedIsStoredFirst) {
  MeterPort other;
  w.names.Map(QStringLiteral("COM8"), other.Path());
  w.Start();
  // Blocks the port's signals until the test ends, so the sent frame waits in the buffer instead
  // of being handled as it arrives.
  const QSignalBlocker held(window.MSComm2);
  ASSERT_TRUE(w.SendToPort(BuildFrame(0x28, 0x20)));
  // Chosen while a batch waits, which must not decode the bytes a second time.
  QTimer::singleShot(0, &window, [&] { ClickPort("COM81"); });
  // The second Start runs the waiting batch, and the single-shot click fires inside it.
  w.Start();
  EXPECT_EQ(window.MSComm2->CommPort(), 8);
  EXPECT_TRUE(window.MSComm2->PortOpen());
  // Exactly one record: the frame from the old port was stored once, before the switch, and not a
  // second time.
  EXPECT_EQ(window.ADOTable1->RecordCount(), 1);
  EXPECT_TRUE(w.dialogs.errors.isEmpty());
}

TEST_P(PortMenuTest, APortThatFailsWhileMonitoringShowsTheMessageAndStillIsRecorded) {
  w.Start();
  ClickPort("COM91");  // no device has this name
  // The failure shows the edition's message once and stops monitoring, yet the chosen COM9 is
  // still stored.
  EXPECT_EQ(w.dialogs.messages, QStringList{QString::fromUtf8(GetParam().failed)});
  EXPECT_EQ(Control<QLabel>(window, "Label75")->text(), QString::fromUtf8(GetParam().stopped));
  EXPECT_FALSE(Control<TiLedRoundX>(window, "Led1")->Active());
  EXPECT_FALSE(window.MSComm2->PortOpen());
  EXPECT_EQ(PortSetting(), QStringLiteral("COM9"));

  ClickPort("COM71");  // no longer monitoring: the port stays closed
  EXPECT_FALSE(window.MSComm2->PortOpen());
  // There is still one message, since a closed port is not opened and so cannot fail.
  EXPECT_EQ(w.dialogs.messages.size(), 1);
}

TEST(ListSerialPorts, ListsTheNamesSortedAsTextAndKeepsTheListWhenThereAreNone) {
  ProgramFolderFixture folder;
  MeterPortNames names;
  QStringList ports{QStringLiteral("kept")};
  // With no devices listed, the list passed in is left as it was.
  ListSerialPorts(ports);
  EXPECT_EQ(ports, QStringList{QStringLiteral("kept")});

  SetSerialDeviceLister([] { return QStringList{"/dev/ttyS1", "/dev/ttyUSB0"}; });
  names.Map(QStringLiteral("COM10"), QStringLiteral("/dev/pts/9"));
  ListSerialPorts(ports);
  // The result holds the two listed devices and the mapped COM10, sorted as text, so "COM10" comes
  // before "COM2" because '1' sorts before '2'.
  EXPECT_EQ(ports, (QStringList{"COM10", "COM2", "COM33"}));
}

TEST(DeleteDirectoryTree, DeletesTheFolderWithItsContents) {
  ProgramFolderFixture folder;
  const QString tree = folder.Path() + QStringLiteral("/system");
  ASSERT_TRUE(QDir(tree).mkpath(QStringLiteral("inner/deeper")));
  WriteTextFile(tree + QStringLiteral("/inner/test0.xx"), {QStringLiteral("16,")});
  EXPECT_TRUE(DeleteDirectoryTree(tree));
  EXPECT_FALSE(QDir(tree).exists());
  // A second call finds no folder and returns false.
  EXPECT_FALSE(DeleteDirectoryTree(tree)) << "nothing to delete";
}

}  // namespace
