// The main window's creation on a program folder, its closing, and the program without its
// database.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/program.h"
#include "link/ajtfrm.h"
#include "link/datastruct.h"
#include "link/edition.h"
#include "link/settings.h"
#include "mainwindow/main.h"
#include "mainwindow/mainwindowdisplay.h"
#include "platform/dbgrid.h"
#include "platform/inifile.h"
#include "platform/mscomm.h"
#include "platform/programfolder.h"
#include "platform/screen.h"
#include "platform/sevensegment.h"
#include "platform/stripchart.h"
#include "support/control.h"
#include "support/meterport.h"
#include "support/programfolderfixture.h"
#include "support/programglobals.h"
#include "support/recordingdialogs.h"

namespace {

class MainWindowLife : public testing::Test {
 protected:
  // Every test starts with the database and icons in the program folder, an 800 × 600 screen and
  // fresh program globals.
  MainWindowLife() {
    folder_.InstallDatabase();
    folder_.InstallIcons();
    SetScreenSize(QSize(800, 600));
    ResetProgramGlobals();
  }
  ~MainWindowLife() override {
    // The window is destroyed first, so its destruction still sees the screen size and globals the
    // test used. Only after that are they restored.
    window_.reset();
    SetScreenSize(std::nullopt);
    ResetProgramGlobals();
  }

  void Create() {
    window_ = std::make_unique<Tfrmmain>();
    // FormCreate is called right after construction, because the tests expect the tables to be
    // open and the first view chosen once Create returns.
    window_->FormCreate();
  }
  void WriteScreenIni(const QString& value) {
    // Writes key a in section a of screen.ini in the program folder. The tests use this value as
    // the marker that a restart leaves for the next start.
    TIniFile(ProgramPath(QStringLiteral("\\screen.ini")))
        .WriteString(QStringLiteral("a"), QStringLiteral("a"), value);
  }
  bool Close() {
    // A newly made QCloseEvent starts out accepted, so a false result means the window's handler
    // ignored it. The window object survives a close, so a test can close it several times.
    QCloseEvent event;
    QCoreApplication::sendEvent(window_.get(), &event);
    return event.isAccepted();
  }
  int Rows(const char* table) {
    // Reuses the window's own query: it is closed before its SQL is replaced, then reopened to
    // count the rows of the named table.
    window_->qtemp->Close();
    window_->qtemp->SQL().clear();
    window_->qtemp->SQL().append(QStringLiteral("select * from %1").arg(table));
    window_->qtemp->Open();
    return window_->qtemp->RecordCount();
  }
  void AppendPowerRow() {
    // Adds one row to ADOTable1, which the closing test counts as the power table.
    window_->ADOTable1->Append();
    window_->ADOTable1->FieldByName(QStringLiteral("voltage"))->SetAsString(QStringLiteral("230"));
    window_->ADOTable1->Post();
  }

