/*
 * Carries out the meter display operations on the main window, finding every control once, at
 * construction, and keeping pointers to it. The constructor resolves the sixteen view panels of
 * the table below, the page controls, strip charts, bar charts and boxes that the live maps name,
 * the stored page control and the status label. It throws std::logic_error at the first control
 * that is missing. Later calls look controls up by name in those hashes, so an unknown name throws
 * without touching the window. LCD calls go straight to the readout built from the same window.
 */
#include "mainwindow/mainwindowdisplay.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <stdexcept>

#include "link/datastruct.h"
#include "link/liveframemaps.h"
#include "link/storedframemaps.h"
#include "platform/barchart.h"
#include "platform/errors.h"
#include "platform/stripchart.h"
#include "platform/textnumber.h"

namespace {

// The panels of each view code: live views show their two panels, stored views the record panel
// Panel19 and the mode's side panel.
struct ViewPanelName {
  const char* panel;
  // Unlisted places are zero, so {2} holds {2, 0, 0, 0, 0}.
  std::array<int, 5> codes;  // the view codes that show it (0 fills)
};
// Panel19 is the only panel listed for more than one code; every other panel serves a single view.
constexpr std::array<ViewPanelName, 16> viewPanels{{
    {"Panel2", {2}},
    {"Panel3", {2}},
    {"Panel5", {5}},
    {"Panel25", {5}},
    {"Panel9", {9}},
    {"Panel27", {9}},
    {"Panel13", {13}},
    {"Panel23", {13}},
    {"Panel16", {16}},
    {"Panel20", {16}},
    {"Panel19", {19, 31, 33, 35, 39}},
    {"Panel28", {19}},
    {"Panel24", {33}},
    {"Panel26", {35}},
    {"Panel22", {31}},
    {"Panel21", {39}},
}};

template <typename Control>
Control* Find(QWidget* window, const QString& name) {
  // findChild searches every level below the window, not only its direct children.
  auto* control = window->findChild<Control*>(name);
  if (control == nullptr) {
    throw std::logic_error("the main window has no control " + name.toStdString());
  }
  return control;
}

template <typename Control>
QHash<QString, Control*> FindAll(QWidget* window, const QStringList& names) {
  QHash<QString, Control*> controls;
  // Each name is checked, so one missing control fails the whole construction.
  for (const QString& name : names) controls.insert(name, Find<Control>(window, name));
  return controls;
}

// A control found at creation; a name that none of the maps gives is a fault of the caller.
template <typename Control>
Control* Named(const QHash<QString, Control*>& controls, const QString& name) {
  Control* control = controls.value(name);
  if (control == nullptr) {
    throw std::logic_error("the meter display knows no control " + name.toStdString());
  }
  return control;
}

}  // namespace

MainWindowDisplay::MainWindowDisplay(QWidget* window) : readout_(window) {
  for (const ViewPanelName& view : viewPanels) {
    panels_.push_back({Find<QWidget>(window, QString::fromLatin1(view.panel)), view.codes});
  }
  const LiveMapControls names = LiveMapControlNames();
  pageControls_ = FindAll<QTabWidget>(window, names.pageControls);
  const QString storedPages = QString::fromLatin1(StoredPageControl);
  // The stored page control is inserted after the live ones, so a live name equal to it would be
  // replaced by this lookup.
  pageControls_.insert(storedPages, Find<QTabWidget>(window, storedPages));
  stripCharts_ = FindAll<TiStripChartX>(window, names.stripCharts);
  barCharts_ = FindAll<TDBChart>(window, names.barCharts);
  boxes_ = FindAll<QLineEdit>(window, names.boxes);
  statusTitle_ = Find<QLabel>(window, QStringLiteral("Label83"));
}

void MainWindowDisplay::ShowModePanels(int viewCode) {
  for (const ViewPanel& view : panels_) {
    // The 0 that fills a panel's list of codes is no view code.
    const bool shown = viewCode != 0 && std::find(view.codes.begin(), view.codes.end(), viewCode) !=
                                            view.codes.end();
    view.panel->setVisible(shown);
  }
}

int MainWindowDisplay::ActiveChartTab(const QString& pageControl) const {
  return Named(pageControls_, pageControl)->currentIndex();
}

void MainWindowDisplay::SelectChartTab(const QString& pageControl, int tab) {
  QTabWidget* pages = Named(pageControls_, pageControl);
  // The blocker keeps the tab widget's signals, currentChanged among them, from firing for this
  // programmatic change, and lets them through again when it goes out of scope.
  const QSignalBlocker quiet(pages);
  pages->setCurrentIndex(tab);
}

void MainWindowDisplay::SetLcdPreset(int lcdMode, int page, int harmonic) {
  readout_.SetLcdPreset(lcdMode, page, harmonic);
}

void MainWindowDisplay::ShowLcdValue(const QString& text, int row, int quantityCode) {
  readout_.ShowLcdValue(text, row, quantityCode);
}

void MainWindowDisplay::AddStripSample(const QString& chart, double time, double value) {
  TiStripChartX* strip = Named(stripCharts_, chart);
  // The time is added to the x data first, and the index AddDataX returns places value on channel
  // 0 at that point.
  strip->SetChannelData(0, strip->AddDataX(time), value);
}

void MainWindowDisplay::DrawHarmonicBars(const QString& chart, const QStringList& texts, double lo,
                                         double hi) {
  TBarSeries& series = Named(barCharts_, chart)->Series();
  // Clearing first means an empty list leaves the chart with no bars, not the previous ones.
  series.Clear();
  for (int n = 1; n <= texts.size(); ++n) {
    double value = 0;
    try {
      value = TextToFloat(texts[n - 1]);
    } catch (const ConversionError&) {
    }
    // Bars are numbered from 1 in list order, and a text that is no number or a value outside
    // lo..hi gives 0; e.g. {"1.5", "x", "120"} with lo 0 and hi 100 gives bars (1, 1.5), (2, 0)
    // and (3, 0).
    series.AddXY(n, value >= lo && value <= hi ? value : 0.0);
  }
}

void MainWindowDisplay::SetHarmonicBoxes(const QString& valueBox, const QString& percentBox,
                                         const QString& value, const QString& percent) {
  Named(boxes_, valueBox)->setText(value);
  Named(boxes_, percentBox)->setText(percent);
}

// The label was resolved in the constructor, so no lookup can fail here.
void MainWindowDisplay::SetStatusTitle(const QString& text) { statusTitle_->setText(text); }

void MainWindowDisplay::MarkDataReceived() { DataReceived = 1; }
