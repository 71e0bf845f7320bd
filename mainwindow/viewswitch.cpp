#include "mainwindow/viewswitch.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <span>

#include "link/edition.h"
#include "mainwindow/harmonicdisplay.h"
#include "mainwindow/main.h"
#include "mainwindow/mainwindowdisplay.h"
#include "mainwindow/readoutassignment.h"
#include "mainwindow/recordviews.h"
#include "mainwindow/rotation.h"
#include "mainwindow/storedview.h"
#include "platform/handlererror.h"
#include "ui_main.h"

namespace {

enum class View { Power, PowerFactor, ThreePhase, CurrentHarmonic, VoltageHarmonic, Stored };

// A text of both editions.
struct EditionText {
  const char* english;
  const char* chinese;

  QString Text() const {
    return QString::fromUtf8(CurrentEdition() == Edition::Chinese ? chinese : english);
  }
};

// One step of a button: the view it leaves, whose main panel is visible, the view it goes to,
// and the texts it sets. The titles are written exactly so, leading blanks included.
struct ViewStep {
  QFrame* Ui_Tfrmmain::*from;
  View to;
  EditionText nextHint;      // BitBtn9
  EditionText previousHint;  // BitBtn10
  EditionText title;         // Label83
};

// Tested in this order.
const ViewStep NextSteps[] = {
    {&Ui_Tfrmmain::Panel2,
     View::PowerFactor,
     {"Three-phase power", "三相功率"},
     {"Single-phase power", "单相功率"},
     {"Single-phase power factor", "单相功率因数"}},
    {&Ui_Tfrmmain::Panel5,
     View::ThreePhase,
     {"Current harmonic", "电流谐波"},
     {"Single-phase power factor", "单相功率因数"},
     {"Three-phase power", "三相功率"}},
    {&Ui_Tfrmmain::Panel9,
     View::CurrentHarmonic,
     {"Voltage harmonic", "电压谐波"},
     {"Three-phase power", "三相功率"},
     {"Current harmonic", "电流谐波"}},
    {&Ui_Tfrmmain::Panel13,
     View::VoltageHarmonic,
     {"Store data", "存储数据"},
     {"Current harmonic", "电流谐波"},
     {"Voltage Harmonic", "电压谐波"}},
    {&Ui_Tfrmmain::Panel16,
     View::Stored,
     {"", ""},
     {"Voltage harmonic", "电压谐波"},
     {"Store data", "存储数据"}},
};

const ViewStep PreviousSteps[] = {
    {&Ui_Tfrmmain::Panel19,
     View::VoltageHarmonic,
     {"Single-phase power(store)", "单相功率(存储)"},
     {"Current harmonic", "电流谐波"},
     {"Voltage harmonic", " 电压谐波"}},
    {&Ui_Tfrmmain::Panel16,
     View::CurrentHarmonic,
     {"Voltage harmonic", "电压谐波"},
     {"Three-phase power", "三相功率"},
     {" Current harmonic", " 电流谐波"}},
    {&Ui_Tfrmmain::Panel13,
     View::ThreePhase,
     {"Current harmonic", "电流谐波"},
     {"Single-phase power factor", "单相功率因数"},
     {" Three-phase power", " 三相功率"}},
    {&Ui_Tfrmmain::Panel9,
     View::PowerFactor,
     {"Three-phase power", "三相功率"},
     {"Single-phase power", "单相功率"},
     {" Single-phase power factor", " 单相功率因数"}},
    {&Ui_Tfrmmain::Panel5,
     View::Power,
     {"Single-phase power factor", "单相功率因数"},
     {"Null", "空"},
     {"Single-phase power", "单相功率"}},
};

// What a live view shows when the buttons reach it: its table's first record on the readout of
// a fixed page, which is made active.
struct LiveTarget {
  View view;
  const std::unique_ptr<TADOTable> Tfrmmain::*table;
  QTabWidget* Ui_Tfrmmain::*pages;
  int page;
  const char* chart;  // the page's chart, whose page readout shows; none: the harmonic bars
  int viewCode;
};

const LiveTarget LiveTargets[] = {
    {View::Power, &Tfrmmain::ADOTable1, &Ui_Tfrmmain::PageControl2, 4, "a5", 2},
    {View::PowerFactor, &Tfrmmain::ADOTable2, &Ui_Tfrmmain::PageControl1, 4, "a54", 5},
    {View::ThreePhase, &Tfrmmain::ADOTable3, &Ui_Tfrmmain::PageControl3, 4, "a15", 9},
    {View::CurrentHarmonic, &Tfrmmain::ADOTable4, &Ui_Tfrmmain::PageControl10, 0, nullptr, 13},
    {View::VoltageHarmonic, &Tfrmmain::ADOTable5, &Ui_Tfrmmain::PageControl7, 0, nullptr, 16},
};

constexpr int StoredViewCode = 19;

void SetTexts(Ui_Tfrmmain& ui, const ViewStep& step) {
  ui.BitBtn9->setToolTip(step.nextHint.Text());
  ui.BitBtn10->setToolTip(step.previousHint.Text());
  ui.Label83->setText(step.title.Text());
}

// The target's readout: the first record of its table; the harmonic views show the selected
// order and row 3 from the percent box as it stands.
void ShowTargetReadout(Tfrmmain& frmmain, const LiveTarget& target) {
  if (target.chart != nullptr) {
    ShowChartPageReadout(frmmain, QString::fromLatin1(target.chart));
    return;
  }
  const HarmonicDisplay harmonics = target.view == View::CurrentHarmonic
                                        ? LiveCurrentHarmonics(frmmain)
                                        : LiveVoltageHarmonics(frmmain);
  ShowHarmonicPage(frmmain.Display(), harmonics, HarmonicPage::Bars, DistortionText::Display,
                   BareZero::Hide);
}

void SwitchToLiveView(Tfrmmain& frmmain, const ViewStep& step) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  for (const LiveTarget& target : LiveTargets) {
    if (target.view != step.to) continue;
    TADOTable& table = *(frmmain.*target.table);
    table.Close();
    table.Open();
    ShowTargetReadout(frmmain, target);
    frmmain.Display().SelectChartTab((ui.*target.pages)->objectName(), target.page);
    SetTexts(ui, step);
    frmmain.Display().ShowModePanels(target.viewCode);
  }
  if (step.to == View::Power) ui.BitBtn10->setEnabled(false);
}

