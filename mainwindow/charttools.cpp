/*
 * Carries out the four chart-tool buttons of the toolbar on the strip charts and the two live bar
 * charts q2 and q3. Each page helper pairs a page control with the strip charts on its first tabs
 * in order, so Active finds a chart only when the current tab is one of those. Each zoom press
 * sets ZoomDirection, and the zoom helpers read it within the same call. Zooming leaves every tool
 * chart panning. Move pans, Cursor picks the data cursor, and Restore clears the tools and undoes
 * the bar zoom.
 */
#include "mainwindow/charttools.h"

#include <QFrame>
#include <QTabWidget>
#include <vector>

#include "mainwindow/main.h"
#include "platform/barchart.h"
#include "platform/handlererror.h"
#include "platform/stripchart.h"
#include "ui_main.h"

// Kept at file scope so the helpers can read it; between presses it keeps the value of the last
// press.
std::int32_t ZoomDirection = 0;

namespace {

constexpr int NoTool = 0;
constexpr int PanningTool = 3;
constexpr int DataCursorTool = 4;

// The tool charts of a page control, on its first tabs in order.
struct ToolPages {
  QTabWidget* pages;
  std::vector<TiStripChartX*> charts;

  // The tool chart on the active tab; none on the other tabs.
  TiStripChartX* Active() const {
    const int tab = pages->currentIndex();
    // No current tab (-1), or a tab past the listed charts, gives nullptr; for example, tab 6 of
    // PageControl2, which lists six charts.
    return tab >= 0 && tab < static_cast<int>(charts.size()) ? charts[tab] : nullptr;
  }
};

ToolPages PowerTools(Ui_Tfrmmain& ui) {
  return {ui.PageControl2, {ui.a1, ui.a2, ui.a3, ui.a4, ui.a5, ui.a6}};
}
ToolPages PowerFactorTools(Ui_Tfrmmain& ui) {
  return {ui.PageControl1, {ui.a7, ui.a8, ui.a9, ui.a10}};
}
ToolPages ThreePhaseTools(Ui_Tfrmmain& ui) {
  return {ui.PageControl3, {ui.a11, ui.a12, ui.a13, ui.a14, ui.a15, ui.a16}};
}
ToolPages StoredTools(Ui_Tfrmmain& ui) {
  return {ui.PageControl4, {ui.a21, ui.a22, ui.a23, ui.a24, ui.a25, ui.a26}};
}

std::vector<TiStripChartX*> AllToolCharts(Ui_Tfrmmain& ui) {
  std::vector<TiStripChartX*> charts;
  // 22 charts in all: 6, 4, 6 and 6.
  for (const ToolPages& tools :
       {PowerTools(ui), PowerFactorTools(ui), ThreePhaseTools(ui), StoredTools(ui)}) {
    charts.insert(charts.end(), tools.charts.begin(), tools.charts.end());
  }
  return charts;
}

void SetTool(TiStripChartX* chart, int mode, Qt::CursorShape cursor) {
  chart->SetToolBarMode(mode);
  chart->setCursor(cursor);
}

// The active chart of a visible view, when it holds samples.
TiStripChartX* ZoomableChart(const QFrame* panel, const ToolPages& tools) {
  TiStripChartX* chart = panel->isHidden() ? nullptr : tools.Active();
  // A chart with no samples is left alone, so a zoom never acts on an empty chart.
  return chart != nullptr && chart->DataPointCount() > 0 ? chart : nullptr;
}

// Zooming in ends on the data cursor; zooming out widens both spans.
void ZoomStripChart(TiStripChartX* chart) {
  if (ZoomDirection == 1) {
    chart->ZoomViewB(0.9);
    chart->ShiftView(-4.7);
    chart->ZoomViewA(0.8);
    chart->SetToolBarMode(DataCursorTool);
  } else {
    chart->ZoomViewA(1.2);
    chart->ZoomViewB(1.2);
  }
}

void ZoomBars(const QFrame* panel, const QTabWidget* pages, TDBChart* bars) {
  if (!panel->isHidden() && pages->currentIndex() == 0) {
    // Only while the first tab is current; 103 after BitBtn27 and 97 otherwise.
    bars->ZoomPercent(ZoomDirection == 1 ? 103 : 97);
  }
}

void Zoom(Tfrmmain& frmmain, const QString& sender) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  // Any sender other than BitBtn27 counts as zooming out, BitBtn11 included.
  ZoomDirection = sender == QLatin1String("BitBtn27") ? 1 : -1;
  // The power-factor charts a7 to a9 zoom in the other order.
  if (TiStripChartX* chart = ZoomableChart(ui.Panel5, PowerFactorTools(ui))) {
    // a10, on the fourth tab, and every zoom out go through ZoomStripChart instead.
    if (ZoomDirection == 1 && chart != ui.a10) {
      chart->ZoomViewA(0.8);
      chart->ZoomViewB(0.9);
      chart->ShiftView(-4.7);
      chart->SetToolBarMode(DataCursorTool);
    } else {
      ZoomStripChart(chart);
    }
  }
  if (TiStripChartX* chart = ZoomableChart(ui.Panel2, PowerTools(ui))) ZoomStripChart(chart);
  if (TiStripChartX* chart = ZoomableChart(ui.Panel9, ThreePhaseTools(ui))) ZoomStripChart(chart);
  ZoomBars(ui.Panel13, ui.PageControl10, ui.q3);
  ZoomBars(ui.Panel16, ui.PageControl7, ui.q2);
  if (TiStripChartX* chart = ZoomableChart(ui.Panel19, StoredTools(ui))) ZoomStripChart(chart);
  // Every one of the 22 charts, zoomed or not, ends with the panning tool and the size-all cursor.
  for (TiStripChartX* chart : AllToolCharts(ui)) SetTool(chart, PanningTool, Qt::SizeAllCursor);
}

