// The toolbar's view switching: hints, titles, panels, pages, enabled states and the readout of
// each target view, in both editions.
#include "mainwindow/viewswitch.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <tuple>
#include <vector>

#include "mainwindow/harmonicselection.h"
#include "mainwindow/mainwindowdisplay.h"
#include "mainwindow/rotation.h"
#include "support/readoutface.h"
#include "support/viewwindow.h"

namespace {

// What a press shows: the visible view's main panel, the two hints and the title in each
// edition, the page made active and the buttons' enabled states.
struct Step {
  const char* button;
  const char* panel;
  const char* pageControl;
  // The expected current tab of pageControl; a null pageControl skips this check.
  int page;
  const char* nextHint;
  const char* previousHint;
  const char* title;
  const char* chineseNextHint;
  const char* chinesePreviousHint;
  const char* chineseTitle;
  // Whether BitBtn9 (next) and BitBtn10 (previous) are enabled after the press.
  bool nextEnabled;
  bool previousEnabled;
};

// A sequence, not independent cases: each press starts from the view the previous row left.
// BitBtn9 goes forward from Panel2 to Panel19, where next is disabled, and BitBtn10 goes back to
// Panel2, where previous is disabled. Texts compare exactly, leading blanks included.
const Step Steps[] = {
    {"BitBtn9", "Panel5", "PageControl1", 4, "Three-phase power", "Single-phase power",
     "Single-phase power factor", "三相功率", "单相功率", "单相功率因数", true, true},
    {"BitBtn9", "Panel9", "PageControl3", 4, "Current harmonic", "Single-phase power factor",
     "Three-phase power", "电流谐波", "单相功率因数", "三相功率", true, true},
    {"BitBtn9", "Panel13", "PageControl10", 0, "Voltage harmonic", "Three-phase power",
     "Current harmonic", "电压谐波", "三相功率", "电流谐波", true, true},
    {"BitBtn9", "Panel16", "PageControl7", 0, "Store data", "Current harmonic", "Voltage Harmonic",
     "存储数据", "电流谐波", "电压谐波", true, true},
    {"BitBtn9", "Panel19", nullptr, 0, "", "Voltage harmonic", "Store data", "", "电压谐波",
     "存储数据", false, true},
    {"BitBtn10", "Panel16", "PageControl7", 0, "Single-phase power(store)", "Current harmonic",
     "Voltage harmonic", "单相功率(存储)", "电流谐波", " 电压谐波", true, true},
    {"BitBtn10", "Panel13", "PageControl10", 0, "Voltage harmonic", "Three-phase power",
     " Current harmonic", "电压谐波", "三相功率", " 电流谐波", true, true},
    {"BitBtn10", "Panel9", "PageControl3", 4, "Current harmonic", "Single-phase power factor",
     " Three-phase power", "电流谐波", "单相功率因数", " 三相功率", true, true},
    {"BitBtn10", "Panel5", "PageControl1", 4, "Three-phase power", "Single-phase power",
     " Single-phase power factor", "三相功率", "单相功率", " 单相功率因数", true, true},
    {"BitBtn10", "Panel2", "PageControl2", 4, "Single-phase power factor", "Null",
     "Single-phase power", "单相功率因数", "空", "单相功率", true, false},
};

// After each press only the step's panel among these is shown.
const char* const MainPanels[] = {"Panel2", "Panel5", "Panel9", "Panel13", "Panel16", "Panel19"};

class ViewSwitchTest : public testing::TestWithParam<Edition> {
 protected:
  // Both buttons start enabled, so the table's first press begins from a known state.
  void SetUp() override {
    for (const char* button : {"BitBtn9", "BitBtn10"})
      w.Find<QPushButton>(button)->setEnabled(true);
  }
  QString Text(const char* english, const char* chinese) const {
    // UTF-8 decoding is needed for the Chinese literals.
    return QString::fromUtf8(GetParam() == Edition::Chinese ? chinese : english);
  }

