#include "mainwindow/storedview.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "link/storedframemaps.h"
#include "link/storedtables.h"
#include "mainwindow/harmonicdisplay.h"
#include "mainwindow/harmonicselection.h"
#include "mainwindow/main.h"
#include "mainwindow/mainwindowdisplay.h"
#include "mainwindow/readoutassignment.h"
#include "platform/handlererror.h"
#include "ui_main.h"

namespace {

using enum Column;

constexpr int PageCount = 17;

// A set of pages of PageControl4, from ranges of positions.
constexpr std::uint32_t Pages(std::initializer_list<std::pair<int, int>> ranges) {
  std::uint32_t pages = 0;
  for (const auto& [first, last] : ranges) {
    for (int page = first; page <= last; ++page) pages |= 1u << page;
  }
  return pages;
}

constexpr bool Holds(std::uint32_t pages, int page) {
  return page >= 0 && page < PageCount && (pages >> page & 1u) != 0;
}

// What a stored record of each mode 1 to 5 shows: its title, panels, the pages it keeps active
// (another active page gives way to the fallback) and the pages that show a tab.
struct StoredModeView {
  const StoredFrameMap& map;
  int viewCode;
  std::uint32_t keptPages;
  int fallbackPage;
  std::uint32_t tabPages;
};

const StoredModeView StoredModeViews[] = {
    {PowerMemoFrameMap, 19, Pages({{0, 8}}), 4, Pages({{0, 6}, {8, 8}})},
    {PowerFactorMemoFrameMap, 33, Pages({{0, 3}, {8, 10}}), 8, Pages({{0, 3}, {8, 10}})},
    {ThreePhaseMemoFrameMap, 35, Pages({{0, 10}}), 4, Pages({{0, 6}, {8, 10}})},
    {CurrentHarmonicMemoFrameMap, 31, Pages({{14, 16}}), 14, Pages({{14, 16}})},
    {VoltageHarmonicMemoFrameMap, 39, Pages({{11, 13}}), 11, Pages({{11, 13}})},
};

// Pages 0 to 10 (the strip-chart pages a21 to a26, a60, a61, a62, a64, a65): the preset of
// each power mode 1 to 3 (LcdMode 0: none) and rows 1 to 3.
struct ModePreset {
  int lcdMode;
  int page;
};
struct StoredMeasurePage {
  std::array<ModePreset, 3> presets;
  std::array<ColumnRow, 3> rows;
  bool rowOneForPowerModesOnly;
};

// The voltage's quantity code: the stored three-phase window for mode 3, the voltage window for
// the others.
constexpr int VoltageByMode = -1;

constexpr StoredMeasurePage StoredMeasurePages[] = {
    {{{{6, 1}, {6, 1}, {8, 1}}}, {{{Current, 4}, {CurrentPeak, 5}, {Frequency, 6}}}, false},
    {{{{6, 11}, {6, 11}, {8, 11}}}, {{{CurrentPeak, 5}, {Current, 4}, {Frequency, 6}}}, false},
    {{{{6, 2}, {6, 2}, {8, 2}}},
     {{{Voltage, VoltageByMode}, {VoltagePeak, 3}, {Frequency, 6}}},
     false},
    {{{{6, 12}, {6, 12}, {8, 12}}},
     {{{VoltagePeak, 3}, {Voltage, VoltageByMode}, {Frequency, 6}}},
     false},
    {{{{6, 3}, {0, 0}, {8, 3}}},
     {{{ActivePower, 0}, {Voltage, VoltageByMode}, {Current, 4}}},
     false},
    {{{{6, 4}, {0, 0}, {8, 4}}},
     {{{ApparentPower, 0}, {Voltage, VoltageByMode}, {Current, 4}}},
     false},
    {{{{6, 6}, {0, 0}, {8, 5}}}, {{{ActivePower, 1}, {NotWritten, 0}, {ReactivePower, 0}}}, false},
    {{{{6, 7}, {0, 0}, {8, 6}}},
     {{{ApparentPower, 1}, {NotWritten, 0}, {ReactivePower, 1}}},
     false},
    {{{{6, 5}, {6, 5}, {8, 7}}}, {{{Cosine, 7}, {Voltage, VoltageByMode}, {Current, 4}}}, true},
    {{{{0, 0}, {7, 2}, {8, 8}}}, {{{Sine, 7}, {Voltage, VoltageByMode}, {Current, 4}}}, false},
    {{{{0, 0}, {7, 1}, {8, 9}}},
     {{{PhaseAngle, 9}, {Voltage, VoltageByMode}, {Current, 4}}},
     false},
};

static_assert(ShowsColumnsOf(MemosTable, StoredMeasurePages));

// Pages 11 to 16: the voltage harmonics (q4, q16, q18), then the current harmonics (q5,
// DBChart5, DBChart6).
constexpr int FirstHarmonicPage = 11;
constexpr int FirstCurrentHarmonicPage = 14;
constexpr HarmonicPage HarmonicPages[] = {HarmonicPage::Bars, HarmonicPage::ThdF,
                                          HarmonicPage::ThdR};

int RecordMode(Tfrmmain& frmmain) {
  return frmmain.ADOTable11->FieldByName(MemosTable.Name(Mode))->AsInteger();
}

HarmonicDisplay StoredVoltageHarmonics(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  return {.table = *frmmain.ADOTable11,
          .columns = MemosTable,
          .bars = *ui.q4,
          .firstBarX = 0,
          .barWindow = VoltageWindow,
          .valueBox = *ui.Edit7,
          .percentBox = *ui.Edit8,
          .selectedOrder = SelStoreVoltageHarmonic,
          .lcdMode = 10,
          .orderCode = 2,
          .valueOneDecimal = false};
}

HarmonicDisplay StoredCurrentHarmonics(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  return {.table = *frmmain.ADOTable11,
          .columns = MemosTable,
          .bars = *ui.q5,
          .firstBarX = 0,
          .barWindow = CurrentWindow,
          .valueBox = *ui.Edit5,
          .percentBox = *ui.Edit6,
          .selectedOrder = SelStoreCurrentHarmonic,
          .lcdMode = 9,
          .orderCode = 4,
          .valueOneDecimal = true};
}

void ShowMeasurePage(Tfrmmain& frmmain, int page, int mode) {
  const StoredMeasurePage& entry = StoredMeasurePages[page];
  ReadoutAssignment assignment = AssignmentOf({0, 0, entry.rows}, MemosTable);
  assignment.preset.reset();
  if (mode >= 1 && mode <= 3) {
    const ModePreset& preset = entry.presets[mode - 1];
    if (preset.lcdMode != 0) assignment.preset = LcdPreset{preset.lcdMode, preset.page, 0};
  }
  for (std::optional<ReadoutRowValue>& row : assignment.rows) {
    if (row && row->quantityCode == VoltageByMode) row->quantityCode = mode == 3 ? 10 : 2;
  }
  if (entry.rowOneForPowerModesOnly && !(mode >= 1 && mode <= 3)) assignment.rows[0].reset();
  ApplyReadoutAssignment(frmmain.Display(), *frmmain.ADOTable11, assignment);
}

void ShowStoredHarmonicPage(Tfrmmain& frmmain, int page) {
  const bool current = page >= FirstCurrentHarmonicPage;
  const HarmonicDisplay harmonics =
      current ? StoredCurrentHarmonics(frmmain) : StoredVoltageHarmonics(frmmain);
  const HarmonicPage shown =
      HarmonicPages[page - (current ? FirstCurrentHarmonicPage : FirstHarmonicPage)];
  if (shown == HarmonicPage::Bars) {
    RedrawHarmonicBars(harmonics);
    FillHarmonicBoxes(harmonics);
  }
  ShowHarmonicPage(frmmain.Display(), harmonics, shown, DistortionText::Display);
}

void ShowActivePage(Tfrmmain& frmmain) {
  const int page = frmmain.Controls().PageControl4->currentIndex();
  if (page >= FirstHarmonicPage && page < PageCount) {
    ShowStoredHarmonicPage(frmmain, page);
  } else if (page >= 0 && page < FirstHarmonicPage) {
    ShowMeasurePage(frmmain, page, RecordMode(frmmain));
  }
}

void ShowModePages(Tfrmmain& frmmain, const StoredModeView& view) {
  QTabWidget& pages = *frmmain.Controls().PageControl4;
  // A page whose tab is hidden cannot be made active, so the mode's tabs show before the active
  // page is corrected, and the others hide after it. Hiding the active page's tab makes the next
  // page with a tab active; the page display below shows the page that is active in the end.
  const QSignalBlocker quiet(&pages);
  const auto showTabs = [&](bool shown) {
    for (int page = 0; page < PageCount; ++page) {
      if (Holds(view.tabPages, page) == shown) pages.setTabVisible(page, shown);
    }
  };
  showTabs(true);
  if (!Holds(view.keptPages, pages.currentIndex())) pages.setCurrentIndex(view.fallbackPage);
  frmmain.Display().SetStatusTitle(StoredModeTitle(view.map));
  frmmain.Display().ShowModePanels(view.viewCode);
  showTabs(false);
}

}  // namespace

void ShowStoredRecord(Tfrmmain& frmmain) {
  const int mode = RecordMode(frmmain);
  if (mode >= 1 && mode <= 5) ShowModePages(frmmain, StoredModeViews[mode - 1]);
  ShowActivePage(frmmain);
}

void DBGrid6CellClick(Tfrmmain& frmmain) {
  RunHandler([&] { ShowStoredRecord(frmmain); });
}

void PageControl4Change(Tfrmmain& frmmain) {
  RunHandler([&] { ShowActivePage(frmmain); });
}

void q16ClickSeries(Tfrmmain& frmmain, int ValueIndex) {
  RunHandler(
      [&] { ClickHarmonicBar(frmmain.Display(), StoredVoltageHarmonics(frmmain), ValueIndex); });
}

void q5ClickSeries(Tfrmmain& frmmain, int ValueIndex) {
  RunHandler(
      [&] { ClickHarmonicBar(frmmain.Display(), StoredCurrentHarmonics(frmmain), ValueIndex); });
}