  ProgramFolderFixture folder_;
  RecordingDialogs dialogs_;
  std::unique_ptr<Tfrmmain> window_;
};

TEST_F(MainWindowLife, CreationOpensEveryTableAndShowsThePowerView) {
  Create();
  for (TADOTable* table :
       {window_->ADOTable1.get(), window_->ADOTable6.get(), window_->ADOTable10.get(),
        window_->ADOTable11.get(), window_->ADOtongxu.get()}) {
    EXPECT_TRUE(table->Active()) << table->TableName().toStdString();
  }
  EXPECT_TRUE(window_->ADOtongxutemp->Active());
  EXPECT_FALSE(Control<QFrame>(*window_, "Panel2")->isHidden());
  EXPECT_TRUE(Control<QFrame>(*window_, "Panel5")->isHidden());
  EXPECT_EQ(Control<QTabWidget>(*window_, "PageControl2")->currentIndex(), 4);
  EXPECT_FALSE(Control<QTabWidget>(*window_, "PageControl2")
                   ->isTabVisible(Control<QTabWidget>(*window_, "PageControl2")
                                      ->indexOf(Control<QWidget>(*window_, "TabSheet39"))));
  // The active-power preset; an empty power table reads 0, shown as 0.0.
  EXPECT_FALSE(Control<QLabel>(*window_, "Label33")->isHidden());
  EXPECT_EQ(Control<QLabel>(*window_, "Label33")->text(), QStringLiteral("  KW"));
  EXPECT_TRUE(Control<TiSevenSegmentCharacterX>(*window_, "s1")->isHidden());
  EXPECT_FALSE(Control<TiSevenSegmentCharacterX>(*window_, "s3")->isHidden());
  EXPECT_FALSE(Control<QLabel>(*window_, "Image30")->isHidden());
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Harmonic Power Clamp Meter"));
  EXPECT_EQ(StagingFileNo, 0);
  // A new window starts at staging file 0 with a receive buffer of 2000 bytes.
  EXPECT_EQ(ReceivedBytes.size(), 2000);
}

TEST_F(MainWindowLife, TheOptionsMenuItemOpensTheDialogWhileItsButtonIsDisabled) {
  Create();
  ASSERT_FALSE(Control<QPushButton>(*window_, "BitBtn6")->isEnabled());
  // Triggering the menu item twice must open two modal dialogs, even though the matching toolbar
  // button is disabled.
  Control<QAction>(*window_, "N7")->trigger();
  Control<QAction>(*window_, "N7")->trigger();
  EXPECT_EQ(dialogs_.modalCount, 2) << "a fresh dialog each time";
}

TEST_F(MainWindowLife, ShowingStartsTheClockAndAThirtySecondSpanOnTheLiveCharts) {
  Create();
  // A sample added before the window is shown lets the test check that showing clears the live
  // charts.
  Control<TiStripChartX>(*window_, "a3")->AddDataX(46000.5);
  // The flag is set to 1 so the test can see that showing resets it to 0.
  TimerFirstTick = 1;
  window_->show();
  for (TiStripChartX* chart :
       {Control<TiStripChartX>(*window_, "a1"), Control<TiStripChartX>(*window_, "a3"),
        Control<TiStripChartX>(*window_, "a16")}) {
    EXPECT_DOUBLE_EQ(chart->XAxisMin(), 0);
    // 1 / 2880 of a day is 86,400 / 2,880 = 30 seconds, the span named in the test's title.
    EXPECT_DOUBLE_EQ(chart->XAxisMax(), 1.0 / 2880);
    EXPECT_FALSE(chart->EnableDataDrawMinMax());
    EXPECT_EQ(chart->DataPointCount(), 0);
  }
  EXPECT_EQ(TimerFirstTick, 0);
  EXPECT_TRUE(window_->Timer1->isActive());
  EXPECT_EQ(
      Control<TDBGrid>(*window_, "DBGrid6")->horizontalHeader()->palette().color(QPalette::Button),
      window_->palette().color(QPalette::Window));
  EXPECT_EQ(LastScreenWidth, 800) << "painting found the screen unchanged";
}

TEST_F(MainWindowLife, APaintThatFindsANewScreenSizeRestartsOnceThePaintIsDone) {
  RecordingDialogs dialogs;
  Create();
  window_->show();
  // The events from showing are handled first, so only the later repaint sees the new screen size.
  QCoreApplication::processEvents();
  SetScreenSize(QSize(1024, 768));
  window_->repaint();
  // The restart is queued from the paint. It runs on the next pass of the event loop, which writes
  // screen.ini and requests the stop.
  EXPECT_FALSE(QFile::exists(ScreenIniPath())) << "nothing of the restart runs inside the paint";
  QCoreApplication::processEvents();
  EXPECT_TRUE(QFile::exists(ScreenIniPath()));
  EXPECT_EQ(StopRequested, 1);
}

TEST_F(MainWindowLife, RestoringTheMinimizedWindowIsNoNewShowing) {
  Create();
  window_->show();
  struct Way {
    const char* name;
    std::function<void()> minimize;
    std::function<void()> restore;
  };
  // Each way ends in a restore that must not count as a new showing, whether the window was
  // minimized normally or also hidden.
  const Way ways[] = {
      {"from the taskbar", [&] { window_->showMinimized(); }, [&] { window_->showNormal(); }},
      {"from the tray (which hides the minimized window)",
       [&] {
         window_->showMinimized();
         window_->hide();
       },
       [&] { window_->N11Click(); }},
  };
  auto* a1 = Control<TiStripChartX>(*window_, "a1");
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    a1->AddDataX(46000.5);
    const int samples = a1->DataPointCount();
    // The flag is set to 1 before each round. A new showing would reset it to 0, as the showing
    // test checks.
    TimerFirstTick = 1;
    way.minimize();
    QCoreApplication::processEvents();
    way.restore();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(window_->isMinimized());
    EXPECT_EQ(a1->DataPointCount(), samples) << "the live charts keep their samples";
    EXPECT_EQ(TimerFirstTick, 1) << "the next tick does not empty the staging folder";
  }
}

