/*
 * Carries out the meter display operations on the main window, looking each control up by name
 * below the window at the moment a call needs it. Only the window pointer and the readout are
 * kept. A missing or misnamed control therefore throws std::logic_error from the call that uses
 * it, not at construction. The table below maps view codes to the panels that ShowModePanels
 * shows, and the LCD calls go to the readout.
 */
#include "mainwindow/meterdisplay.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <array>
#include <stdexcept>

#include "link/datastruct.h"
#include "platform/barchart.h"
#include "platform/errors.h"
#include "platform/stripchart.h"
#include "platform/textnumber.h"

namespace {

// The panels of each view code: live views show their two panels, stored views the record panel
// Panel19 and the mode's side panel.
struct ViewPanels {
  const char* panel;
  // Unlisted places are zero, so {2} holds {2, 0, 0, 0, 0}.
  std::array<int, 5> codes;  // the view codes that show it (0 fills)
};
constexpr std::array<ViewPanels, 16> viewPanels{{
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

}  // namespace

MainWindowDisplay::MainWindowDisplay(QWidget* window) : window_(window), readout_(window) {}

template <typename Control>
Control* MainWindowDisplay::Find(const QString& name) const {
  // findChild searches every level below the window and runs again on each call.
  auto* control = window_->findChild<Control*>(name);
  if (control == nullptr) {
    throw std::logic_error("the main window has no control " + name.toStdString());
  }
  return control;
}

void MainWindowDisplay::ShowModePanels(int viewCode) {
  // Each call searches for all sixteen panels; if one is missing, the panels handled before it
  // have already changed visibility when the error is thrown.
  for (const ViewPanels& view : viewPanels) {
    const bool shown =
        std::find(view.codes.begin(), view.codes.end(), viewCode) != view.codes.end();
    Find<QWidget>(QString::fromLatin1(view.panel))->setVisible(shown);
  }
}

int MainWindowDisplay::ActiveChartTab(const QString& pageControl) const {
  return Find<QTabWidget>(pageControl)->currentIndex();
}

void MainWindowDisplay::SelectChartTab(const QString& pageControl, int tab) {
  auto* pages = Find<QTabWidget>(pageControl);
  // The blocker keeps the tab widget's signals from firing for this programmatic change until it
  // goes out of scope.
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
  auto* strip = Find<TiStripChartX>(chart);
  // The index that AddDataX returns for the new time places value on channel 0.
  strip->SetChannelData(0, strip->AddDataX(time), value);
}

void MainWindowDisplay::DrawHarmonicBars(const QString& chart, const QStringList& texts, double lo,
                                         double hi) {
  TBarSeries& series = Find<TDBChart>(chart)->Series();
  series.Clear();
  for (int n = 1; n <= texts.size(); ++n) {
    double value = 0;
    try {
      value = TextToFloat(texts[n - 1]);
    } catch (const ConversionError&) {
    }
    // Bars are numbered from 1; e.g. {"1.5", "x", "120"} with lo 0 and hi 100 gives bars (1, 1.5),
    // (2, 0) and (3, 0).
    series.AddXY(n, value >= lo && value <= hi ? value : 0.0);
  }
}

void MainWindowDisplay::SetHarmonicBoxes(const QString& valueBox, const QString& percentBox,
                                         const QString& value, const QString& percent) {
  Find<QLineEdit>(valueBox)->setText(value);
  Find<QLineEdit>(percentBox)->setText(percent);
}

void MainWindowDisplay::SetStatusTitle(const QString& text) {
  // The status label is looked up by its name on every call.
  Find<QLabel>(QStringLiteral("Label83"))->setText(text);
}

void MainWindowDisplay::MarkDataReceived() { DataReceived = 1; }
