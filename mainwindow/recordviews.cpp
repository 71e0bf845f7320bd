/*
 * Handlers of the record views: a grid click, page change or chart cursor move builds a
 * MeasureView or HarmonicDisplay from the window's controls on the spot and hands it to shared
 * helpers. For the three power views a chart's name picks its ChartPage, whose preset and rows
 * AssignmentOf turns into column names of the view's table, and ApplyReadoutAssignment writes them
 * from the current record to the meter display. A cursor move first finds the record whose time
 * stamp equals the sample's X value through the scratch query, locates it, then shows the page
 * listed for that chart. Each handler runs its work inside RunHandler.
 */
#include "mainwindow/recordviews.h"

#include <QTabWidget>
#include <exception>
#include <span>
#include <vector>

#include "link/livetables.h"
#include "mainwindow/harmonicselection.h"
#include "mainwindow/main.h"
#include "mainwindow/mainwindowdisplay.h"
#include "mainwindow/readoutassignment.h"
#include "platform/handlererror.h"
#include "platform/stripchart.h"
#include "ui_main.h"

namespace {

using enum Column;

// The readout of the page that holds a chart.
struct ChartPage {
  // Matched exactly against a strip chart's objectName.
  const char* chart;
  PageReadout readout;
};

// Example: "a1" sets LcdMode 1, page 1, and rows Current (code 4), CurrentPeak (5), Frequency (6);
// "a51" leaves row 2 NotWritten, so that row keeps what the readout shows.
constexpr ChartPage PowerPages[] = {
    {"a1", {1, 1, {{{Current, 4}, {CurrentPeak, 5}, {Frequency, 6}}}}},
    {"a2", {1, 11, {{{CurrentPeak, 5}, {Current, 4}, {Frequency, 6}}}}},
    {"a3", {1, 2, {{{Voltage, 2}, {VoltagePeak, 3}, {Frequency, 6}}}}},
    {"a4", {1, 12, {{{VoltagePeak, 3}, {Voltage, 2}, {Frequency, 6}}}}},
    {"a5", {1, 3, {{{ActivePower, 1}, {Voltage, 2}, {Current, 4}}}}},
    {"a6", {1, 4, {{{ApparentPower, 1}, {Voltage, 2}, {Current, 4}}}}},
    {"a51", {1, 6, {{{ActivePower, 1}, {NotWritten, 0}, {ReactivePower, 1}}}}},
    {"a53", {1, 5, {{{PowerFactor, 7}, {Voltage, 2}, {Current, 4}}}}},
};

// A page that names a column PowerTable lacks fails the build instead of showing "----" at run
// time.
static_assert(ShowsColumnsOf(PowerTable, PowerPages));

constexpr ChartPage PowerFactorPages[] = {
    {"a7", {1, 1, {{{Current, 4}, {CurrentPeak, 5}, {Frequency, 6}}}}},
    {"a8", {1, 11, {{{CurrentPeak, 5}, {Current, 4}, {Frequency, 6}}}}},
    {"a9", {1, 2, {{{Voltage, 2}, {VoltagePeak, 3}, {Frequency, 6}}}}},
    {"a10", {1, 12, {{{VoltagePeak, 3}, {Voltage, 2}, {Frequency, 6}}}}},
    {"a54", {1, 5, {{{Cosine, 7}, {Voltage, 2}, {Current, 4}}}}},
    {"a55", {2, 2, {{{Sine, 7}, {Voltage, 2}, {Current, 4}}}}},
    {"a56", {2, 1, {{{PhaseAngle, 9}, {Voltage, 2}, {Current, 4}}}}},
};

static_assert(ShowsColumnsOf(PowerYsTable, PowerFactorPages));

// The two power rows use code 0, the window of the three-phase powers.
constexpr ChartPage ThreePhasePages[] = {
    {"a11", {3, 1, {{{Current, 4}, {CurrentPeak, 5}, {Frequency, 6}}}}},
    {"a12", {3, 11, {{{CurrentPeak, 5}, {Current, 4}, {Frequency, 6}}}}},
    {"a13", {3, 2, {{{Voltage, 2}, {VoltagePeak, 3}, {Frequency, 6}}}}},
    {"a14", {3, 12, {{{VoltagePeak, 3}, {Voltage, 2}, {Frequency, 6}}}}},
    {"a15", {3, 3, {{{ActivePower, 0}, {Voltage, 2}, {Current, 4}}}}},
    {"a16", {3, 4, {{{ApparentPower, 0}, {Voltage, 2}, {Current, 4}}}}},
    {"a57", {3, 7, {{{Cosine, 7}, {Voltage, 2}, {Current, 4}}}}},
    {"a58", {3, 8, {{{Sine, 7}, {Voltage, 2}, {Current, 4}}}}},
    {"a59", {3, 9, {{{PhaseAngle, 9}, {Voltage, 2}, {Current, 4}}}}},
};

static_assert(ShowsColumnsOf(ThreePowerYsTable, ThreePhasePages));

// The page whose readout a cursor move on a chart shows; charts not listed show none.
struct CursorPage {
  // The chart whose cursor moved.
  const char* chart;
  // A chart name whose ChartPage readout is shown; it need not be the moved chart itself.
  const char* page;
};

// a51 and a53 hold pages but no cursor entry, so moving their cursors locates the record without
// writing a readout.
constexpr CursorPage PowerCursors[] = {{"a1", "a1"}, {"a2", "a2"}, {"a3", "a3"},
                                       {"a4", "a4"}, {"a5", "a5"}, {"a6", "a6"}};
// The voltage peak's cursor shows the voltage page, voltage first.
constexpr CursorPage PowerFactorCursors[] = {
    {"a7", "a7"}, {"a8", "a8"}, {"a9", "a9"}, {"a10", "a9"}};
// As in PowerFactorCursors, the voltage peak chart a14 shows the voltage page a13; a57 to a59 show
// no readout on a cursor move.
constexpr CursorPage ThreePhaseCursors[] = {{"a11", "a11"}, {"a12", "a12"}, {"a13", "a13"},
                                            {"a14", "a13"}, {"a15", "a15"}, {"a16", "a16"}};

// A live view with strip charts: its table with its description, page control, pages, the charts
// that hold samples (the first one first), and the statement that finds a record's key by its
// time stamp.
struct MeasureView {
  // A view holds references into frmmain and its controls, so it must not outlive the window; each
  // handler builds a new one per call.
  TADOTable& table;
  const TableDescription& columns;
  QTabWidget& pages;
  std::span<const ChartPage> chartPages;
  // MoveCursorsToRecord treats front() specially, so the order of this list matters.
  std::vector<TiStripChartX*> sampleCharts;
  std::span<const CursorPage> cursorPages;
  // A statement prefix that KeyOfSample completes with the time as plain number text, e.g.
  // 45123.25 gives "...rq=45123.25".
  const char* keyLookup;
};

MeasureView PowerView(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  return {*frmmain.ADOTable1,
          PowerTable,
          *ui.PageControl2,
          PowerPages,
          {ui.a1, ui.a2, ui.a3, ui.a4, ui.a5, ui.a6},
          PowerCursors,
          "select max from power where rq="};
}

MeasureView PowerFactorView(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  return {*frmmain.ADOTable2,
          PowerYsTable,
          *ui.PageControl1,
          PowerFactorPages,
          {ui.a7, ui.a8, ui.a9, ui.a10},
          PowerFactorCursors,
          "select bh from powerys where rq="};
}

MeasureView ThreePhaseView(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  return {*frmmain.ADOTable3,
          ThreePowerYsTable,
          *ui.PageControl3,
          ThreePhasePages,
          {ui.a11, ui.a12, ui.a13, ui.a14, ui.a15, ui.a16},
          ThreePhaseCursors,
          "select max from threepowerys where rq="};
}

// Linear search for the first page whose chart name equals the given one; nullptr when none of
// this view's pages lists it.
const PageReadout* ReadoutOfChart(const MeasureView& view, const QString& chart) {
  for (const ChartPage& page : view.chartPages) {
    if (chart == QLatin1String(page.chart)) return &page.readout;
  }
  return nullptr;
}

// A chart not listed in this view writes nothing, which lets ShowChartPageReadout offer the same
// name to every view.
void ShowChartPage(Tfrmmain& frmmain, const MeasureView& view, const QString& chart) {
  if (const PageReadout* readout = ReadoutOfChart(view, chart)) {
    ApplyReadoutAssignment(frmmain.Display(), view.table, AssignmentOf(*readout, view.columns));
  }
}

// The readout of the active page, named by the chart it holds.
void ShowActivePage(Tfrmmain& frmmain, const MeasureView& view) {
  // currentWidget is null when the page control has no pages, and findChild takes the first strip
  // chart found under the page; a page without one leaves the readout as it is.
  QWidget* page = view.pages.currentWidget();
  const auto* chart = page != nullptr ? page->findChild<TiStripChartX*>() : nullptr;
  if (chart != nullptr) ShowChartPage(frmmain, view, chart->objectName());
}

// Puts the cursors on the sample of the current record, counted from 1 like the samples. The
// first chart's cursor moves only when the chart holds samples beyond it; a cursor that cannot
// be put there ends the moving.
void MoveCursorsToRecord(const MeasureView& view) {
  // RecNo counts from 1, as the chart samples are indexed here.
  const int record = view.table.RecNo();
  try {
    for (TiStripChartX* chart : view.sampleCharts) {
      // Example: a first chart holding 10 samples keeps its cursor for record 10 or beyond, and
      // moves for record 9.
      if (chart == view.sampleCharts.front() && record >= chart->DataPointCount()) continue;
      chart->SetCursorIndex(record);
    }
  } catch (const std::exception&) {
    // The readout already shows the record.
  }
}

// The readout is written before the cursors move, so a cursor failure that ends the moving still
// leaves the record's readout shown.
void GridClick(Tfrmmain& frmmain, const MeasureView& view) {
  ShowActivePage(frmmain, view);
  MoveCursorsToRecord(view);
}

// The key of the record whose time stamp is the sample's, through the scratch query; 0 when no
// record has it.
int KeyOfSample(Tfrmmain& frmmain, const MeasureView& view, const TiStripChartX& chart) {
  // The X value of the sample under the chart's cursor is the time stamp searched for.
  const double time = chart.GetDataX(chart.CursorIndex());
  TADOQuery& qtemp = *frmmain.qtemp;
  // The query is closed before its statement is replaced, and the statement is rebuilt on every
  // call.
  qtemp.Close();
  qtemp.SQL().clear();
  qtemp.SQL().append(QLatin1String(view.keyLookup) + PlainNumberText(time));
  qtemp.Open();
  return qtemp.Fields(0)->AsInteger();
}

void CursorMove(Tfrmmain& frmmain, const MeasureView& view, const TiStripChartX& chart) {
  const int key = KeyOfSample(frmmain, view, chart);
  // When no record has the key, the table goes to its first record, so the readout then shows that
  // record.
  if (!view.table.Locate(view.columns.Name(Key), key)) view.table.First();
  // Every matching entry is shown, not just the first; e.g. a cursor move on a10 writes the
  // readout of page a9.
  for (const CursorPage& cursor : view.cursorPages) {
    if (chart.objectName() == QLatin1String(cursor.chart)) {
      ShowChartPage(frmmain, view, QLatin1String(cursor.page));
    }
  }
}

// Tab 0 is the bars page, tab 1 ThdF, and any other index, including -1 when there is no current
// tab, counts as ThdR.
HarmonicPage ActiveHarmonicPage(const QTabWidget& pages) {
  switch (pages.currentIndex()) {
    case 0:
      return HarmonicPage::Bars;
    case 1:
      return HarmonicPage::ThdF;
    default:
      return HarmonicPage::ThdR;
  }
}

void HarmonicPageChange(Tfrmmain& frmmain, const HarmonicDisplay& harmonics,
                        const QTabWidget& pages) {
  const HarmonicPage page = ActiveHarmonicPage(pages);
  // The value boxes are refilled only when the bars page becomes active; the other pages leave
  // them as they are.
  if (page == HarmonicPage::Bars) FillHarmonicBoxes(harmonics);
  ShowHarmonicPage(frmmain.Display(), harmonics, page, DistortionText::OneDecimal);
}

// A grid click redraws the bars and refills the boxes whatever page is active, then shows that
// page with DistortionText::Display, where a page change uses OneDecimal.
void HarmonicGridClick(Tfrmmain& frmmain, const HarmonicDisplay& harmonics,
                       const QTabWidget& pages) {
  RedrawHarmonicBars(harmonics);
  FillHarmonicBoxes(harmonics);
  ShowHarmonicPage(frmmain.Display(), harmonics, ActiveHarmonicPage(pages),
                   DistortionText::Display);
}

}  // namespace