// The stored-record view shows the first record of MEMOs as a click on its grid would; with none
// it keeps the panels of view code 19.
void SwitchToStoredView(Tfrmmain& frmmain, const ViewStep& step) {
  frmmain.ADOTable11->Close();
  frmmain.ADOTable11->Open();
  frmmain.ADOTable11->First();
  frmmain.Display().ShowModePanels(StoredViewCode);
  ShowStoredRecord(frmmain);
  SetTexts(frmmain.Controls(), step);
  frmmain.Controls().BitBtn9->setEnabled(false);
}

// The step from the first view in the order whose main panel is visible; with none, the press
// only starts the rotation again and enables the other button.
void Step(Tfrmmain& frmmain, std::span<const ViewStep> steps, QPushButton& otherButton) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  DisplayRotation = 0;
  otherButton.setEnabled(true);
  for (const ViewStep& step : steps) {
    if ((ui.*step.from)->isHidden()) continue;
    if (step.to == View::Stored) {
      SwitchToStoredView(frmmain, step);
    } else {
      SwitchToLiveView(frmmain, step);
    }
    return;
  }
}

}  // namespace

void BitBtn9Click(Tfrmmain& frmmain) {
  RunHandler([&] { Step(frmmain, NextSteps, *frmmain.Controls().BitBtn10); });
}

void BitBtn10Click(Tfrmmain& frmmain) {
  RunHandler([&] { Step(frmmain, PreviousSteps, *frmmain.Controls().BitBtn9); });
}
