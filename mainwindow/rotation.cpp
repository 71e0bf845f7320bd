/*
 * Steps the readout of the visible view through a fixed sequence of presets, one per click of the
 * activity picture. Rotate tests the main panels in a set order and passes the first visible
 * view's table and rotation to RotateLines (the power views and the stored view) or
 * RotateHarmonics (the harmonic views). Both read DisplayRotation as the index of the line to
 * show. They advance it, modulo the rotation's length, before the readout is applied, so it wraps
 * to 0 after the last line.
 */
#include "mainwindow/rotation.h"

#include <QFrame>
#include <QLineEdit>
#include <array>
#include <iterator>
#include <span>

#include "link/livetables.h"
#include "link/storedtables.h"
#include "mainwindow/harmonicdisplay.h"
#include "mainwindow/main.h"
#include "mainwindow/mainwindowdisplay.h"
#include "mainwindow/readoutassignment.h"
#include "mainwindow/recordviews.h"
#include "platform/handlererror.h"
#include "ui_main.h"

// Shared by every view's rotation; the view switch sets it back to 0, so a new view starts at its
// first line.
std::int32_t DisplayRotation = 0;

namespace {

using enum Column;

// The rotation of the power view.
constexpr PageReadout PowerRotation[] = {
    {1, 1, {{{Current, 4}, {CurrentPeak, 5}, {Frequency, 6}}}},
    {1, 2, {{{Voltage, 2}, {VoltagePeak, 3}, {Frequency, 6}}}},
    {1, 3, {{{ActivePower, 1}, {Voltage, 2}, {Current, 4}}}},
    {1, 4, {{{ApparentPower, 1}, {Voltage, 2}, {Current, 4}}}},
    {1, 5, {{{PowerFactor, 7}, {Voltage, 2}, {Current, 4}}}},
    {1, 6, {{{ActivePower, 1}, {NotWritten, 0}, {ReactivePower, 1}}}},
    {1, 7, {{{ApparentPower, 1}, {NotWritten, 0}, {ReactivePower, 1}}}},
};

// The stored-record view shows the power view's lines with LcdMode 6.
constexpr auto StoredRotation = [] {
  // Built once by an immediately invoked lambda: the same lines in the same order, and only the
  // first field, lcdMode, differs.
  std::array<PageReadout, std::size(PowerRotation)> lines{};
  for (std::size_t n = 0; n < lines.size(); ++n) {
    lines[n] = PowerRotation[n];
    lines[n].lcdMode = 6;
  }
  return lines;
}();

// Fails the build unless ShowsColumnsOf accepts each rotation for the table that Rotate reads it
// from.
static_assert(ShowsColumnsOf(PowerTable, PowerRotation) &&
              ShowsColumnsOf(MemosTable, StoredRotation));

constexpr PageReadout PowerFactorRotation[] = {
    {1, 1, {{{Current, 4}, {CurrentPeak, 5}, {Frequency, 6}}}},
    {1, 2, {{{Voltage, 2}, {VoltagePeak, 3}, {Frequency, 6}}}},
    {1, 5, {{{Cosine, 7}, {Voltage, 2}, {Current, 4}}}},
    {2, 1, {{{PhaseAngle, 9}, {Voltage, 2}, {Current, 4}}}},
    {2, 2, {{{Sine, 7}, {Voltage, 2}, {Current, 4}}}},
};

constexpr PageReadout ThreePhaseRotation[] = {
    {3, 1, {{{Current, 4}, {CurrentPeak, 5}, {Frequency, 6}}}},
    {3, 2, {{{Voltage, 2}, {VoltagePeak, 3}, {Frequency, 6}}}},
    {3, 3, {{{ActivePower, 0}, {Voltage, 2}, {Current, 4}}}},
    {3, 4, {{{ApparentPower, 0}, {Voltage, 2}, {Current, 4}}}},
    {3, 5, {{{ActivePower, 0}, {NotWritten, 0}, {Current, 4}}}},
    {3, 6, {{{ApparentPower, 0}, {NotWritten, 0}, {Current, 4}}}},
    {3, 7, {{{Cosine, 7}, {Voltage, 2}, {Current, 4}}}},
    {3, 8, {{{Sine, 7}, {Voltage, 2}, {Current, 4}}}},
    {3, 9, {{{PhaseAngle, 9}, {Voltage, 2}, {Current, 4}}}},
};

static_assert(ShowsColumnsOf(PowerYsTable, PowerFactorRotation) &&
              ShowsColumnsOf(ThreePowerYsTable, ThreePhaseRotation));

// Row 3's quantity code on every harmonic rotation state.
constexpr int PercentCode = 8;
// The harmonic views: the percent preset (page 0), THD-R (page 1) and THD-F (page 2), row 3 only.
constexpr int HarmonicRotationLength = 3;

// Steps through a rotation of fixed lines; the state after the last line is 0.
void RotateLines(Tfrmmain& frmmain, TCustomADODataSet& table, const TableDescription& columns,
                 std::span<const PageReadout> lines) {
  // A state with no line returns without advancing, so later clicks also do nothing until the view
  // switch resets it.
  if (DisplayRotation < 0 || DisplayRotation >= static_cast<int>(lines.size())) return;
  const PageReadout& line = lines[DisplayRotation];
  // The state advances before the readout is written, so a readout that fails still moves the next
  // click on. Example: with the 7 power lines, state 6 shows the last line and becomes 0.
  DisplayRotation = (DisplayRotation + 1) % static_cast<int>(lines.size());
  ApplyReadoutAssignment(frmmain.Display(), table, AssignmentOf(line, columns), ColumnText::Plain);
}

void RotateHarmonics(Tfrmmain& frmmain, const HarmonicDisplay& harmonics) {
  const int state = DisplayRotation;
  if (state < 0 || state >= HarmonicRotationLength) return;
  DisplayRotation = (state + 1) % HarmonicRotationLength;
  // Row 3 starts empty. State 0 fills its text from the percent box, and states 1 and 2 name the
  // THD-R or THD-F column instead.
  ReadoutRowValue row3{QString(), QString(), PercentCode};
  if (state == 0) {
    row3.text = PercentBoxRowText(harmonics.percentBox.text(), BareZero::Hide);
  } else {
    row3.column = harmonics.columns.Name(state == 1 ? ThdR : ThdF);
  }
  // The state also serves as the preset's page; rows 1 and 2 are left unassigned.
  ApplyReadoutAssignment(frmmain.Display(), harmonics.table,
                         {LcdPreset{harmonics.lcdMode, state, harmonics.selectedOrder},
                          {std::nullopt, std::nullopt, row3}},
                         ColumnText::Plain);
}

void Rotate(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  // The stored view is tested first and the first visible panel wins; with none visible, a click
  // changes neither the readout nor the state.
  if (!ui.Panel19->isHidden()) {
    RotateLines(frmmain, *frmmain.ADOTable11, MemosTable, StoredRotation);
  } else if (!ui.Panel16->isHidden()) {
    RotateHarmonics(frmmain, LiveVoltageHarmonics(frmmain));
  } else if (!ui.Panel13->isHidden()) {
    RotateHarmonics(frmmain, LiveCurrentHarmonics(frmmain));
  } else if (!ui.Panel9->isHidden()) {
    RotateLines(frmmain, *frmmain.ADOTable3, ThreePowerYsTable, ThreePhaseRotation);
  } else if (!ui.Panel5->isHidden()) {
    RotateLines(frmmain, *frmmain.ADOTable2, PowerYsTable, PowerFactorRotation);
  } else if (!ui.Panel2->isHidden()) {
    RotateLines(frmmain, *frmmain.ADOTable1, PowerTable, PowerRotation);
  }
}

}  // namespace

void BitBtn34Click(Tfrmmain& frmmain) {
  RunHandler([&] { Rotate(frmmain); });
}