// The three page-change handlers differ only in the view they build, and each view matches its own
// page control.
void PageControl2Change(Tfrmmain& frmmain) {
  RunHandler([&] { ShowActivePage(frmmain, PowerView(frmmain)); });
}

void PageControl1Change(Tfrmmain& frmmain) {
  RunHandler([&] { ShowActivePage(frmmain, PowerFactorView(frmmain)); });
}

void PageControl3Change(Tfrmmain& frmmain) {
  RunHandler([&] { ShowActivePage(frmmain, ThreePhaseView(frmmain)); });
}

void PageControl10Change(Tfrmmain& frmmain) {
  RunHandler([&] {
    HarmonicPageChange(frmmain, LiveCurrentHarmonics(frmmain), *frmmain.Controls().PageControl10);
  });
}

void PageControl7Change(Tfrmmain& frmmain) {
  RunHandler([&] {
    HarmonicPageChange(frmmain, LiveVoltageHarmonics(frmmain), *frmmain.Controls().PageControl7);
  });
}

void DBGrid1CellClick(Tfrmmain& frmmain) {
  RunHandler([&] { GridClick(frmmain, PowerView(frmmain)); });
}

void DBGrid2CellClick(Tfrmmain& frmmain) {
  RunHandler([&] { GridClick(frmmain, PowerFactorView(frmmain)); });
}