// The bar chart scrolls when dragged with the left button.
void ScrollBars(TDBChart* bars) {
  // The bars pan both ways with the left button; Restore turns this back to no panning on the
  // right button.
  bars->Series().SetCursor(Qt::SplitHCursor);
  bars->SetCursor(Qt::SplitHCursor);
  bars->SetScrollMouseButton(Qt::LeftButton);
  bars->SetAllowPanning(TDBChart::Panning::Both);
}

void Move(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  // All six stored charts pan whatever their tab; in the live views only the active chart does.
  std::vector<TiStripChartX*> charts = StoredTools(ui).charts;
  for (const ToolPages& tools : {PowerTools(ui), PowerFactorTools(ui), ThreePhaseTools(ui)}) {
    if (TiStripChartX* chart = tools.Active()) charts.push_back(chart);
  }
  for (TiStripChartX* chart : charts) SetTool(chart, PanningTool, Qt::SplitHCursor);
  ScrollBars(ui.q2);
  ScrollBars(ui.q3);
}

void Cursor(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  for (const ToolPages& tools : {PowerTools(ui), PowerFactorTools(ui), ThreePhaseTools(ui)}) {
    TiStripChartX* chart = tools.Active();
    if (chart == nullptr) continue;
    // A chart without samples gets no tool, so the data cursor is never put on an empty chart.
    if (chart->DataPointCount() > 0) {
      SetTool(chart, DataCursorTool, Qt::IBeamCursor);
    } else {
      SetTool(chart, NoTool, Qt::ArrowCursor);
    }
  }
  ui.q2->SetCursor(Qt::IBeamCursor);
  ui.q3->SetCursor(Qt::IBeamCursor);
}

void Restore(Tfrmmain& frmmain) {
  Ui_Tfrmmain& ui = frmmain.Controls();
  // Unlike Move and Cursor, this reaches all 22 charts, active or not.
  for (TiStripChartX* chart : AllToolCharts(ui)) SetTool(chart, NoTool, Qt::ArrowCursor);
  for (TDBChart* bars : {ui.q2, ui.q3}) {
    bars->SetCursor(Qt::ArrowCursor);
    bars->SetAllowPanning(TDBChart::Panning::None);
    bars->SetScrollMouseButton(Qt::RightButton);
    bars->Series().SetCursor(Qt::ArrowCursor);
  }
  // Takes back whatever ZoomBars did to the two bar charts.
  ui.q2->UndoZoom();
  ui.q3->UndoZoom();
}

}  // namespace

void BitBtn11Click(Tfrmmain& frmmain, const QString& sender) {
  RunHandler([&] { Zoom(frmmain, sender); });
}

void BitBtn13Click(Tfrmmain& frmmain) {
  RunHandler([&] { Move(frmmain); });
}

void BitBtn12Click(Tfrmmain& frmmain) {
  RunHandler([&] { Cursor(frmmain); });
}

void BitBtn14Click(Tfrmmain& frmmain) {
  RunHandler([&] { Restore(frmmain); });
}
