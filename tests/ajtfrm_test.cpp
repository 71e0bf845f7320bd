/*
 * Tests AdjustForm and ScaleBy, which scale a form and its controls from the design screen to the
 * screen size set through SetScreenSize. The first AdjustForm call scales a form, stores the
 * screen width in LastScreenWidth, sets FormsScaled to 1 and marks the form with a Scaled
 * property. Later calls on the same screen only mark forms. A call on a screen of another width
 * writes a marker into screen.ini in the program folder, sets StopRequested and starts the
 * K4410.exe found there, or shows a message through the recorded dialogs when it is missing. A
 * registered RestartingWindow is asked first and can call the restart off.
 */
#include "link/ajtfrm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QThread>
#include <QTimer>

#include "link/datastruct.h"
#include "platform/inifile.h"
#include "platform/programfolder.h"
#include "platform/screen.h"
#include "support/programfolderfixture.h"
#include "support/programglobals.h"
#include "support/recordingdialogs.h"

namespace {

// A form of the design size with a font of 14 pixels and one label on it.
void LayOut(QWidget& form, QLabel& label) {
  // The design size every case scales from.
  form.setFixedSize(735, 472);
  QFont font = form.font();
  font.setPixelSize(14);
  form.setFont(font);
  label.setGeometry(100, 40, 200, 30);
  label.setFont(font);
}

// Each test gets a fresh program folder, recorded dialogs and the laid-out form; globals are reset
// before and after, and the screen size is cleared at the end.
class AdjustFormTest : public testing::Test {
 protected:
  AdjustFormTest() {
    LayOut(form_, *label_);
    ResetProgramGlobals();
  }
  ~AdjustFormTest() override {
    SetScreenSize(std::nullopt);
    ResetProgramGlobals();
  }

  // The a/a entry of screen.ini, or "none" when it is absent.
  QString ScreenIni() const {
    return TIniFile(ProgramPath(QStringLiteral("\\screen.ini")))
        .ReadString(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("none"));
  }

  ProgramFolderFixture folder_;
  RecordingDialogs dialogs_;
  QWidget form_;
  QLabel* label_ = new QLabel(QStringLiteral("FS"), &form_);
};

TEST_F(AdjustFormTest, FirstCallScalesTheFormToTheScreen) {
  struct Case {
    QSize screen;
    QSize form;
    QRect label;
    int labelFont;  // (14 × factor − 2) × ratio, factor the whole number of times it fits
  };
  // The ratio is the smaller of width/800 and height/600, and sizes round to nearest. At 1024 by
  // 768 it is 1.28, so 735 becomes 941 and the font (14 × 1 − 2) × 1.28 = 15.36 becomes 15. At
  // 1920 by 1080 the height gives 1.8 and a factor of 1, so the font is 21.6, rounded to 22.
  const Case cases[] = {
      {{800, 600}, {735, 472}, {100, 40, 200, 30}, 12},
      {{1024, 768}, {941, 604}, {128, 51, 256, 38}, 15},
      {{1600, 1200}, {1470, 944}, {200, 80, 400, 60}, 52},
      {{700, 525}, {643, 413}, {88, 35, 175, 26}, 1},  // below 800 the font would vanish: 1 pixel
      // Wider than 4:3: the height decides, so that the window still fits on the screen.
      {{1920, 1080}, {1323, 850}, {180, 72, 360, 54}, 22},
      {{1600, 900}, {1103, 708}, {150, 60, 300, 45}, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.width());
    QWidget form;
    auto* label = new QLabel(&form);
    LayOut(form, *label);
    // Globals are reset in each case so that every call is the first one.
    ResetProgramGlobals();
    SetScreenSize(c.screen);
    AdjustForm(&form);
    EXPECT_EQ(form.size(), c.form);
    EXPECT_EQ(label->geometry(), c.label);
    EXPECT_EQ(label->font().pixelSize(), c.labelFont);
    EXPECT_EQ(LastScreenWidth, c.screen.width());
    EXPECT_EQ(FormsScaled, 1);
    EXPECT_TRUE(form.property("Scaled").toBool());
  }
}

TEST(ScaleBy, ScalesPlacesAndSizeLimitsOfControlsNoLayoutPlaces) {
  QWidget form;
  form.resize(800, 600);
  auto* bar = new QWidget(&form);  // a status line: height limited, one laid-out control
  bar->setGeometry(0, 500, 800, 22);
  bar->setMaximumHeight(22);
  auto* layout = new QHBoxLayout(bar);
  auto* managed = new QLabel(QStringLiteral("laid out"));
  layout->addWidget(managed);
  auto* placed = new QLabel(QStringLiteral("12:00:00"), bar);  // placed by hand on the bar
  placed->setGeometry(290, 3, 84, 16);

  // Ratio 1024/800 = 1.28: the bar's top 500 becomes 640, and its height and limit of 22 become
  // 28. The hand-placed label's 290, 3, 84, 16 become 371, 4, 108, 20, while the laid-out label
  // stays in its layout.
  ScaleBy(&form, 1024, 800);
  EXPECT_EQ(form.size(), QSize(1024, 768));
  EXPECT_EQ(bar->geometry(), QRect(0, 640, 1024, 28));
  EXPECT_EQ(bar->maximumHeight(), 28);
  EXPECT_EQ(placed->geometry(), QRect(371, 4, 108, 20));
  EXPECT_EQ(layout->indexOf(managed), 0);
}

TEST_F(AdjustFormTest, SameScreenLeavesTheFormAsItIs) {
  SetScreenSize(QSize(1024, 768));
  AdjustForm(&form_);
  const QSize scaled = form_.size();
  QWidget dialog;
  dialog.setFixedSize(300, 200);
  // The dialog is only marked: with the screen unchanged, nothing is scaled and screen.ini is left
  // alone.
  AdjustForm(&dialog);
  AdjustForm(&form_);
  EXPECT_EQ(form_.size(), scaled);
  EXPECT_EQ(dialog.size(), QSize(300, 200));
  EXPECT_TRUE(dialog.property("Scaled").toBool());
  EXPECT_EQ(ScreenIni(), QStringLiteral("none"));
}

TEST_F(AdjustFormTest, AnotherScreenSizeRestartsTheProgram) {
  SetScreenSize(QSize(1024, 768));
  AdjustForm(&form_);

  SetScreenSize(QSize(1280, 1024));
  AdjustForm(&form_);
  // With no data received the marker is nodata, and the missing executable is reported with
  // exactly this text.
  EXPECT_EQ(ScreenIni(), QStringLiteral("nodata"));
  EXPECT_EQ(StopRequested, 1);
  EXPECT_EQ(dialogs_.messages, QStringList{QStringLiteral("Not Founded K4410.exe ")});

  // With the program in its folder it is started again from there.
  const QString program = ProgramPath(QStringLiteral("\\K4410.exe"));
  // A shell script under the executable's name; run from the program folder, it creates the
  // started file there.
  QFile script(program);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\ntouch started\n");
  script.close();
  script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
  DataReceived = 1;
  SetScreenSize(QSize(1920, 1080));
  AdjustForm(&form_);
  EXPECT_EQ(ScreenIni(), QStringLiteral("data"));
  EXPECT_EQ(dialogs_.messages.size(), 1);
  const QString marker = ProgramPath(QStringLiteral("\\started"));
  // The program is started without waiting, so the marker is polled for up to 100 × 20 ms.
  for (int wait = 0; wait < 100 && !QFile::exists(marker); ++wait) QThread::msleep(20);
  EXPECT_TRUE(QFile::exists(marker));
  DataReceived = 0;
}

TEST_F(AdjustFormTest, TheMissingExecutableIsShownAndAnsweredBeforeTheProgramEnds) {
  SetScreenSize(QSize(1024, 768));
  AdjustForm(&form_);
  // The box waits for the user in an event loop of its own, as a real one does, and is answered
  // from it; once the program has been asked to end, no such loop runs.
  bool answered = false;
  // Runs while the message box is open; a zero timer exits the box's own loop with 1.
  dialogs_.whileOpen = [&] {
    QEventLoop box;
    QTimer::singleShot(0, &box, [&box] { box.exit(1); });
    answered = box.exec() == 1;
  };
  QTimer::singleShot(0, [&] {
    SetScreenSize(QSize(1280, 1024));
    AdjustForm(&form_);
  });
  // The restart is triggered from inside the application's event loop, which must then end with
  // code 0.
  EXPECT_EQ(QApplication::exec(), 0) << "the program ends";
  EXPECT_EQ(dialogs_.messages, QStringList{QStringLiteral("Not Founded K4410.exe ")});
  EXPECT_TRUE(answered) << "the box ran before the program was asked to end";
}

// Records the restart's steps on the main window, with what the restart had done before each.
class RecordingRestart : public RestartingWindow {
 public:
  // Registers itself as the restarting window for as long as it lives, which is why copying is
  // deleted.
  RecordingRestart() { SetRestartingWindow(this); }
  ~RecordingRestart() { SetRestartingWindow(nullptr); }
  RecordingRestart(const RecordingRestart&) = delete;
  RecordingRestart& operator=(const RecordingRestart&) = delete;