void DBGrid3CellClick(Tfrmmain& frmmain) {
  RunHandler([&] { GridClick(frmmain, ThreePhaseView(frmmain)); });
}

void DBGrid4CellClick(Tfrmmain& frmmain) {
  RunHandler([&] {
    HarmonicGridClick(frmmain, LiveCurrentHarmonics(frmmain), *frmmain.Controls().PageControl10);
  });
}

void DBGrid5CellClick(Tfrmmain& frmmain) {
  RunHandler([&] {
    HarmonicGridClick(frmmain, LiveVoltageHarmonics(frmmain), *frmmain.Controls().PageControl7);
  });
}

// Sender both gives the sample's time and picks the cursor page to show.
void a1CursorIndexhange(Tfrmmain& frmmain, TiStripChartX& Sender) {
  RunHandler([&] { CursorMove(frmmain, PowerView(frmmain), Sender); });
}

void a7CursorIndexChange(Tfrmmain& frmmain, TiStripChartX& Sender) {
  RunHandler([&] { CursorMove(frmmain, PowerFactorView(frmmain), Sender); });
}

void a11CursorIndexChange(Tfrmmain& frmmain, TiStripChartX& Sender) {
  RunHandler([&] { CursorMove(frmmain, ThreePhaseView(frmmain), Sender); });
}

