#include "mainwindow/rotation.h"

#include <QFrame>
#include <QLineEdit>
#include <array>
#include <iterator>
#include <span>
#include <string_view>

#include "mainwindow/harmonicdisplay.h"
#include "mainwindow/main.h"
#include "mainwindow/meterdisplay.h"
#include "mainwindow/readoutassignment.h"
#include "mainwindow/recordviews.h"
#include "platform/handlererror.h"
#include "ui_main.h"

std::int32_t DisplayRotation = 0;

namespace {

// The rotation of the power view; the stored-record view shows the same lines with LcdMode 6 and
// its column reactive_power.
constexpr PageReadout PowerRotation[] = {
    {1, 1, {{{"current", 4}, {"current_peak", 5}, {"frequency", 6}}}},
    {1, 2, {{{"voltage", 2}, {"volt_peak", 3}, {"frequency", 6}}}},
    {1, 3, {{{"true_power", 1}, {"voltage", 2}, {"current", 4}}}},
    {1, 4, {{{"appear_power", 1}, {"voltage", 2}, {"current", 4}}}},
    {1, 5, {{{"power_factor", 7}, {"voltage", 2}, {"current", 4}}}},
    {1, 6, {{{"true_power", 1}, {nullptr, 0}, {"reactive_powe", 1}}}},
    {1, 7, {{{"appear_power", 1}, {nullptr, 0}, {"reactive_powe", 1}}}},
};

// The power view's lines with LcdMode 6 and the column reactive_power of MEMOs.
constexpr auto StoredRotation = [] {
  std::array<PageReadout, std::size(PowerRotation)> lines{};
  for (std::size_t n = 0; n < lines.size(); ++n) {
    lines[n] = PowerRotation[n];
    lines[n].lcdMode = 6;
    for (ColumnRow& row : lines[n].rows) {
      if (row.column != nullptr && std::string_view(row.column) == "reactive_powe") {
        row.column = "reactive_power";
      }
    }
  }
  return lines;
}();

constexpr PageReadout PowerFactorRotation[] = {
    {1, 1, {{{"current", 4}, {"current_peak", 5}, {"frequency", 6}}}},
    {1, 2, {{{"voltage", 2}, {"volt_peak", 3}, {"frequency", 6}}}},
    {1, 5, {{{"cos", 7}, {"voltage", 2}, {"current", 4}}}},
    {2, 1, {{{"phase_angle", 9}, {"voltage", 2}, {"current", 4}}}},
    {2, 2, {{{"sin", 7}, {"voltage", 2}, {"current", 4}}}},
};

constexpr PageReadout ThreePhaseRotation[] = {
    {3, 1, {{{"current", 4}, {"current_peak", 5}, {"frequency", 6}}}},
    {3, 2, {{{"voltage", 2}, {"volt_peak", 3}, {"frequency", 6}}}},
    {3, 3, {{{"true_power", 0}, {"voltage", 2}, {"current", 4}}}},
    {3, 4, {{{"appear_power", 0}, {"voltage", 2}, {"current", 4}}}},
    {3, 5, {{{"true_power", 0}, {nullptr, 0}, {"current", 4}}}},
    {3, 6, {{{"appear_power", 0}, {nullptr, 0}, {"current", 4}}}},
    {3, 7, {{{"cos", 7}, {"voltage", 2}, {"current", 4}}}},
    {3, 8, {{{"sin", 7}, {"voltage", 2}, {"current", 4}}}},
    {3, 9, {{{"phase_angle", 9}, {"voltage", 2}, {"current", 4}}}},
};

constexpr int PercentCode = 8;
// The harmonic views: the percent preset (page 0), THD-R (page 1) and THD-F (page 2), row 3 only.
constexpr int HarmonicRotationLength = 3;

// Steps through a rotation of fixed lines; the state after the last line is 0.
void RotateLines(Tfrmmain& frmmain, TCustomADODataSet& table, std::span<const PageReadout> lines) {
  if (DisplayRotation < 0 || DisplayRotation >= static_cast<int>(lines.size())) return;
  const PageReadout& line = lines[DisplayRotation];
  DisplayRotation = (DisplayRotation + 1) % static_cast<int>(lines.size());
  ApplyReadoutAssignment(frmmain.Display(), table, AssignmentOf(line), ColumnText::Plain);
}

void RotateHarmonics(Tfrmmain& frmmain, const HarmonicDisplay& harmonics) {
  const int state = DisplayRotation;
  if (state < 0 || state >= HarmonicRotationLength) return;
  DisplayRotation = (state + 1) % HarmonicRotationLength;
  ReadoutRowValue row3{QString(), QString(), PercentCode};
  if (state == 0) {
    row3.text = PercentBoxRowText(harmonics.percentBox.text(), BareZero::Hide);
  } else {
    row3.column = QString::fromLatin1(state == 1 ? harmonics.thdR : harmonics.thdF);
  }
  ApplyReadoutAssignment(frmmain.Display(), harmonics.table,
                         {LcdPreset{harmonics.lcdMode, state, harmonics.selectedOrder},
                          {std::nullopt, std::nullopt, row3}},
                         ColumnText::Plain);
}

void Rotate(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  if (!ui.Panel19->isHidden()) {
    RotateLines(frmmain, *frmmain.ADOTable11, StoredRotation);
  } else if (!ui.Panel16->isHidden()) {
    RotateHarmonics(frmmain, LiveVoltageHarmonics(frmmain));
  } else if (!ui.Panel13->isHidden()) {
    RotateHarmonics(frmmain, LiveCurrentHarmonics(frmmain));
  } else if (!ui.Panel9->isHidden()) {
    RotateLines(frmmain, *frmmain.ADOTable3, ThreePhaseRotation);
  } else if (!ui.Panel5->isHidden()) {
    RotateLines(frmmain, *frmmain.ADOTable2, PowerFactorRotation);
  } else if (!ui.Panel2->isHidden()) {
    RotateLines(frmmain, *frmmain.ADOTable1, PowerRotation);
  }
}

}  // namespace

void BitBtn34Click(Tfrmmain& frmmain) {
  RunHandler([&] { Rotate(frmmain); });
}