  bool ConfirmClosing() override {
    steps << Step(QStringLiteral("ask"));
    return confirmed;
  }
  void CloseSerialPort() override { steps << Step(QStringLiteral("close port")); }
  void HideWindow() override { steps << Step(QStringLiteral("hide")); }

  QStringList steps;
  bool confirmed = true;  // the user's answer when frames would be lost

 private:
  // Tags a step with the screen.ini marker and StopRequested as they stand when the step runs.
  static QString Step(const QString& name) {
    const QString marker = TIniFile(ProgramPath(QStringLiteral("\\screen.ini")))
                               .ReadString(QStringLiteral("a"), QStringLiteral("a"), QString());
    return QStringLiteral("%1 (screen.ini %2, stop %3)").arg(name, marker).arg(StopRequested);
  }
};

TEST_F(AdjustFormTest, TheRestartClosesThePortAndHidesTheMainWindowInItsOrder) {
  RecordingRestart window;
  SetScreenSize(QSize(1024, 768));
  AdjustForm(&form_);
  EXPECT_TRUE(window.steps.isEmpty());

  SetScreenSize(QSize(1280, 1024));
  AdjustForm(&form_);
  // The question comes before anything is written, the port closes after the marker is written,
  // and the window hides once the stop has been requested.
  EXPECT_EQ(window.steps, (QStringList{QStringLiteral("ask (screen.ini , stop 0)"),
                                       QStringLiteral("close port (screen.ini nodata, stop 0)"),
                                       QStringLiteral("hide (screen.ini nodata, stop 1)")}));
}

TEST_F(AdjustFormTest, GoingBackToMonitoringCallsTheRestartOff) {
  RecordingRestart window;
  // Declining leaves no screen.ini and no stop request.
  window.confirmed = false;
  SetScreenSize(QSize(1024, 768));
  AdjustForm(&form_);
  SetScreenSize(QSize(1280, 1024));
  AdjustForm(&form_);
  EXPECT_EQ(window.steps, QStringList{QStringLiteral("ask (screen.ini , stop 0)")});
  EXPECT_FALSE(QFile::exists(ProgramPath(QStringLiteral("\\screen.ini"))));
  EXPECT_EQ(StopRequested, 0);
}

}  // namespace