void q3ClickSeries(Tfrmmain& frmmain, int ValueIndex) {
  RunHandler(
      [&] { ClickHarmonicBar(frmmain.Display(), LiveCurrentHarmonics(frmmain), ValueIndex); });
}

void q2ClickSeries(Tfrmmain& frmmain, int ValueIndex) {
  RunHandler(
      [&] { ClickHarmonicBar(frmmain.Display(), LiveVoltageHarmonics(frmmain), ValueIndex); });
}

// The chart names of the three page tables are all distinct, so at most one view writes a readout
// for a given name.
void ShowChartPageReadout(Tfrmmain& frmmain, const QString& chart) {
  for (const MeasureView& view :
       {PowerView(frmmain), PowerFactorView(frmmain), ThreePhaseView(frmmain)}) {
    ShowChartPage(frmmain, view, chart);
  }
}

// The current and voltage harmonic displays differ in their table, bars chart, value and percent
// boxes, selected-order variable, LCD mode (4 against 5), order code (4 against 2) and whether the
// value shows one decimal.
HarmonicDisplay LiveCurrentHarmonics(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  return {.table = *frmmain.ADOTable4,
          .columns = DlxbTable,
          .bars = *ui.q3,
          .firstBarX = 1,
          .barWindow = CurrentWindow,
          .valueBox = *ui.Edit1,
          .percentBox = *ui.Edit2,
          .selectedOrder = SelCurrentHarmonic,
          .lcdMode = 4,
          .orderCode = 4,
          .valueOneDecimal = true};
}

HarmonicDisplay LiveVoltageHarmonics(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  return {.table = *frmmain.ADOTable5,
          .columns = DyxbTable,
          .bars = *ui.q2,
          .firstBarX = 1,
          .barWindow = VoltageWindow,
          .valueBox = *ui.Edit3,
          .percentBox = *ui.Edit4,
          .selectedOrder = SelVoltageHarmonic,
          .lcdMode = 5,
          .orderCode = 2,
          .valueOneDecimal = false};
}