TEST_F(MainWindowLife, EveryViewLiesInsideTheClientAreaInBothEditions) {
  // These are the ten view codes passed to ShowModePanels. Each edition and screen size gets a new
  // window.
  const int viewCodes[] = {2, 5, 9, 13, 16, 19, 33, 35, 31, 39};
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
      SCOPED_TRACE(QStringLiteral("%1 at %2 x %3")
                       .arg(edition == Edition::English ? "English" : "Chinese")
                       .arg(screen.width())
                       .arg(screen.height())
                       .toStdString());
      // Globals are reset for each combination so that nothing left by one window reaches the
      // next.
      ResetProgramGlobals();
      SetEdition(edition);
      SetScreenSize(screen);
      Create();
      window_->show();
      QCoreApplication::processEvents();
      const QWidget* client = window_->centralWidget();
      for (const int code : viewCodes) {
        window_->Display().ShowModePanels(code);
        int lowest = 0;
        QString lowestName;
        // findChildren walks all descendants. Only those visible within the client area are
        // measured, and each must end at or before the area's right edge.
        for (const QWidget* control : client->findChildren<QWidget*>()) {
          if (!control->isVisibleTo(client)) continue;
          const QRect place(control->mapTo(client, QPoint(0, 0)), control->size());
          EXPECT_LE(place.right(), client->rect().right()) << control->objectName().toStdString();
          // Only the lowest bottom edge is checked against the client area. The name of its
          // control is kept for the failure message.
          if (place.bottom() > lowest) {
            lowest = place.bottom();
            lowestName = control->objectName();
          }
        }
        EXPECT_LE(lowest, client->rect().bottom())
            << "view " << code << ": " << lowestName.toStdString();
      }
      // The window is dropped here so that the next Create builds one for the new edition and
      // size.
      window_.reset();
    }
  }
}

TEST_F(MainWindowLife, TrayShowRestoresOrRestartsOnANewScreenSize) {
  Create();
  window_->showMinimized();
  // At an unchanged screen size, the tray's show item only restores the minimized window and
  // writes no screen.ini.
  window_->N11Click();
  EXPECT_FALSE(window_->isMinimized());
  EXPECT_FALSE(QFile::exists(ProgramPath(QStringLiteral("\\screen.ini"))));

  SetScreenSize(QSize(1024, 768));
  window_->N11Click();
  // After a size change, the same item restarts instead: it writes nodata to screen.ini, and the
  // message below comes from its attempt to find the program file.
  EXPECT_EQ(TIniFile(ProgramPath(QStringLiteral("\\screen.ini")))
                .ReadString(QStringLiteral("a"), QStringLiteral("a"), QString()),
            QStringLiteral("nodata"));
  EXPECT_EQ(dialogs_.messages, QStringList{QStringLiteral("Not Founded K4410.exe ")});
  StopRequested = 0;
}

TEST_F(MainWindowLife, ARestartClosesTheWindowsPortAndHidesIt) {
  MeterPort meter;
  MeterPortNames names;
  // COM7 is mapped to the test meter's path, so opening port 7 below opens that meter.
  names.Map(QStringLiteral("COM7"), meter.Path());
  Create();
  window_->MSComm2->SetCommPort(7);
  window_->MSComm2->SetPortOpen(true);
  window_->show();

  SetScreenSize(QSize(1024, 768));
  window_->N11Click();
  EXPECT_FALSE(window_->MSComm2->PortOpen());
  EXPECT_TRUE(window_->isHidden());
  EXPECT_EQ(StopRequested, 1);
}