  // w must stay declared before window, whose reference is bound to w.window during construction.
  ViewWindow w{GetParam()};
  Tfrmmain& window = *w.window;
};

INSTANTIATE_TEST_SUITE_P(Editions, ViewSwitchTest,
                         testing::Values(Edition::English, Edition::Chinese),
                         [](const testing::TestParamInfo<Edition>& info) {
                           // Gives the instances their edition as a readable name in the test
                           // names.
                           return info.param == Edition::English ? "English" : "Chinese";
                         });

TEST_P(ViewSwitchTest, TheButtonsStepThroughTheViewsInTheirOrderWithTheirTextsAndPages) {
  for (const Step& step : Steps) {
    SCOPED_TRACE(testing::Message() << step.button << " to " << step.panel);
    // Set to nonzero before each press, so the check below shows that the press resets it to 0.
    DisplayRotation = 2;
    w.Press(step.button);
    for (const char* panel : MainPanels) {
      EXPECT_EQ(w.Find<QFrame>(panel)->isHidden(), QLatin1String(panel) != step.panel) << panel;
    }
    EXPECT_EQ(w.Find<QPushButton>("BitBtn9")->toolTip(), Text(step.nextHint, step.chineseNextHint));
    EXPECT_EQ(w.Find<QPushButton>("BitBtn10")->toolTip(),
              Text(step.previousHint, step.chinesePreviousHint));
    EXPECT_EQ(w.Find<QLabel>("Label83")->text(), Text(step.title, step.chineseTitle));
    if (step.pageControl != nullptr) {
      EXPECT_EQ(w.Find<QTabWidget>(step.pageControl)->currentIndex(), step.page);
    }
    EXPECT_EQ(w.Find<QPushButton>("BitBtn9")->isEnabled(), step.nextEnabled);
    EXPECT_EQ(w.Find<QPushButton>("BitBtn10")->isEnabled(), step.previousEnabled);
    EXPECT_EQ(DisplayRotation, 0);
  }
  // Error dialogs raised along the way are collected, and joined for the message if there are any.
  EXPECT_TRUE(w.dialogs.errors.isEmpty()) << w.dialogs.errors.join(u'\n').toStdString();
}

TEST_P(ViewSwitchTest, APressWithNoViewOfItsChainOnlyEnablesTheOtherButtonAndResetsTheRotation) {
  using Handler = std::function<void(Tfrmmain&)>;
  // At panel code 2 BitBtn10 has no view before it, and at code 19 BitBtn9 has none after it.
  // Calling the handler directly runs it whatever the button's enabled state.
  for (const auto& [button, handler, other, panelShown] :
       std::vector<std::tuple<const char*, Handler, const char*, int>>{
           {"BitBtn10", [](Tfrmmain& f) { f.BitBtn10Click(); }, "BitBtn9", 2},
           {"BitBtn9", [](Tfrmmain& f) { f.BitBtn9Click(); }, "BitBtn10", 19}}) {
    SCOPED_TRACE(button);
    window.Display().ShowModePanels(panelShown);
    // The other button, the title, the rotation and the readout are set to known values, so the
    // check can show that only the enabling and the rotation change.
    w.Find<QPushButton>(other)->setEnabled(false);
    w.Find<QLabel>("Label83")->setText(QStringLiteral("before"));
    DisplayRotation = 3;
    const QString face = FaceState(window);
    handler(window);
    EXPECT_TRUE(w.Find<QPushButton>(other)->isEnabled());
    EXPECT_EQ(DisplayRotation, 0);
    EXPECT_EQ(w.Find<QLabel>("Label83")->text(), QStringLiteral("before"));
    EXPECT_EQ(FaceState(window), face);
  }
}

// Live frames at voltage range 2 and current range 2, float i holding base + i.
Bytes CountingFrame(std::uint8_t mode, float base) {
  // Both ranges are 2. ShapeOf gives how many floats the mode carries, and float i is set to base
  // + i, so each readout value shows which record and float it came from.
  Bytes frame = RangedFrame(mode, 2, 2, {});
  for (int i = 0; i < ShapeOf(mode).floatCount; ++i) SetFloat(frame, i, base + i);
  return frame;
}

TEST_P(ViewSwitchTest, EachTargetShowsTheFirstRecordOfItsTable) {
  // Two records of each mode; the tables' data sets stand on the second.
  for (float base : {10.0f, 50.0f}) {
    // Five modes, base 10 first and then 50: a value near 10 comes from the first record, and one
    // near 50 would come from the second.
    for (std::uint8_t mode : {0x28, 0x29, 0x2A, 0x2B, 0x2C}) w.Feed(CountingFrame(mode, base));
  }
  window.Display().ShowModePanels(2);
  SelVoltageHarmonic = 3;
  w.Find<QLineEdit>("Edit2")->setText(QStringLiteral(" 12.5%"));
  w.Find<QLineEdit>("Edit4")->setText(QString());

  // The power factor's phase angle 10 gives cos 0.985; its voltage and current are floats 1 and 7.
  ReferenceFace powerFactor(window);
  // With base 10, 11.0 is float 1 and 17.0 is float 7 of the first record.
  powerFactor.Preset(1, 5)
      .Row(QStringLiteral("0.985"), 1, 7)
      .Row(QStringLiteral("11.0"), 2, 2)
      .Row(QStringLiteral("17.0"), 3, 4);
  w.Press("BitBtn9");
  EXPECT_EQ(FaceState(window), powerFactor.State());
  // The press moved the table back to its first record.
  EXPECT_EQ(window.ADOTable2->RecNo(), 1);

  ReferenceFace threePhase(window);
  // The three-phase readout likewise reads 10 + 1, 10 + 7 and 10 + 13.
  threePhase.Preset(3, 3)
      .Row(QStringLiteral("11.00"), 1, 0)
      .Row(QStringLiteral("17.0"), 2, 2)
      .Row(QStringLiteral("23.0"), 3, 4);
  w.Press("BitBtn9");
  EXPECT_EQ(FaceState(window), threePhase.State());

  // The harmonic views show the selected order and row 3 from the percent box as it stands.
  ReferenceFace current(window);
  // 12.5 is Edit2's " 12.5%" without the blank or the percent sign.
  current.Preset(4, 0, 1).Row(QStringLiteral("11.0"), 1, 4).Row(QStringLiteral("12.5"), 3, 8);
  w.Press("BitBtn9");
  EXPECT_EQ(FaceState(window), current.State());

  ReferenceFace voltage(window);
  // Edit4 was emptied, so row 3 shows "----".
  voltage.Preset(5, 0, 3).Row(QStringLiteral("13.0"), 1, 2).Row(QStringLiteral("----"), 3, 8);
  w.Press("BitBtn9");
  EXPECT_EQ(FaceState(window), voltage.State());

  // Edit2 is changed while the stored view is shown. The current harmonic view reflects the box as
  // it stands when that view is shown again.
  w.Press("BitBtn9");  // the stored view
  w.Find<QLineEdit>("Edit2")->setText(QStringLiteral("----"));
  w.Press("BitBtn10");
  ReferenceFace currentAgain(window);
  currentAgain.Preset(4, 0, 1).Row(QStringLiteral("11.0"), 1, 4).Row(QStringLiteral("----"), 3, 8);
  w.Press("BitBtn10");
  EXPECT_EQ(FaceState(window), currentAgain.State());

  // Back through three-phase power to the power factor view. The next press reaches single-phase
  // power, the end of the chain, with BitBtn10 disabled; its values are 10 + 0, 10 + 8 and 10 +
  // 14.
  for (int n = 0; n < 2; ++n) w.Press("BitBtn10");
  ReferenceFace power(window);
  power.Preset(1, 3)
      .Row(QStringLiteral("10.00"), 1, 1)
      .Row(QStringLiteral("18.0"), 2, 2)
      .Row(QStringLiteral("24.0"), 3, 4);
  w.Press("BitBtn10");
  EXPECT_EQ(FaceState(window), power.State());
  EXPECT_FALSE(w.Find<QPushButton>("BitBtn10")->isEnabled());
}

TEST_P(ViewSwitchTest, TheStoredViewWithoutRecordsKeepsItsPanelsAndEveryTab) {
  // Five forward presses from the starting view reach the stored view, with no record fed.
  for (int n = 0; n < 5; ++n) w.Press("BitBtn9");
  EXPECT_FALSE(w.Find<QFrame>("Panel19")->isHidden());
  EXPECT_FALSE(w.Find<QFrame>("Panel28")->isHidden()) << "the panels of view code 19";
  EXPECT_EQ(w.Find<QLabel>("Label83")->text(), Text("Store data", "存储数据"));
  QTabWidget* pages = w.Find<QTabWidget>("PageControl4");
  for (int page = 0; page < pages->count(); ++page) EXPECT_TRUE(pages->isTabVisible(page)) << page;
}

}  // namespace