TEST_F(MainWindowLife, ScreenIniCarriesTheToolbarStateOverARestart) {
  struct Case {
    const char* marker;  // nullptr: no screen.ini
    bool enabled;
  };
  const Case cases[] = {
      {nullptr, false}, {"data", true}, {" data ", true}, {"Data", false}, {"nodata", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marker != nullptr ? c.marker : "no file");
    if (c.marker != nullptr) WriteScreenIni(QString::fromLatin1(c.marker));
    Create();
    // DataReceived follows the marker and is 1 exactly when the buttons are enabled.
    EXPECT_EQ(DataReceived, c.enabled ? 1 : 0);
    for (QWidget* button :
         {Control<QPushButton>(*window_, "BitBtn6"), Control<QPushButton>(*window_, "BitBtn32"),
          Control<QPushButton>(*window_, "BitBtn7"), Control<QPushButton>(*window_, "BitBtn9"),
          Control<QPushButton>(*window_, "BitBtn14")}) {
      EXPECT_EQ(button->isEnabled(), c.enabled) << button->objectName().toStdString();
    }
    // BitBtn5 and BitBtn8 stay enabled whatever the marker says.
    EXPECT_TRUE(Control<QPushButton>(*window_, "BitBtn5")->isEnabled());
    EXPECT_TRUE(Control<QPushButton>(*window_, "BitBtn8")->isEnabled());
    // Creation removes screen.ini after reading it, so each case starts without the file unless
    // the case writes its own.
    EXPECT_FALSE(QFile::exists(ProgramPath(QStringLiteral("\\screen.ini"))));
    window_.reset();
  }
}

TEST_F(MainWindowLife, ClosingEmptiesTheTablesUnlessKeptOrRestarting) {
  Create();
  AppendPowerRow();
  AppendPowerRow();
  // With saveday set to 5, the close is accepted and shows the deleting message, yet both power
  // rows stay.
  SysOptionFile().WriteInteger(QStringLiteral("data"), QStringLiteral("saveday"), 5);
  EXPECT_TRUE(Close());
  EXPECT_EQ(Control<QLabel>(*window_, "Label83")->text(),
            QStringLiteral("Deleting temp data, please wait..."));
  EXPECT_EQ(Rows("power"), 2);

  // The label is reset here so that the next close shows whether it changes the label.
  Control<QLabel>(*window_, "Label83")->setText(QStringLiteral("Power"));
  SysOptionFile().WriteInteger(QStringLiteral("data"), QStringLiteral("saveday"), 0);
  // A data marker in screen.ini means a restart. The close then keeps both the rows and the label,
  // even with saveday 0.
  WriteScreenIni(QStringLiteral("data"));
  EXPECT_TRUE(Close());
  EXPECT_EQ(Control<QLabel>(*window_, "Label83")->text(), QStringLiteral("Power"));
  EXPECT_EQ(Rows("power"), 2);

  // With no marker and saveday 0, the close empties all eleven tables.
  QFile::remove(ProgramPath(QStringLiteral("\\screen.ini")));
  EXPECT_TRUE(Close());
  for (const char* table : {"power", "powerys", "threepowerys", "dlxb", "dyxb", "powermemo",
                            "powerysmemo", "threepowerysmemo", "dlxbmemo", "dyxbmemo", "memos"}) {
    EXPECT_EQ(Rows(table), 0) << table;
  }
  window_->ADOTable1->Close();
  window_->ADOTable1->Open();
  AppendPowerRow();
  // After the wipe, the max field of the first new row starts again at 1.
  EXPECT_EQ(window_->ADOTable1->FieldByName(QStringLiteral("max"))->AsInteger(), 1);
}

TEST_F(MainWindowLife, AFailedWipeKeepsTheWindowOpen) {
  Create();
  // Dropping one of the tables that the close empties makes the wipe fail. The window must then
  // refuse to close and report one error that names that table.
  window_->ADOConnection1->Execute({QStringLiteral("DROP TABLE dyxbmemo"), {}});
  EXPECT_FALSE(Close());
  ASSERT_EQ(dialogs_.errors.size(), 1);
  EXPECT_TRUE(dialogs_.errors[0].contains(QStringLiteral("dyxbmemo")));
}

TEST_F(MainWindowLife, TheProgramWithoutItsDatabaseSaysSoAndEnds) {
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    // For each edition, with the database file gone, RunProgram must return 1, report one error
    // naming the file, leave no such file behind and create no main window.
    QFile::remove(ProgramPath(QStringLiteral("\\data\\K441data.mdb")));
    dialogs_.errors.clear();
    EXPECT_EQ(RunProgram(edition), 1);
    ASSERT_EQ(dialogs_.errors.size(), 1);
    EXPECT_TRUE(dialogs_.errors[0].contains(QStringLiteral("K441data.mdb")));
    EXPECT_FALSE(QFile::exists(ProgramPath(QStringLiteral("\\data\\K441data.mdb"))));
    EXPECT_EQ(frmmain, nullptr);
  }
  SetEdition(Edition::English);
}

}  // namespace
